#pragma once
// The effects the pieces and the rules ask for. They name what happened; the
// game scene listens and plays the matching clip of its sound bank. With no
// listener (a board without sound) nothing plays and nothing is drawn.
#include <functional>

namespace engine {
class Random;
}

enum class SoundCue {
  StripedOrColorBombAppears,  // a piece turned striped, or into a colour bomb
  PackageAppears,
  StripeBlast,                // a striped piece clears its row or column
  PackageBlast,
  Explosion,                  // a package's 3x3 blast
  PieceCleared,               // one of several clips, drawn from the game's random source
  ColorBombBlast,
  WrongMatch,                 // a swap that lines nothing up goes back
  NoMatches,                  // the reshuffle banner
  StarReached,
  LevelComplete,
  BoostBomb,          // the bomb booster hits a piece
  BoostColorReplace,  // the colour change or the lollipop hits a piece
  BlockBroken,        // a hit broke an obstacle (a wire, a solid or a spreading block)
};

class SoundCues {
 public:
  /// `random` is the source a cue with several clips draws its clip from.
  using Listener = std::function<void(SoundCue cue, engine::Random& random)>;

  /// The one listener (the game scene's); a new one replaces it, an empty one removes it.
  static void Listen(Listener listener);
  static void Play(SoundCue cue, engine::Random& random);

 private:
  static Listener listener_;
};
