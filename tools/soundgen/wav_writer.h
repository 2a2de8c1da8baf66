#pragma once
// 16-bit PCM WAV files at 44.1 kHz: the one format the game's mixer loads
// for both effects and music.
#include <string>

#include "signal.h"

namespace soundgen {

/// Writes a one-channel file. Returns an empty string on success, otherwise
/// a message for the build log.
std::string WriteWav(const std::string& path, const Mono& samples);

/// Writes a two-channel file; both channels must be the same length.
std::string WriteWav(const std::string& path, const Stereo& samples);

}  // namespace soundgen
