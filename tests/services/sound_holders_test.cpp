// The effects and music holders: one of each for the whole run, kept across
// scene changes, their volumes from the stored switches, and the music of the
// map and of a level.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "services/music_base.h"
#include "services/sound_base.h"
#include "support/test_support.h"

namespace {

/// A holder as a scene makes one: its object, its audio source, the keys it reads.
template <typename Holder>
Holder* MakeHolder(engine::Engine& e, const std::string& name, const char* switchKey) {
  // The object is created switched off and only activated in the last step, so the audio source
  // and both keys are in place before the holder first runs. Activating it earlier would let it
  // wake with no switch to read.
  auto* o = e.CreateObject(name, nullptr, false);
  o->AddComponent<engine::AudioSource>();
  auto* holder = o->AddComponent<Holder>();
  holder->switchKey = switchKey;
  holder->launchedKey = StoredKeys::Lauched;
  o->SetActive(true);
  return holder;
}

// Runs the holders inside the whole game and reads the engine's audio history to see what the
// music did.
class SoundHoldersTest : public GameTest {
 protected:
  /// What the music source was asked to do, as "Play music_1 loop", "Stop ..."; then forgotten.
  std::vector<std::string> MusicEvents() {
    std::vector<std::string> out;
    // Matching on the source name leaves out sound effects, and also a holder under another name
    // such as "Music2". A stop carries its clip and loop flag too, hence "Stop music_0 loop".
    for (const engine::AudioEvent& ev : E().audio().history()) {
      if (ev.source != "Music") continue;
      using Kind = engine::AudioEvent::Kind;
      const char* kind = ev.kind == Kind::Play ? "Play" : ev.kind == Kind::Stop ? "Stop" : "OneShot";
      out.push_back(std::string(kind) + " " + ev.clip + (ev.loop ? " loop" : ""));
    }
    // This drops the events of every source, so each call reports only what happened since the one
    // before.
    E().audio().ClearHistory();
    return out;
  }
};

TEST_F(SoundHoldersTest, TheHoldersOutliveSceneChangesAndASecondOneDestroysItself) {
  LoadGame();
  SoundBase* sound = SoundBase::Instance;
  MusicBase* music = MusicBase::Instance;
  ASSERT_TRUE(sound && music);
  // These references turn false once their object is destroyed, so they can be tested safely after
  // the scene changes, where a raw pointer could dangle.
  engine::Ref<engine::GameObject> soundObject = sound->gameObject(), musicObject = music->gameObject();

  for (const char* scene : {"main", "game", "main"}) {
    SCOPED_TRACE(scene);
    E().LoadScene(scene);
    RunFrames(2);
    EXPECT_EQ(E().activeScene(), scene);
    EXPECT_TRUE(soundObject && musicObject) << "kept across the change";
    EXPECT_EQ(SoundBase::Instance, sound);
    EXPECT_EQ(MusicBase::Instance, music);
  }
  int holders = 0;
  // Objects already destroyed may still be listed, so they are skipped. With both originals alive,
  // a total of 2 leaves no room for a duplicate.
  for (auto& o : E().objects()) holders += !o->destroyed() && (o->name == "Sound" || o->name == "Music");
  EXPECT_EQ(holders, 2) << "a scene that makes holders makes none while they live";

  // The first music holder has already played by now; without clearing, the check for an empty
  // history below would fail.
  E().audio().ClearHistory();
  engine::Ref<engine::GameObject> secondSound = MakeHolder<SoundBase>(E(), "Sound2", StoredKeys::Sound)->gameObject();
  engine::Ref<engine::GameObject> secondMusic = MakeHolder<MusicBase>(E(), "Music2", StoredKeys::Music)->gameObject();
  RunFrames(2);
  EXPECT_FALSE(secondSound);
  EXPECT_FALSE(secondMusic);
  EXPECT_EQ(SoundBase::Instance, sound);
  EXPECT_EQ(MusicBase::Instance, music);
  EXPECT_TRUE(E().audio().history().empty()) << "the second music holder plays nothing before it goes";
}

TEST_F(SoundHoldersTest, EachHolderTakesItsVolumeFromItsSwitchAndPlaysOnTheFirstLaunch) {
  // With a stored switch, zero gives volume 0 and anything else 1, whatever the launch key says.
  // With no switch, the launch key decides: 1 gives silence, absent gives full volume.
  const struct {
    const char* name;
    std::optional<int> on, launched;  // nullopt: never stored
    float volume;
  } cases[] = {
      {"switched on", 1, 1, 1},
      {"switched off", 0, 1, 0},
      {"any non-zero value is on", 7, 1, 1},
      {"never stored after the first launch", std::nullopt, 1, 0},
      {"switched off before the first launch was done", 0, 0, 0},  // the player's switch wins
      {"a first launch with nothing stored", std::nullopt, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A holder surviving from the previous case would make the new one destroy itself, so every
    // case starts afresh, and the settings are fetched only afterwards.
    Restart();
    auto& store = E().settings();
    store.DeleteAll();
    // An empty optional leaves the key absent instead of storing 0, because the last two cases
    // differ only in that and expect opposite volumes.
    if (c.on) {
      store.SetInt(StoredKeys::Sound, *c.on);
      store.SetInt(StoredKeys::Music, *c.on);
    }
    if (c.launched) store.SetInt(StoredKeys::Lauched, *c.launched);
    SoundBase* sound = MakeHolder<SoundBase>(E(), "Sound", StoredKeys::Sound);
    MusicBase* music = MakeHolder<MusicBase>(E(), "Music", StoredKeys::Music);
    RunFrames(1);  // the music holder starts
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), c.volume);
    EXPECT_FLOAT_EQ(music->audioSource->volume(), c.volume);
    // Expected at volume 0 as well: a switched-off holder still plays its track, silently.
    EXPECT_EQ(MusicEvents(), std::vector<std::string>{"Play music_0 loop"}) << "the map music from the start";
  }
}

TEST_F(SoundHoldersTest, TheMapMusicGivesWayToTheLevelMusicAndComesBackWithTheMap) {
  LoadGame();
  EXPECT_EQ(MusicEvents(), std::vector<std::string>{"Play music_0 loop"});
  LM().SetGameStatus(GameState::Map);
  EXPECT_TRUE(MusicEvents().empty()) << "already on the map music: not restarted";

  InitScript::Instance->SpendLife(1);
  E().settings().SetInt(StoredKeys::OpenLevel, 1);
  LM().SetGameStatus(GameState::PrepareGame);
  EXPECT_EQ(MusicEvents(), (std::vector<std::string>{"Stop music_0 loop", "Play music_1 loop"}));
  RunFrames(2);

  LM().SetGameStatus(GameState::Map);
  // Unlike the way into a level, the return to the map records no stop of music_1, only the new
  // play. The two frames run before it are covered by this check too.
  EXPECT_EQ(MusicEvents(), std::vector<std::string>{"Play music_0 loop"});

  InitScript::Instance->SpendLife(1);
  LM().SetGameStatus(GameState::PrepareGame);
  LM().SetGameStatus(GameState::PrepareGame);  // a replay of the level starts its music again
  // The first two events come from entering the level and the last two from the replay, which
  // stops music_1 and plays it again.
  EXPECT_EQ(MusicEvents(), (std::vector<std::string>{"Stop music_0 loop", "Play music_1 loop", "Stop music_1 loop",
                                                     "Play music_1 loop"}));
}

TEST(SoundBank, EveryClipTheHoldersNameIsAShippedSound) {
  // The bank is built without an engine object, so its clips must be filled in by hand; the music
  // holder below has its two tracks from construction.
  SoundBase bank;
  bank.UseDefaultClips();
  std::vector<engine::AudioClip> clips = {bank.click, bank.alert, bank.timeOut, bank.cash, bank.boostBomb,
                                          bank.boostColorReplace, bank.explosion, bank.getStarIngr,
                                          bank.strippedExplosion, bank.block_destroy, bank.wrongMatch, bank.noMatch,
                                          bank.appearStipedColorBomb, bank.appearPackage, bank.destroyPackage,
                                          bank.colorBombExpl};
  for (const auto* list : {&bank.swish, &bank.drop, &bank.star, &bank.gameOver, &bank.destroy, &bank.complete})
    clips.insert(clips.end(), list->begin(), list->end());
  EXPECT_EQ(bank.star.size(), 3u);
  EXPECT_GE(bank.swish.size(), 2u);
  EXPECT_GE(bank.gameOver.size(), 2u);
  EXPECT_GE(bank.complete.size(), 2u);
  const MusicBase music;
  clips.insert(clips.end(), music.music.begin(), music.music.end());
  ASSERT_EQ(music.music.size(), 2u);

  const std::filesystem::path shipped = std::string(PLUMTUCK_BINARY_DIR) + "/generated/sounds";
  for (const engine::AudioClip& clip : clips) {
    // Stops at once, since an empty name would only look for a file called ".wav" or ".ogg".
    ASSERT_TRUE(clip) << "a clip of the bank has no name";
    EXPECT_TRUE(std::filesystem::exists(shipped / (clip.name + ".wav")) ||
                std::filesystem::exists(shipped / (clip.name + ".ogg")))
        << clip.name << " is not among the sounds in " << shipped;
  }
}

}  // namespace
