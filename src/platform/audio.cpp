/*
 * Records each request an AudioSource makes as an AudioEvent, and keeps the playing state in the
 * source itself rather than in the device. The source's methods forward through its object to the
 * engine's current device, so a source must be attached before use.
 */
#include "platform/audio.h"

#include "platform/engine.h"

namespace engine {

void AudioDevice::Play(AudioSource& s) {
  // Without a clip the request is still recorded, but the source does not count as playing.
  s.playing = static_cast<bool>(s.clip);
  history_.push_back({AudioEvent::Kind::Play, s.gameObject()->name, s.clip.name, s.loop, s.volume()});
}

void AudioDevice::PlayOneShot(AudioSource& s, const AudioClip& clip, float volumeScale) {
  history_.push_back({AudioEvent::Kind::OneShot, s.gameObject()->name, clip.name, false, s.volume() * volumeScale});
}

void AudioDevice::Stop(AudioSource& s) {
  s.playing = false;
  history_.push_back({AudioEvent::Kind::Stop, s.gameObject()->name, s.clip.name, s.loop, s.volume()});
}

bool AudioDevice::IsPlaying(const AudioSource& s) const { return s.playing; }

void AudioSource::SetVolume(float v) {
  // Clamped before the device is told, so VolumeChanged reads the final value: 1.4 arrives as 1.
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  gameObject()->engine().audio().VolumeChanged(*this);
}

void AudioSource::Play() { gameObject()->engine().audio().Play(*this); }
void AudioSource::Stop() { gameObject()->engine().audio().Stop(*this); }
void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
  if (c) gameObject()->engine().audio().PlayOneShot(*this, c, volumeScale);
}
bool AudioSource::isPlaying() const { return gameObject()->engine().audio().IsPlaying(*this); }

}  // namespace engine
