/*
 * Builds the header and samples in memory as little-endian bytes, then writes them to disk in one
 * call. Both WriteWav overloads pass pointers to their channels to Write, which interleaves them
 * frame by frame.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

void PutU16(std::vector<char>& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void PutU32(std::vector<char>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

/// Rounds to the nearest 16-bit step; the recipes already stay under full scale.
std::uint32_t Quantize(float s) {
  const float clamped = std::clamp(s, -1.0f, 1.0f);
  // The factor 32767 keeps both extremes within 16 bits: 1.0 becomes 32767 and -1.0 becomes
  // -32767.
  const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
  return static_cast<std::uint16_t>(v);
}

// `channels` must not be empty, because the first one sets the frame count.
std::string Write(const std::string& path, const std::vector<const Mono*>& channels) {
  const std::size_t frames = channels.front()->size();
  for (const Mono* c : channels) {
    if (c->size() != frames) return path + ": channels differ in length";
  }
  const auto channelCount = static_cast<std::uint32_t>(channels.size());
  const std::uint32_t blockAlign = channelCount * 2;
  const std::size_t dataBytes = frames * blockAlign;
  // The limit keeps the size fields, including the 36 header bytes added below, within 32 bits.
  if (dataBytes > 0x7FFFFFF0u) return path + ": too long for a WAV file";

  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // This counts what follows the field itself: the 44-byte header less 8, plus the samples.
  PutU32(out, static_cast<std::uint32_t>(36 + dataBytes));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, channelCount);
  PutU32(out, kSampleRate);
  PutU32(out, kSampleRate * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, static_cast<std::uint32_t>(dataBytes));
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Mono* c : channels) PutU16(out, Quantize((*c)[i]));
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return path + ": cannot open for writing";
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Closing flushes what is still buffered, so a late failure such as a full disk shows up in the
  // check that follows.
  file.close();
  if (!file) return path + ": write failed";
  return {};
}

}  // namespace

std::string WriteWav(const std::string& path, const Mono& samples) { return Write(path, {&samples}); }

std::string WriteWav(const std::string& path, const Stereo& samples) {
  return Write(path, {&samples.left, &samples.right});
}

}  // namespace soundgen
