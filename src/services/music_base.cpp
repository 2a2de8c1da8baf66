#include "services/music_base.h"

#include "platform/engine.h"

MusicBase* MusicBase::Instance = nullptr;

void MusicBase::Awake() {
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
  auto& e = gameObject()->engine();
  e.DontDestroyOnLoad(gameObject());
  if (Instance && Instance != this) {
    e.Destroy(gameObject());
    return;
  }
  Instance = this;
}

void MusicBase::Start() {
  if (Instance != this || !audioSource || music.empty()) return;
  auto& settings = gameObject()->engine().settings();
  // Before the first launch is done sound plays, unless its switch was turned off already.
  const bool firstLaunch = settings.GetInt(launchedKey, 0) == 0 && !settings.HasKey(switchKey);
  audioSource->SetVolume(firstLaunch || settings.GetInt(switchKey, 0) != 0 ? 1.0f : 0.0f);
  audioSource->clip = music[0];
  audioSource->loop = true;
  audioSource->Play();
}

void MusicBase::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
