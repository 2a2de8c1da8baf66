#pragma once
// The music sequencer: turns a song written as chords, a melody and step
// patterns into a stereo loop whose end runs straight into its start.
#include <cstdint>
#include <string>
#include <vector>

#include "instruments.h"
#include "signal.h"

namespace soundgen {

/// How the chords are played between the pad and the melody.
enum class Accompaniment {
  Arpeggio,  ///< plucked chord tones in eighths, for the calm map
  Stabs,     ///< electric-piano chords on the steps of `stabs`, for play
};

/// One looping song. Step patterns have 16 steps (sixteenths) per bar and
/// repeat every bar; '.' is a rest.
struct Song {
  double bpm = 100.0;
  /// One entry per bar: a chord symbol, or two for a change at half-bar.
  std::vector<std::string> chords;
  /// Melody in the notation of notation.h, one "|"-separated bar per chord entry.
  std::string melody;
  Instrument lead = Instrument::BellLead;
  Accompaniment accompaniment = Accompaniment::Arpeggio;
  /// Bass steps: 'R' root, 'F' fifth, 'O' octave, '-' holds the previous note.
  std::string bass;
  /// Stab steps ('x' full, 'o' soft, '-' holds), used with Accompaniment::Stabs.
  std::string stabs;
  /// Drum steps: 'x' full, 'o' soft.
  std::string kick;
  std::string clap;
  std::string hat;
  Instrument hatSound = Instrument::Hat;
  /// Seeds the small variations in loudness that keep repeats alive.
  std::uint32_t seed = 1;
};

/// Renders `song` as a seamless loop into `out`. Every note's tail and every
/// echo that rings past the end wraps to the start, so the last sample flows
/// into the first. Returns an empty string, or what is wrong with the song.
std::string RenderSong(const Song& song, Stereo& out);

/// Loop length in seconds (bars of four beats at the song's tempo).
double LoopSeconds(const Song& song);

}  // namespace soundgen
