// Sound through SDL2_mixer: music on the music stream, effects on channels,
// clips from files; silence, never an error, without an audio device.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"
#include "support/test_support.h"

using namespace engine;

namespace {

// A mono 16-bit WAV of a quiet tone, long enough to still be playing when checked.
void WriteWav(const std::string& path, double seconds) {
  const uint32_t rate = 22050;
  const uint32_t samples = static_cast<uint32_t>(rate * seconds);
  // Two bytes per sample: five seconds make 110250 samples and 220500 bytes.
  const uint32_t bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  // Integers are written in the host's byte order, which is the one WAV expects on a little-endian
  // machine.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree with
  // the rate and the mono 16-bit layout.
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  // A 440 Hz sine. Going through int16_t first keeps the two's complement bits of the negative
  // half of the wave.
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 2 * 3.14159265 * 440 / rate))));
}

// Gives each test an engine and a temporary folder of five-second clips, but no device: a test
// first calls OpenOn with the driver it wants, then creates its sources. The driver is chosen
// through a process-wide environment variable, so it is saved before and restored after each test.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests count log lines, so each starts with an empty log.
    Log::SetEcho(false);
    Log::Clear();
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    savedDriver_ = driver ? driver : "";
    engine_ = std::make_unique<Engine>(Engine::Config{}, nullptr);
    WriteWav(dir_.File("music_0.wav"), 5);
    WriteWav(dir_.File("music_1.wav"), 5);
    WriteWav(dir_.File("click.wav"), 5);
  }
  void TearDown() override {
    // The engine was handed the device, so it goes first, while SDL is still up; SDL_Quit comes
    // last.
    engine_.reset();
    // An empty saved value stands for a variable that was not set, so it is removed instead of
    // being set to nothing.
    if (savedDriver_.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", savedDriver_.c_str(), 1);
    SDL_Quit();
  }
  /// Opens the device on `driver` and hands it to the engine.
  SdlAudioDevice& OpenOn(const char* driver) {
    // SDL reads this variable when its audio starts, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto device = SdlAudioDevice::Open(dir_.path());
    // The reference is taken before the move, which leaves `device` empty. It is usable only as
    // long as the engine keeps the device.
    SdlAudioDevice& d = *device;
    engine_->SetAudioDevice(std::move(device));
    return d;
  }
  AudioSource* Source(const std::string& object, const std::string& clip, bool loop = false) {
    auto* s = engine_->CreateObject(object)->AddComponent<AudioSource>();
    s->clip = {clip};
    s->loop = loop;
    return s;
  }

  TempDir dir_;
  std::string savedDriver_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(AudioTest, WithoutAnAudioDeviceTheGameIsSilentAndCarriesOn) {
  // SDL knows no driver of this name, so opening fails, yet Open still returns an object that can
  // be asked for its state.
  SdlAudioDevice& d = OpenOn("no_such_audio_driver");
  EXPECT_FALSE(d.isOpen());
  int lines = 0;
  for (const auto& line : Log::Lines()) lines += line.find("plays silently") != std::string::npos;
  EXPECT_EQ(lines, 1);
  auto* music = Source("Music", "music_0", true);
  music->Play();
  EXPECT_TRUE(music->isPlaying()) << "sources still report what they were asked to play";
  music->SetVolume(0.3f);
  music->PlayOneShot({"click"});
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, MusicPlaysOnTheMusicStreamAndEffectsOnChannels) {
  // SDL's dummy driver takes the sound without needing hardware, so the mixer's state can be
  // checked on any machine.
  SdlAudioDevice& d = OpenOn("dummy");
  ASSERT_TRUE(d.isOpen()) << "the dummy audio driver should open";
  auto* music = Source("Music", "music_0", true);
  music->SetVolume(0.5f);
  music->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(Mix_PlayingMusic());
  // Passing -1 reads the volume without changing it. The mixer's scale ends at 128, so 0.5 gives
  // 64 and 0.25 gives 32.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64) << "the source's volume";
  music->SetVolume(0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "a volume change reaches the playing music";

  auto* effects = Source("Sound", "click", true);
  effects->Play();
  EXPECT_TRUE(effects->isPlaying());
  // With -1 the mixer counts all busy channels; the music stream is not among them.
  EXPECT_EQ(Mix_Playing(-1), 1) << "an effect takes a channel, not the music stream";
  effects->PlayOneShot({"click"}, 0.5f);
  EXPECT_EQ(Mix_Playing(-1), 2) << "one-shots overlap on channels of their own";
  EXPECT_TRUE(music->isPlaying());

  effects->Stop();
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1) << "the one-shot plays on";
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, AMusicClipOnAnotherObjectStillTakesTheMusicStream) {
  OpenOn("dummy");
  auto* first = Source("Music", "music_0", true);
  // The object has a different name from the first, so only the clip can send this tune to the
  // music stream.
  auto* other = Source("LevelTune", "music_1", true);
  first->Play();
  other->Play();
  EXPECT_TRUE(other->isPlaying());
  EXPECT_FALSE(first->isPlaying()) << "one music stream: the newer tune replaced it";
  // No channel is busy, so the second tune did not end up playing as an effect.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
  OpenOn("dummy");
  auto* s = Source("Sound", "no_such_clip");
  s->Play();
  s->Play();
  // Three requests through two different calls must share a single log line.
  s->PlayOneShot({"no_such_clip"});
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
  int lines = 0;
  for (const auto& line : Log::Lines()) lines += line.find("no_such_clip") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace

TEST_F(AudioTest, MusicAndLongClipsPlayFromTheShippedOggVorbis) {
  const std::filesystem::path shipped = std::string(PLUMTUCK_BINARY_DIR) + "/generated/sounds";
  if (!std::filesystem::exists(shipped / "music_0.ogg") || !std::filesystem::exists(shipped / "complete_1.ogg"))
    GTEST_SKIP() << "no Ogg Vorbis sounds in " << shipped << " (build the sound target with oggenc)";
  // SetUp wrote a WAV under the same clip name; without it only the Ogg file can answer for
  // music_0.
  std::filesystem::remove(dir_.File("music_0.wav"));
  std::filesystem::copy_file(shipped / "music_0.ogg", dir_.File("music_0.ogg"));
  std::filesystem::copy_file(shipped / "complete_1.ogg", dir_.File("complete_1.ogg"));
  SdlAudioDevice& d = OpenOn("dummy");
  ASSERT_TRUE(d.isOpen());
  auto* music = Source("Music", "music_0", true);
  music->Play();
  EXPECT_TRUE(Mix_PlayingMusic());
  auto* jingle = Source("Sound", "complete_1");
  jingle->Play();
  EXPECT_TRUE(jingle->isPlaying());
  // Quotes the offending log line if either clip was not found.
  for (const auto& line : Log::Lines()) EXPECT_EQ(line.find("Missing sound"), std::string::npos) << line;
}
