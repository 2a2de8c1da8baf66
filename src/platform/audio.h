#pragma once
// Sound: clips are named ("click", "music_0"); an AudioSource plays them on
// the engine's audio device. The headless device plays nothing and keeps a
// history that tests read; the SDL device mixes them.
#include <string>
#include <vector>

#include "platform/component.h"

namespace engine {

struct AudioClip {
  std::string name;  // empty: no clip
  bool operator==(const AudioClip&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

class AudioSource;

/// One thing a source asked the device to do.
struct AudioEvent {
  enum class Kind { Play, OneShot, Stop } kind;
  std::string source;  // the source's object name
  std::string clip;
  bool loop = false;
  float volume = 1;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(AudioSource& source);      // the source's clip, looping as set
  virtual void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
  virtual void Stop(AudioSource& source);
  virtual void VolumeChanged(AudioSource& /*source*/) {}
  virtual bool IsPlaying(const AudioSource& source) const;

  const std::vector<AudioEvent>& history() const { return history_; }
  void ClearHistory() { history_.clear(); }

 protected:
  std::vector<AudioEvent> history_;
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  float volume() const { return volume_; }
  void SetVolume(float v);

  void Play();
  void Stop();
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  bool isPlaying() const;

  // Device use.
  bool playing = false;

 private:
  float volume_ = 1;
};

}  // namespace engine
