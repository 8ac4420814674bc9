/*
 * Turns the musical shorthand of a recipe into strokes, which carry a start in seconds, a pitch in
 * semitones from concert A, a gain and perhaps a held length. Constructing a Score settles the
 * tempo, bars, swing and chords, and reading a layer only consults them. Read cuts the notes into
 * equal steps, goes round them while the chords last, and asks Pitch and SecondsAt where a step
 * lies in tone and time.
 */
#include "bake/sounds/score.h"

#include <sstream>

namespace pipkin::bake {
namespace {

constexpr float kLongestSeconds = 120.0f;
// Notes between the beats are played a little softer, as a musician would.
constexpr float kOffBeatGain = 0.8f;
constexpr float kGhostGain = 0.45f;
constexpr double kBeatTolerance = 0.01;

// Takes a letter and its sharp or flat off the front of `name`; gives semitones above C.
std::optional<int> TakeLetter(std::string_view& name) {
  // The place in this string is the number of semitones above C, with spaces for the black keys: D
  // is found at 2, G at 7 and B at 11.
  const size_t letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name.front());
  if (letter == name.npos) return {};
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') - name.starts_with('b');
  if (accidental) name.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

// A is 9 above C, so A4 gives 9 - 9 + 0 = 0 and C5 gives 0 - 9 + 12 = 3.
int FromConcertPitch(int above_c, int octave) { return above_c - 9 + 12 * (octave - 4); }

std::vector<std::string> Words(const DataNode& lines) {
  std::vector<std::string> words;
  for (const DataNode& line : OneOrMany(lines)) {
    std::istringstream in(line.Text());
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

}  // namespace

std::optional<int> NotePitch(std::string_view name) {
  const std::optional<int> letter = TakeLetter(name);
  if (!letter || name.size() != 1 || !std::isdigit(name.front())) return {};
  return FromConcertPitch(*letter, name.front() - '0');
}

float ReadSeconds(const DataNode& value) {
  const float seconds = value.Float();
  // Negating the range refuses NaN as well, which fails both comparisons.
  if (!(seconds >= 0.0f && seconds <= kLongestSeconds)) value.Fail("a time must be 0 to 120 seconds");
  return seconds;
}

float SecondsOr(const DataNode& map, std::string_view key, float fallback) {
  const DataNode* value = map.Find(key);
  return value ? ReadSeconds(*value) : fallback;
}

Score::Score(const DataNode& sound)
    : beat_seconds_(60.0 / IntOr(sound, "tempo", 120, 20, 600)),
      bar_beats_(IntOr(sound, "bar", 4, 1, 16)),
      swing_(Clamp01(FloatOr(sound, "swing", 0.0f))) {
  const DataNode* chords = sound.Find("chords");
  if (!chords) return;
  for (const std::string& word : Words(*chords)) {
    std::string_view rest = word;
    const std::optional<int> root = TakeLetter(rest);
    if (!root || !(rest.empty() || rest == "m")) chords->Fail(fmt::format("\"{}\" is not a chord", word));
    chords_.push_back({*root, rest == "m"});
  }
}

std::vector<std::string> Score::Steps(const DataNode& notes, double step_beats) const {
  std::vector<std::string> steps;
  int bar = 0;
  for (const std::string& word : Words(notes)) {
    // A bar line takes no time, but the steps before it must fill whole bars: with 4 beats and
    // half-beat steps, the first needs 8 steps before it and the second 16.
    if (word != "|") {
      steps.push_back(word);
    } else if (std::abs(steps.size() * step_beats - ++bar * bar_beats_) > kBeatTolerance) {
      notes.Fail(fmt::format("bar {} does not have {} beats", bar, bar_beats_));
    }
  }
  if (steps.empty()) notes.Fail("there are no notes");
  return steps;
}

int Score::Pitch(const DataNode& layer, const std::string& name, double beat) const {
  if (const std::optional<int> pitch = NotePitch(name)) return *pitch;
  constexpr std::string_view kDegrees[] = {"1", "3", "5", "8", "10", "12"};
  // An unknown name gives 6, one past the last index. Otherwise degree % 3 picks root, third or
  // fifth and degree / 3 the octave: "10" is at 4, so it is the third, one octave up.
  const int degree = std::ranges::find(kDegrees, name) - kDegrees;
  if (degree == std::ssize(kDegrees) || chords_.empty())
    layer["notes"].Fail(fmt::format("\"{}\" is not a note", name));
  // One chord lasts one bar. The tolerance keeps a beat that rounding left just short of a bar
  // line from taking the chord before.
  const Chord& chord = chords_[static_cast<size_t>((beat + kBeatTolerance) / bar_beats_) % chords_.size()];
  const int intervals[] = {0, chord.minor ? 3 : 4, 7};
  // Roots from G up are taken below C, which keeps the accompaniment close together.
  const int root = chord.root >= 7 ? chord.root - 12 : chord.root;
  return FromConcertPitch(root + intervals[degree % 3], IntOr(layer, "octave", 4, 1, 7) + degree / 3);
}

// Swing delays the middle of each beat; at 1 it falls on the last third.
double Score::SecondsAt(double beat) const {
  // 0 on a beat and 0.5 halfway, so at full swing beat 0.5 moves to 0.5 + 0.5 / 3 = 0.667 while
  // whole beats stay put.
  const double from_beat = std::abs(beat - std::round(beat));
  return (beat + from_beat * swing_ / 3.0) * beat_seconds_;
}

std::vector<Stroke> Score::Read(const DataNode& layer) const {
  const double step_beats = 1.0 / IntOr(layer, "steps", 2, 1, 16);
  const std::vector<std::string> steps = Steps(layer["notes"], step_beats);
  // Four chords of 4 beats in half-beat steps make 32 steps, so a pattern of 8 is heard four
  // times.
  const size_t count = chords_.empty() ? steps.size() : std::lround(chords_.size() * bar_beats_ / step_beats);
  if (steps.size() > count) layer["notes"].Fail("there are more notes than chords");
  std::vector<Stroke> strokes;
  for (size_t i = 0; i < count; ++i) {
    const std::string& step = steps[i % steps.size()];
    // A dash is counted into the length of the note before it, so it starts nothing itself.
    if (step == "." || step == "-") continue;
    size_t length = 1;
    while (i + length < count && steps[(i + length) % steps.size()] == "-") ++length;
    const double beat = i * step_beats, start = SecondsAt(beat);
    const float gain = std::abs(beat - std::round(beat)) < kBeatTolerance ? 1.0f : kOffBeatGain;
    // These have no pitch of their own and leave held_seconds unset, so the tone keeps the length
    // its layer gives it.
    if (step == "x" || step == "o") {
      strokes.push_back({start, 0.0f, step == "x" ? gain : kGhostGain});
      continue;
    }
    // Whole milliseconds, so that equal notes compare equal and are made only once.
    const float held = std::round((SecondsAt(beat + length * step_beats) - start) * 1000.0) / 1000.0;
    std::istringstream together(step);
    for (std::string name; std::getline(together, name, '+');) {
      strokes.push_back({start, static_cast<float>(Pitch(layer, name, beat)), gain, held});
    }
  }
  return strokes;
}

}  // namespace pipkin::bake
