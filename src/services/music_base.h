#pragma once
// The music holder: one per process, kept across scene changes; music[0] is
// the map music and music[1] the level music.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"

class MusicBase : public engine::Component {
 public:
  static MusicBase* Instance;
  std::vector<engine::AudioClip> music{{"music_0"}, {"music_1"}};
  engine::AudioSource* audioSource = nullptr;
  /// The stored switch of the music, and the key set once the first launch is done:
  /// named by the profile's keys, handed over by the scene that makes the holder.
  std::string switchKey, launchedKey;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
