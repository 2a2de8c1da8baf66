/*
 * Loads the whole file into memory and walks its RIFF chunks, skipping those it does not know. The
 * format chunk must come before the data chunk, whose interleaved samples are split into one
 * vector per channel, and reading ends there. On an error `out` may already hold some header
 * fields.
 */
#include "wav_reader.h"

#include <fstream>
#include <iterator>

namespace soundgen {

namespace {

// Little-endian, low byte first. There is no bounds check, so callers make sure that at + 1 lies
// inside the buffer.
std::uint32_t U16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

bool Tag(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
  for (int i = 0; i < 4; ++i) {
    if (b[at + static_cast<std::size_t>(i)] != static_cast<unsigned char>(tag[i])) return false;
  }
  return true;
}

}  // namespace

std::string ReadWav(const std::string& path, WavFile& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot open";
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return "not a RIFF/WAVE file";
  // The stored size leaves out the 8 bytes of tag and size field: a 144-byte file stores 136.
  if (U32(b, 4) + 8 != b.size()) return "RIFF size does not match the file size";

  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return "chunk runs past the end of the file";
    if (Tag(b, at, "fmt ")) {
      if (size < 16) return "format chunk too short";
      if (U16(b, body) != 1) return "not integer PCM";
      out.channels = static_cast<int>(U16(b, body + 2));
      out.sampleRate = static_cast<int>(U32(b, body + 4));
      out.bitsPerSample = static_cast<int>(U16(b, body + 14));
      const std::uint32_t blockAlign = U16(b, body + 12);
      if (out.channels < 1 || out.bitsPerSample != 16) return "expected 16-bit samples";
      if (blockAlign != static_cast<std::uint32_t>(out.channels) * 2) return "block align disagrees with the channels";
      if (U32(b, body + 8) != static_cast<std::uint32_t>(out.sampleRate) * blockAlign) return "byte rate disagrees";
      haveFormat = true;
    } else if (Tag(b, at, "data")) {
      if (!haveFormat) return "data before format";
      // Each sample takes two bytes, so a stereo frame is 4 bytes and 400 bytes of data hold 100
      // frames.
      const std::size_t frameBytes = static_cast<std::size_t>(out.channels) * 2;
      if (size % frameBytes != 0) return "data is not a whole number of frames";
      const std::size_t frames = size / frameBytes;
      out.samples.assign(static_cast<std::size_t>(out.channels), std::vector<std::int16_t>(frames));
      for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < out.samples.size(); ++c) {
          out.samples[c][f] = static_cast<std::int16_t>(U16(b, body + f * frameBytes + c * 2));
        }
      }
      return {};
    }
    // An odd-sized chunk is followed by a pad byte that its size does not count: a 5-byte body at
    // 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return "no data chunk";
}

}  // namespace soundgen
