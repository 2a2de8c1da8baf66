#pragma once
// Reads back the 16-bit PCM WAV files the generator writes, checking the
// header on the way, so the checker judges what the game will load.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct WavFile {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  /// One vector of samples per channel.
  std::vector<std::vector<std::int16_t>> samples;

  std::size_t frames() const { return samples.empty() ? 0 : samples.front().size(); }
};

/// Reads `path` into `out`. Returns an empty string, or what is wrong with
/// the file (missing, truncated, not integer PCM, sizes that disagree).
std::string ReadWav(const std::string& path, WavFile& out);

}  // namespace soundgen
