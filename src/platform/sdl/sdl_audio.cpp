/*
 * Turns play, stop and volume requests from audio sources into SDL_mixer calls. Play sends a
 * source either to the single music stream, remembered in musicOwner_, or to a mixer channel
 * remembered in voices_; Stop, VolumeChanged and IsPlaying find the sound again through those two
 * records. Sound files are loaded on first use and kept until the device is destroyed. When the
 * mixer did not open, requests touch only the source's playing flag.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>


#include <cmath>
#include <filesystem>

#include "platform/game_object.h"
#include "platform/log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

int MixVolume(float v) {
  // Clamps before scaling, so 1.7 gives the full 128, 0.3 gives 38, and NaN becomes 0 because fmax
  // returns its other argument.
  return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string soundsDir) {
  std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice(std::move(soundsDir)));
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device (") + SDL_GetError() + "): the game plays silently");
    return d;
  }
  d->subsystemStarted_ = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No audio device (") + Mix_GetError() + "): the game plays silently");
    return d;
  }
  Mix_AllocateChannels(kFirstChannels);
  d->open_ = true;
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Sounds are halted and freed while the mixer is still open. The subsystem has its own flag
  // because it may have started even though the mixer failed to open.
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    for (auto& [name, music] : music_)
      if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::IsMusic(const AudioSource& source) {
  return source.gameObject()->name == "Music" || source.clip.name.starts_with("music_");
}

void SdlAudioDevice::ReportMissing(const std::string& name) {
  if (missing_.insert(name).second)
    Log::Warning("Missing sound " + name + " (no " + dir_ + "/" + name + ".ogg nor .wav)");
}

std::string SdlAudioDevice::PathOf(const std::string& name) const {
  // Music and long clips ship as Ogg Vorbis, short ones as WAV; either may replace the other.
  const std::string ogg = dir_ + "/" + name + ".ogg";
  // With an error code, exists() reports failure as false instead of throwing, and the .wav path
  // is used.
  std::error_code ec;
  return std::filesystem::exists(ogg, ec) ? ogg : dir_ + "/" + name + ".wav";
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& name) {
  auto [it, added] = chunks_.try_emplace(name, nullptr);
  // Loading is tried only when the entry is new, so a failed sound stays null and later plays
  // don't go back to the disk. A name containing ".." is never loaded and counts as missing.
  if (added && name.find("..") == std::string::npos) it->second = Mix_LoadWAV(PathOf(name).c_str());
  if (!it->second) ReportMissing(name);
  return it->second;
}

Mix_Music* SdlAudioDevice::Music(const std::string& name) {
  auto [it, added] = music_.try_emplace(name, nullptr);
  if (added && name.find("..") == std::string::npos) it->second = Mix_LoadMUS(PathOf(name).c_str());
  if (!it->second) ReportMissing(name);
  return it->second;
}

int SdlAudioDevice::FreeChannel() {
  const int free = Mix_GroupAvailable(-1);
  if (free >= 0) return free;
  const int count = Mix_AllocateChannels(-1);
  if (count >= kMostChannels) return -1;  // a flood of effects: the newest is dropped
  Mix_AllocateChannels(count * 2);
  // The old count is the index of the first added channel: with 0 to 15 busy, the mixer grows to
  // 32 and 16 is returned.
  return count;
}

void SdlAudioDevice::Play(AudioSource& s) {
  if (!s.clip) {
    Stop(s);
    return;
  }
  if (!open_) {
    s.playing = true;
    return;
  }
  if (IsMusic(s)) {
    Mix_Music* m = Music(s.clip.name);
    s.playing = m != nullptr;
    if (!m) return;
    Mix_VolumeMusic(MixVolume(s.volume()));
    Mix_PlayMusic(m, s.loop ? -1 : 1);
    musicOwner_ = &s;
    return;
  }
  // Stopping first ends the source's previous sound, frees its channel for reuse and leaves
  // playing false if a step below fails.
  Stop(s);
  std::erase_if(voices_, [](const auto& kv) { return !kv.second.source; });  // sources since destroyed
  Mix_Chunk* chunk = Chunk(s.clip.name);
  const int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return;
  // A channel keeps the volume of its last sound, so it is set on each use.
  Mix_Volume(channel, MixVolume(s.volume()));
  // Here the last argument counts repeats, so 0 plays once; Mix_PlayMusic counts plays, so it
  // takes 1.
  if (Mix_PlayChannel(channel, chunk, s.loop ? -1 : 0) < 0) return;
  voices_[&s] = {&s, channel, chunk};
  s.playing = true;
}

// No voice is recorded, so Stop and VolumeChanged don't reach a one-shot: its volume is fixed at
// the start.
void SdlAudioDevice::PlayOneShot(AudioSource& s, const AudioClip& clip, float volumeScale) {
  if (!open_ || !clip) return;
  Mix_Chunk* chunk = Chunk(clip.name);
  const int channel = chunk ? FreeChannel() : -1;
  if (channel < 0) return;
  Mix_Volume(channel, MixVolume(s.volume() * volumeScale));
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::Stop(AudioSource& s) {
  s.playing = false;
  if (!open_) return;
  if (musicOwner_.get() == &s) {
    Mix_HaltMusic();
    musicOwner_.reset();
  }
  if (auto it = voices_.find(&s); it != voices_.end()) {
    // The channel may have finished and been given to another sound; comparing chunks avoids
    // halting that one.
    if (it->second.source.get() == &s && Mix_GetChunk(it->second.channel) == it->second.chunk)
      Mix_HaltChannel(it->second.channel);
    voices_.erase(it);
  }
}

void SdlAudioDevice::VolumeChanged(AudioSource& s) {
  if (!open_) return;
  if (musicOwner_.get() == &s) Mix_VolumeMusic(MixVolume(s.volume()));
  if (auto it = voices_.find(&s); it != voices_.end() && it->second.source.get() == &s)
    Mix_Volume(it->second.channel, MixVolume(s.volume()));
}

bool SdlAudioDevice::IsPlaying(const AudioSource& s) const {
  if (!open_) return s.playing;
  if (musicOwner_.get() == &s) return Mix_PlayingMusic() != 0;
  auto it = voices_.find(&s);
  // Voices are keyed by address, which a new source can reuse after the old one is destroyed, so
  // the reference must match too.
  if (it == voices_.end() || it->second.source.get() != &s) return false;
  const int channel = it->second.channel;
  return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == it->second.chunk;
}

}  // namespace engine
