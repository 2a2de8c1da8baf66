#pragma once
// The small text notation the songs are written in, so a tune reads like a
// lead sheet: chord symbols per bar and melody notes with lengths in beats.
#include <string>
#include <vector>

namespace soundgen {

/// One chord: its root as a pitch class (0 = C) and its tones above the root.
struct Chord {
  int root = 0;
  std::vector<int> intervals;
};

/// A melody note (or rest) on the beat grid.
struct MelodyNote {
  double beat = 0.0;    ///< start, in beats from the top of the loop
  double length = 0.0;  ///< in beats
  int midi = -1;        ///< -1: a rest
};

/// Parses "C", "Am", "Bb", "F#m", "G7": a root letter, an optional sharp or
/// flat, an optional "m" and an optional "7". Returns false on anything else.
bool ParseChord(const std::string& symbol, Chord& out);

/// Parses "E5" or "Bb4" to a midi note number (C4 = 60). Returns false on
/// anything else.
bool ParseNoteName(const std::string& name, int& midi);

/// Parses a melody line: tokens "NOTE:beats" or "r:beats", bars split by
/// "|". Every bar must fill `beatsPerBar` exactly and there must be `bars`
/// of them. Returns an empty string on success, otherwise what is wrong.
std::string ParseMelody(const std::string& line, int bars, double beatsPerBar, std::vector<MelodyNote>& out);

}  // namespace soundgen
