#pragma once
// The music's instruments: soft, rounded timbres that stay pleasant over
// many minutes on a phone speaker. Each call renders one note from silence
// to silence; the sequencer places and pans it.
#include "signal.h"

namespace soundgen {

enum class Instrument {
  Pad,        ///< warm held chord tone, slow swell
  Pluck,      ///< soft plucked arpeggio note
  Keys,       ///< electric-piano chord stab
  Bass,       ///< round bass with a little bite, audible on small speakers
  BellLead,   ///< mallet-like melody with a gentle tail
  SoftLead,   ///< rounded, slightly hollow melody with light vibrato
  Kick,       ///< soft low thump
  Clap,       ///< airy clap on the back beat
  Hat,        ///< short closed hat
  Shaker,     ///< softer, slower hat for the calm track
};

/// One note of `instrument` at `hz`, held for `seconds` (its tail may ring
/// longer). Drums ignore the pitch and the length.
Mono PlayNote(Instrument instrument, double hz, double seconds);

}  // namespace soundgen
