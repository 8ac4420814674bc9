/*
 * Reads WAV files into waveforms and writes growing recordings. DecodeWav finds the format chunk,
 * refuses what it cannot convert, and only then looks for the data and turns each number into a
 * float from -1 to 1. WavRecording appends samples at the end and then rewrites the header at the
 * start with the new count.
 */
#include "platform/audio/wav.h"

#include <bit>
#include <cstring>

#include "platform/audio/waveform.h"
#include "platform/base/data_node.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/wav_writing.h"

namespace pipkin {
namespace {

constexpr uint32_t kWholeNumbers = 1;
constexpr uint32_t kFloats = 3;
constexpr uint32_t kExtended = 0xfffe;  // The real encoding comes later in the chunk.
constexpr uint32_t kHighestRate = 384000;

uint32_t NumberAt(std::string_view bytes, size_t at, size_t size) {
  // Each read is checked against its own chunk, so a short format chunk is reported and not read
  // past.
  if (at + size > bytes.size()) throw ContentError("the sound is cut short");
  uint32_t number = 0;
  // The lowest byte comes first: 0x44 0xac gives 0xac44, which is 44100.
  for (size_t i = 0; i < size; ++i) number |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << 8 * i;
  return number;
}

std::string_view Chunk(std::string_view bytes, std::string_view name) {
  // Starts after the 12 bytes that DecodeWav has checked.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const size_t size = NumberAt(bytes, at + 4, 4);
    if (size > bytes.size() - at - 8) throw ContentError("the sound is cut short");
    if (bytes.substr(at, 4) == name) return bytes.substr(at + 8, size);
    // Chunks are padded to even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + size % 2;
  }
  throw ContentError(fmt::format("the sound has no \"{}\" chunk", name));
}

float ToSample(uint32_t number, uint32_t encoding, uint32_t bits) {
  if (encoding == kFloats) {
    const float sample = std::bit_cast<float>(number);
    // A NaN or an infinity becomes silence, so it cannot spread through the filters.
    return std::isfinite(sample) ? Clamp(sample, -1.0f, 1.0f) : 0.0f;
  }
  // Flipping the top bit moves the middle value 128 to 0, which is silence.
  if (bits == 8) number ^= 0x80;  // Only these are unsigned.
  // Shifting to the top of 32 bits puts the sign bit in its place, so one scale serves all sizes:
  // 16-bit 0x4000 gives 0.5 and 0x8000 gives -1.
  return static_cast<int32_t>(number << (32 - bits)) * 0x1p-31f;
}

}  // namespace

void DecodeWav(std::string_view bytes, Waveform& wave) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw ContentError("not a WAV file");
  }
  const std::string_view format = Chunk(bytes, "fmt ");
  const uint32_t encoding = NumberAt(format, NumberAt(format, 0, 2) == kExtended ? 24 : 0, 2);
  const uint32_t channels = NumberAt(format, 2, 2);
  const uint32_t rate = NumberAt(format, 4, 4);
  const uint32_t bits = NumberAt(format, 14, 2);
  const bool whole = encoding == kWholeNumbers && bits % 8 == 0 && bits >= 8 && bits <= 32;
  if (!whole && !(encoding == kFloats && bits == 32))
    throw ContentError("the sound's encoding is not plain PCM");
  if (channels != 1 && channels != 2) throw ContentError("the sound is neither mono nor stereo");
  if (rate == 0 || rate > kHighestRate) throw ContentError("the sound's rate is impossible");

  // `wave` is still untouched here, so a missing data chunk leaves it as it was.
  const std::string_view data = Chunk(bytes, "data");
  const size_t size = bits / 8;
  wave.channels = static_cast<int>(channels);
  wave.rate = static_cast<int>(rate);
  // Drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 whole frames, so 4 samples.
  wave.samples.resize(data.size() / (size * channels) * channels);
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    // Nearly all sound is 16-bit, and a tune has millions of samples.
    wave.samples[i] = bits == 16 ? ToSample(NumberAt(data, i * 2, 2), kWholeNumbers, 16)
                                 : ToSample(NumberAt(data, i * size, size), encoding, bits);
  }
}

WavRecording::WavRecording(std::string path, int rate)
    : path_(std::move(path)), file_(path_, std::ios::binary), rate_(rate) {
  // Writes a header for no samples, so the file is valid from the start and a path that cannot be
  // opened fails here.
  Add({});
}

void WavRecording::Add(std::span<const float> samples) {
  sample_count_ += samples.size();
  // The samples go first, so that the header never promises more than the file holds.
  file_.seekp(0, std::ios::end) << WavSamples(samples);
  // Flushing brings out write errors before the check below.
  file_.seekp(0) << WavHeader(2, rate_, sample_count_) << std::flush;
  if (!file_) throw Files::Error(fmt::format("cannot write {}: {}", path_, std::strerror(errno)));
}

}  // namespace pipkin
