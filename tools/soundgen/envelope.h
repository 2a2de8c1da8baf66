#pragma once
// The loudness shape of one voice. Every shape starts from silence with a
// smooth rise and ends at exact silence, so a voice can never click.

namespace soundgen {

/// Attack, hold, exponential decay toward a sustain level, then a release
/// that reaches zero exactly at `length`.
struct Envelope {
  double attack = 0.005;   ///< seconds of smooth rise from zero
  double hold = 0.0;       ///< seconds at full level after the attack
  double decay = 0.2;      ///< time constant of the fall toward `sustain`
  double sustain = 0.0;    ///< level held while the note is down (0: a struck sound)
  double length = 0.3;     ///< total seconds, release included
  double release = 0.02;   ///< seconds of the final fall to zero

  /// Level in [0, 1] at `t` seconds after the start.
  double Level(double t) const;
};

}  // namespace soundgen
