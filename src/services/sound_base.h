#pragma once
// The effects holder: one per process, kept across scene changes; every
// effect of the game plays once on its single source.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"

class SoundBase : public engine::Component {
 public:
  static SoundBase* Instance;

  engine::AudioClip click, alert, timeOut, cash, boostBomb, boostColorReplace, explosion, getStarIngr,
      strippedExplosion, block_destroy, wrongMatch, noMatch, appearStipedColorBomb, appearPackage, destroyPackage,
      colorBombExpl;
  std::vector<engine::AudioClip> swish, drop, star, gameOver, destroy, complete;
  engine::AudioSource* audioSource = nullptr;
  /// The stored switch of the effects, and the key set once the first launch is done:
  /// named by the profile's keys, handed over by the scene that makes the holder.
  std::string switchKey, launchedKey;

  /// The clip names of the shipped sound bank ("click", "swish_0", ...).
  void UseDefaultClips();
  /// Plays the clip once on the effects source (effects overlap).
  void PlayShot(const engine::AudioClip& clip);

  void Awake() override;
  void OnDestroy() override;
};
