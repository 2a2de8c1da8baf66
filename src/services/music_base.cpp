/*
 * Keeps one music holder across scenes and starts its first clip looping, at the volume the stored
 * switch gives.
 */
#include "services/music_base.h"

#include "platform/engine.h"
#include "services/kept_holder.h"

MusicBase* MusicBase::Instance = nullptr;

void MusicBase::Awake() {
  audioSource = gameObject()->GetComponent<engine::AudioSource>();
  kept_holder::KeepOne(*this, Instance);
}

void MusicBase::Start() {
  // A duplicate holder awaiting destruction must not start a second tune.
  if (Instance != this || !audioSource || music.empty()) return;
  audioSource->SetVolume(kept_holder::SwitchVolume(gameObject()->engine(), switchKey, launchedKey));
  audioSource->clip = music[0];
  audioSource->loop = true;
  audioSource->Play();
}

void MusicBase::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
