#pragma once
// Sample buffers and the finishing steps every clip goes through before it
// is written: no DC, no click at either end, one common peak level.
#include <cstddef>
#include <vector>

namespace soundgen {

/// Every file the game loads is at this rate, so the mixer never resamples.
inline constexpr int kSampleRate = 44100;

/// One channel of samples in the range [-1, 1].
using Mono = std::vector<float>;

/// The two channels of a music track, always of equal length.
struct Stereo {
  Mono left;
  Mono right;
};

/// Seconds to a whole number of samples (rounded), so recipes think in time.
std::size_t Samples(double seconds);

/// Adds `src` times `gain` into `dst` starting at `atSeconds`, growing `dst`
/// as needed: clips are layered voices placed on a timeline.
void MixAt(Mono& dst, const Mono& src, double atSeconds, float gain = 1.0f);

/// Adds `src` into `dst` starting at sample `start`, wrapping past the end
/// back to the beginning: a note that rings over the end of a music loop
/// keeps ringing at its start, which is what makes the loop seamless.
void MixWrapped(Mono& dst, const Mono& src, std::size_t start, float gain);

/// Largest absolute sample value.
float Peak(const Mono& m);

/// Subtracts the mean so the speaker cone rests at its centre.
void RemoveMean(Mono& m);

/// Raised-cosine fades that reach exactly zero on the first and last sample.
void FadeEdges(Mono& m, double inSeconds, double outSeconds);

/// Scales so the peak sits at `dbfs` (negative, decibels below full scale).
void NormalizePeak(Mono& m, double dbfs);

/// The last step for a sound effect: low-cut, mean removed, edge fades and
/// the shared peak level, so clips mix at a similar level in game.
void FinishEffect(Mono& m);

}  // namespace soundgen
