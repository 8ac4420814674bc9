/*
 * Reads animation clips from data and samples their tracks. Each entry of a clip, apart from
 * "linear" and "seconds", becomes a track: its key names an object and a property, and its value
 * is either one constant or a map from times to values. Reading insists on at least one key and on
 * strictly rising times, and the search in At relies on both.
 */
#include "platform/animation/animation_clip.h"

#include <charconv>

#include "platform/scene/fields.h"

namespace pipkin {
namespace {

using Type = AnimatedProperty::Type;

// "arm/hand/position" gives the object "arm/hand" and its position. Without a slash the object is
// empty, and "Light.range" gives component "Light" and field "range".
AnimatedProperty ReadProperty(const DataNode& entry) {
  const std::string& key = entry.Key();
  const size_t slash = key.rfind('/');
  const std::string object = slash == key.npos ? "" : key.substr(0, slash);
  const std::string what = slash == key.npos ? key : key.substr(slash + 1);
  if (what == "position") return {object, Type::Position};
  if (what == "rotation") return {object, Type::Rotation};
  if (what == "scale") return {object, Type::Scale};
  if (what == "active") return {object, Type::Active};
  const size_t dot = what.find('.');
  if (dot == what.npos) entry.Fail("expected position, rotation, scale, active or Component.field");
  return {object, Type::Field, what.substr(0, dot), what.substr(dot + 1)};
}

bool IsSwitch(const DataNode& node) {
  return node.IsScalar() && (node.Text() == "true" || node.Text() == "false");
}

Vec4 ReadKeyValue(const DataNode& node, const Reading& reading) {
  if (IsSwitch(node)) return Vec4(node.Bool());
  if (node.IsScalar()) {
    // A scalar that is neither a switch nor a whole number is read as a colour.
    if (NumberIn(node.Text())) return Vec4(node.Float());
    Color colour;
    ReadValue(colour, node, reading);
    return colour.Vector();
  }
  const std::vector<DataNode>& items = node.Items();
  if (items.size() < 2 || items.size() > 4) node.Fail("expected two to four numbers");
  // Missing items keep these defaults: two numbers 3 and 4 give (3, 4, 0, 1).
  Vec4 value(0.0f, 0.0f, 0.0f, 1.0f);
  for (size_t i = 0; i < items.size(); ++i) value[i] = items[i].Float();
  return value;
}

AnimationTrack ReadTrack(const DataNode& entry, const Reading& reading) {
  AnimationTrack track{.property = ReadProperty(entry)};
  // Rotations stay as angles until At has blended them, so keys of 0 and 360 make a full turn.
  track.in_degrees = track.property.type == Type::Rotation;
  // An entry that is not a map counts as a single key at time 0.
  for (const DataNode& key : entry.IsMap() ? std::span(entry.Entries()) : std::span(&entry, 1)) {
    const std::optional<float> time = entry.IsMap() ? NumberIn(key.Key()) : 0.0f;
    if (!time || (!track.times.empty() && *time <= track.times.back())) key.Fail("expected rising times");
    track.times.push_back(*time);
    track.values.push_back(ReadKeyValue(key, reading));
    track.stepped = IsSwitch(key);
  }
  if (track.times.empty()) entry.Fail("expected keys");
  return track;
}

}  // namespace

std::optional<float> NumberIn(std::string_view text) {
  float number = 0.0f;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  const bool whole_text = result.ec == std::errc() && result.ptr == end;
  // "1.5" is a number, but "1.5s", an empty text and infinity are not.
  return whole_text && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Vec4 AnimationTrack::At(float seconds) const {
  // `next` is the first key later than `seconds`: for times 0, 1, 2 and second 1 it is 2, so key 1
  // applies. Before the first key and after the last, the end value holds.
  const size_t next = std::ranges::upper_bound(times, seconds) - times.begin();
  Vec4 value = values[next == 0 ? 0 : next - 1];
  if (next > 0 && next < times.size() && !stepped) {
    const float t = Unlerp(times[next - 1], times[next], seconds);
    // A quaternion and its negative are the same rotation, so a negative dot product means that
    // flipping one gives the shorter way.
    const bool long_way = property.type == Type::Rotation && !in_degrees && Dot(value, values[next]) < 0.0f;
    value = Extrapolate(value, long_way ? -values[next] : values[next], eased ? Smooth01(t) : t);
  }
  return in_degrees ? ToVector(FromEuler(Vec3(value))) : value;
}

void ReadValue(AnimationClip& clip, const DataNode& node, const Reading& reading) {
  clip = {};
  const DataNode* linear = node.Find("linear");
  const DataNode* seconds = node.Find("seconds");
  for (const DataNode& entry : node.Entries()) {
    if (&entry == linear || &entry == seconds) continue;
    AnimationTrack& track = clip.tracks.emplace_back(ReadTrack(entry, reading));
    track.eased = !linear || !linear->Bool();
    clip.seconds = std::max(clip.seconds, track.times.back());
  }
  // An explicit length overrides that of the longest track, even when it is shorter.
  if (seconds) clip.seconds = seconds->Float();
}

}  // namespace pipkin
