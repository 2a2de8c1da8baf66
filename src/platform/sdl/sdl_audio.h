#pragma once
// Sound through SDL2_mixer. Music (a source on the object named "Music", or
// a clip whose name starts with "music_") plays on the mixer's one music
// stream, looping as its source says; every other clip is an effect on a
// mixer channel of its own, so effects overlap. Clips are <dir>/<name>.wav,
// loaded once. Without an audio device everything stays silent: the game
// carries on and sources report what they were asked to play.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/audio.h"
#include "platform/ref.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  /// Opens the mixer; on failure logs one line and returns a silent device.
  static std::unique_ptr<SdlAudioDevice> Open(std::string soundsDir);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Play(AudioSource& source) override;
  void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) override;
  void Stop(AudioSource& source) override;
  void VolumeChanged(AudioSource& source) override;
  bool IsPlaying(const AudioSource& source) const override;

  /// False when there was no audio device: nothing is heard.
  bool isOpen() const { return open_; }
  /// Whether `source` is the one the music stream plays for.
  static bool IsMusic(const AudioSource& source);

 private:
  explicit SdlAudioDevice(std::string dir) : dir_(std::move(dir)) {}
  Mix_Chunk* Chunk(const std::string& name);
  Mix_Music* Music(const std::string& name);
  /// A free mixer channel, adding channels when all are busy; -1 when none can be had.
  int FreeChannel();
  void ReportMissing(const std::string& name);
  std::string PathOf(const std::string& name) const;

  std::string dir_;
  bool open_ = false;
  bool subsystemStarted_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: missing
  std::unordered_map<std::string, Mix_Music*> music_;
  std::unordered_set<std::string> missing_;
  Ref<AudioSource> musicOwner_;  // the source the music stream plays for
  struct Voice {
    Ref<AudioSource> source;
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<const AudioSource*, Voice> voices_;  // an effect source's own Play()
};

}  // namespace engine
