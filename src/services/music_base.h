#pragma once
// The music holder: one per process, kept across scene changes; music[0] is
// the map music and music[1] the level music.
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"

class MusicBase : public engine::Component {
 public:
  static MusicBase* Instance;
  std::vector<engine::AudioClip> music{{"music_0"}, {"music_1"}};
  engine::AudioSource* audioSource = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
