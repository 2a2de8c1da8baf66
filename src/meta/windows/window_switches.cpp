// The sound and music switches of the settings and pause windows, and the rate link.
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/windows/animation_manager.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/music_base.h"
#include "services/sound_base.h"

namespace {

/// Flips one switch: a shown "off" marker means it was off, so it goes on.
void Flip(engine::GameObject& marker, engine::AudioSource* source, bool& flag, const char* key) {
  // Read before the marker changes, since every later step follows from it: a shown marker gives
  // volume 1, flag true, marker hidden and 1 stored, and the next press reverses all four.
  const bool on = marker.activeSelf();
  if (source) source->SetVolume(on ? 1.0f : 0.0f);
  flag = on;
  marker.SetActive(!on);
  auto& settings = marker.engine().settings();
  settings.SetInt(key, on ? 1 : 0);
  settings.Save();
}

}  // namespace

// Sets the markers alone, leaving volume and the InitScript flags as they are. A key not yet
// stored reads as 0, so its off marker shows until Flip saves a 1.
void ShowStoredSwitches(engine::GameObject& window, engine::GameObject* soundOff, engine::GameObject* musicOff) {
  auto& settings = window.engine().settings();
  SetShown(soundOff, settings.GetInt(StoredKeys::Sound, 0) == 0);
  SetShown(musicOff, settings.GetInt(StoredKeys::Music, 0) == 0);
}

void AnimationManager::SoundOff(engine::GameObject* offMarker) {
  if (!offMarker) return;
  // With no SoundBase the source is null and Flip skips just the volume; the flag, marker and
  // stored value still change.
  Flip(*offMarker, SoundBase::Instance ? SoundBase::Instance->audioSource : nullptr, InitScript::sound,
       StoredKeys::Sound);
}

void AnimationManager::MusicOff(engine::GameObject* offMarker) {
  if (!offMarker) return;
  Flip(*offMarker, MusicBase::Instance ? MusicBase::Instance->audioSource : nullptr, InitScript::music,
       StoredKeys::Music);
}

void AnimationManager::GoRate() {
  auto& e = gameObject()->engine();
  if (!RateURL.empty()) e.app.OpenURL(RateURL);
  else engine::Log::Warning("No store page link set: nothing to open for the rating");
  e.settings().SetInt(StoredKeys::Rated, 1);
  e.settings().Save();
}
