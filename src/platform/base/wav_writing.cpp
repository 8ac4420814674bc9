/*
 * Builds the two parts of a 16-bit PCM WAV file as byte strings. Append writes every number low
 * byte first, as the format demands.
 */
#include "platform/base/wav_writing.h"

#include <cstdint>

#include "platform/math/scalar.h"

namespace pipkin {
namespace {

constexpr int kSampleBytes = 2;

void Append(std::string& bytes, uint32_t number, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
}

}  // namespace

std::string WavHeader(int channels, int rate, size_t sample_count) {
  std::string header = "RIFF";
  // This size leaves out the first 8 of the header's 44 bytes: 100 samples give 36 + 200 = 236.
  Append(header, 36 + sample_count * kSampleBytes, 4);
  header += "WAVEfmt ";
  Append(header, 16, 4);
  Append(header, 1, 2);  // Plain PCM.
  Append(header, channels, 2);
  Append(header, rate, 4);
  Append(header, rate * channels * kSampleBytes, 4);
  Append(header, channels * kSampleBytes, 2);
  Append(header, kSampleBytes * 8, 2);
  header += "data";
  Append(header, sample_count * kSampleBytes, 4);
  return header;
}

std::string WavSamples(std::span<const float> samples) {
  std::string bytes;
  for (const float sample : samples) {
    // Negative numbers wrap to two's complement when made unsigned: -1.0 becomes -32767, stored as
    // the bytes 01 80.
    Append(bytes, RoundToInt(Clamp(sample, -1.0f, 1.0f) * 32767.0f), kSampleBytes);
  }
  return bytes;
}

}  // namespace pipkin
