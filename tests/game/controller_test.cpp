// The controller's states, entry actions and view switch, in the game scene.
#include <fstream>
#include <sstream>

#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/view_sizes.h"
#include "meta/init_script.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "rules/boost_icon.h"
#include "services/music_base.h"
#include "services/services.h"
#include "support/test_support.h"

namespace {

// SIZE gives 5 columns by 4 rows, so 20 squares, while just two rows of codes are written out. The
// tests below still expect all 20 squares, and LIMIT 0/20 is the source of the 20 moves in the
// analytics lines.
const char* kLevel =
    "MODE 0\n"
    "SIZE 5/4\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "COLLECT SCORE 500\n"
    "20 10 50 10 10\n"
    "10 10 10 10 50\n";

}  // namespace

// Puts level 3 in place but leaves LoadGame to each test, because several must first count events,
// write settings or swap the services that the loading scene uses. Play then drives the controller
// the way the window does, and the Counter and Value pair tells how often an event was raised.
class ControllerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    PutLevel(3, kLevel);
  }
  /// What the level-start window's Play does: spend a life, then prepare.
  void Play(int level) {
    // The controller takes the level number from this setting, so it has to be written before the
    // state changes.
    E().settings().SetInt("OpenLevel", level);
    InitScript::Instance->SpendLife(1);
    // Marks the life as one to give back if the level can't be loaded. It must be set before the
    // next call, since the entry action runs inside SetGameStatus and a failed load is already
    // back on the map when that returns.
    LM().lifeSpentOnPlay = true;
    LM().SetGameStatus(GameState::PrepareGame);
  }
  // Subscribes a fresh counter to the event and returns its index for Value. Raises before this
  // call are not counted, so a test that cares about the load calls it before LoadGame.
  int Counter(engine::Event& event) {
    counters_.push_back(std::make_unique<int>(0));
    // The handler keeps this raw pointer. Each int has its own heap allocation, so the pointer
    // stays good when a later Counter call makes the vector grow and move its elements.
    int* c = counters_.back().get();
    event.Add([c] { ++*c; });
    return static_cast<int>(counters_.size() - 1);
  }
  int Value(int counter) const { return *counters_[static_cast<size_t>(counter)]; }
  std::vector<std::unique_ptr<int>> counters_;
};

TEST_F(ControllerTest, StartsOnTheMapWithItsMusic) {
  int mapState = Counter(LevelManager::OnMapState);
  LoadGame();
  EXPECT_EQ(LevelManager::THIS, LevelManager::Instance);
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_EQ(Value(mapState), 1);
  EXPECT_EQ(MusicBase::Instance->audioSource->clip.name, "music_0");
  EXPECT_TRUE(MusicBase::Instance->audioSource->loop);
  EXPECT_TRUE(LM().LevelsMap->activeSelf());
  EXPECT_FALSE(LM().Level->activeSelf());
  EXPECT_FALSE(LM().GameField->activeSelf());
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 6.0f);  // 1080 x 1920
}

TEST_F(ControllerTest, PreparingALevelSwitchesToTheBoardAndShowsTheBanner) {
  int enterGame = Counter(LevelManager::OnEnterGame);
  LoadGame();
  Play(3);
  EXPECT_EQ(LM().gameStatus(), GameState::PrepareGame);
  EXPECT_EQ(LM().currentLevel, 3);
  EXPECT_EQ(LM().maxCols, 5);
  EXPECT_EQ(LM().squaresArray.size(), 20u);
  // One for the square coded 20 and two for each of the two squares coded 50; the squares coded 10
  // add nothing.
  EXPECT_EQ(LM().TargetBlocks, 1 + 2 + 2);
  EXPECT_EQ(Value(enterGame), 1);
  EXPECT_EQ(MusicBase::Instance->audioSource->clip.name, "music_1");
  EXPECT_TRUE(InitScript::Instance->preplay->activeSelf());
  EXPECT_TRUE(LM().Level->activeSelf());
  EXPECT_FALSE(LM().LevelsMap->activeSelf());
  // The camera is fitted to the board's room (ViewFitTest), at the depth the game's views keep.
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().z, -10);
  EXPECT_TRUE(InitScript::profile().countedTo.has_value()) << "the refill counts on while the level is played";
  EXPECT_TRUE(LM().InGameBoosts[0]->gameObject()->activeSelf());
  EXPECT_FALSE(LM().InGameBoosts[1]->gameObject()->activeSelf());
}

// Every field is first filled with leftovers that differ from its cleared value, so a reset
// missing from the preparation shows up here instead of passing by luck.
TEST_F(ControllerTest, PreparationClearsTheLastLevelsGoalAndScore) {
  LoadGame();
  LevelManager::Score = 900;
  LM().moveID = 7;
  LM().stars = 2;
  LM().ingrCountTarget = {5, 6};
  LM().collectItems = {CollectItems::Item2, CollectItems::Item3};
  LM().star1Anim = E().CreateObject("star1");
  Play(3);
  EXPECT_EQ(LevelManager::Score, 0);
  EXPECT_EQ(LM().moveID, 0);
  EXPECT_EQ(LM().stars, 0);
  EXPECT_EQ(LM().ingrCountTarget, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(LM().collectItems[0], CollectItems::None);
  EXPECT_FALSE(LM().star1Anim->activeSelf());
}

// OpenLevelTest is just the switch: it holds 5 here, yet the level opened is 3, from OpenLevel.
// The map state is never entered on the way, hence the count of 0.
TEST_F(ControllerTest, TheLevelTestShortcutGoesStraightIntoTheLevel) {
  int mapState = Counter(LevelManager::OnMapState);
  E().settings().SetInt("OpenLevel", 3);
  E().settings().SetInt("OpenLevelTest", 5);
  LoadGame();
  EXPECT_EQ(LM().gameStatus(), GameState::PrepareGame);
  EXPECT_EQ(LM().currentLevel, 3);
  EXPECT_EQ(Value(mapState), 0);
  EXPECT_EQ(MusicBase::Instance->audioSource->clip.name, "music_1");
  Restart();  // the switch was flushed
  // The default of -1 tells a stored 0 from a missing key, so this proves the cleared switch was
  // written to the file.
  EXPECT_EQ(E().settings().GetInt("OpenLevelTest", -1), 0);
}

// Covers two ways to fail: a file whose SIZE can't be parsed and a level with no file. Play spends
// a life each time, so an unchanged count means that it was given back.
TEST_F(ControllerTest, ALevelThatCannotBeLoadedReturnsToTheMapWithTheLife) {
  LoadGame();
  const int lives = InitScript::profile().lives;
  E().resources.PutText("Levels/4", "MODE 0\nSIZE 5/x\n");
  Play(4);
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_EQ(InitScript::profile().lives, lives);
  EXPECT_TRUE(engine::Log::Contains("Level 4 was not started"));
  EXPECT_TRUE(E().Find("Message") != nullptr);
  EXPECT_TRUE(LM().LevelsMap->activeSelf());
  Play(44);  // no file at all
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_EQ(InitScript::profile().lives, lives);
  Restart();
  EXPECT_EQ(E().settings().GetInt("Lifes", 0), lives) << "the life given back is stored";
}

// Unlike Play, the shortcut spends no life and leaves lifeSpentOnPlay alone, so the return to the
// map must not add one. The load has to end on the map although the switch was on when it began.
TEST_F(ControllerTest, ABrokenLevelThroughTheShortcutDoesNotLoop) {
  E().resources.PutText("Levels/6", "SIZE 2/2\nzz\n");
  E().settings().SetInt("OpenLevel", 6);
  E().settings().SetInt("OpenLevelTest", 6);
  const int lifesBefore = 5;
  LoadGame();
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_EQ(InitScript::profile().lives, lifesBefore) << "no life was spent, none is given";
}

TEST_F(ControllerTest, RatePromptEveryThirdPreparedLevel) {
  LoadGame();
  InitScript::Instance->ShowRateEvery = 3;
  ASSERT_TRUE(InitScript::Instance->rate);
  std::vector<bool> shown;
  for (int i = 1; i <= 7; ++i) {
    Play(3);
    // Closed before the return to the map, so a window found open afterwards was opened by that
    // return. With a period of 3, the returns after plays 3 and 6 open it, and the seventh
    // doesn't.
    InitScript::Instance->rate->SetActive(false);
    LM().SetGameStatus(GameState::Map);
    shown.push_back(InitScript::Instance->rate->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true, false}));

  E().settings().SetInt("Rated", 1);
  for (int i = 0; i < 3; ++i) Play(3);
  LM().SetGameStatus(GameState::Map);
  EXPECT_FALSE(InitScript::Instance->rate->activeSelf()) << "never once rated";
  InitScript::Instance->ShowRateEvery = 0;
  E().settings().SetInt("Rated", 0);
  // At a count of 6 the period of 3 opened the prompt above, and Rated is 0 again, so the period
  // of 0 is what keeps it shut here.
  LM().passLevelCounter = 6;
  LM().SetGameStatus(GameState::Map);
  EXPECT_FALSE(InitScript::Instance->rate->activeSelf());
}

// Two levels are played, the third try fails to load, and the next one is played. If the failure
// counted, the prompt would come one level early, on the return that already shows the message.
TEST_F(ControllerTest, ALevelThatFailsToLoadIsNotCountedForTheRatePrompt) {
  LoadGame();
  InitScript::Instance->ShowRateEvery = 3;
  for (int i = 0; i < 2; ++i) {
    Play(3);
    LM().SetGameStatus(GameState::Map);
  }
  Play(44);  // no such file: back on the map with the message
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_TRUE(E().Find("Message")->activeSelf());
  EXPECT_FALSE(InitScript::Instance->rate->activeSelf()) << "the rate prompt opened over the error message";
  Play(3);
  LM().SetGameStatus(GameState::Map);
  EXPECT_TRUE(InitScript::Instance->rate->activeSelf()) << "the third level really played";
}

// Wins and losses share one counter. The first end shows nothing and the second shows "video";
// after SetAdCounterToOne a single end is enough for the next. With "video" unavailable, two more
// ends show "defaultZone", the third in all, and two ends with canShowAds off add none.
TEST_F(ControllerTest, EverySecondLevelEndAsksForAnInterstitial) {
  LoadGame();
  auto& ads = static_cast<OfflineVideoAds&>(*Services::Get().ads);
  LM().SetGameStatus(GameState::GameOver);
  EXPECT_TRUE(ads.shown.empty());
  LM().SetGameStatus(GameState::Win);
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"video"}));
  LM().SetAdCounterToOne();  // leaving through the map button before winning
  LM().SetGameStatus(GameState::GameOver);
  EXPECT_EQ(ads.shown.size(), 2u);
  ads.unavailable = {"video"};
  LM().SetGameStatus(GameState::GameOver);
  LM().SetGameStatus(GameState::GameOver);
  EXPECT_EQ(ads.shown.back(), "defaultZone");
  InitScript::Instance->canShowAds = false;
  LM().SetGameStatus(GameState::GameOver);
  LM().SetGameStatus(GameState::GameOver);
  EXPECT_EQ(ads.shown.size(), 3u) << "ads removed: none shown";
}

TEST_F(ControllerTest, WinningStoresTheHighestLevelAndReportsIt) {
  LoadGame();
  struct Case { int level, unlockBefore, unlockAfter; };
  // Level 12 is below the stored 15 and leaves it, 16 raises it to 16, and 1 raises an empty 0 to
  // 1: the stored value goes up but not down.
  for (Case c : {Case{12, 15, 15}, Case{16, 15, 16}, Case{1, 0, 1}}) {
    E().settings().SetInt("UnlockLevel", c.unlockBefore);
    LM().currentLevel = c.level;
    LM().SetGameStatus(GameState::Win);
    EXPECT_EQ(E().settings().GetInt("UnlockLevel", 0), c.unlockAfter) << c.level;
    // A second Settings object reads the file itself, so a value that is still only in the running
    // game's memory would fail here.
    engine::Settings file(dir_.File("settings.db"));  // flushed: a kill on the next window keeps it
    EXPECT_EQ(file.GetInt("UnlockLevel", 0), c.unlockAfter) << c.level;
  }
  LM().currentLevel = 21;
  LM().SetGameStatus(GameState::Win);
  auto& gs = static_cast<OfflineGameServices&>(*Services::Get().gameServices);
  EXPECT_EQ(gs.scores["leaderboard_highest_level"], 21);
  // The count covers all four wins of this test, as does the count of four sounds below: three
  // from the loop and one for level 21.
  EXPECT_EQ(gs.achievements.size(), 1u);
  EXPECT_EQ(gs.achievements["achievement_strange_world"], 100);
  EXPECT_TRUE(InitScript::Instance->menuComplete->activeSelf());
  int completeSounds = 0;
  for (auto& ev : E().audio().history())
    if (ev.kind == engine::AudioEvent::Kind::OneShot && ev.clip == "complete_1") ++completeSounds;
  EXPECT_EQ(completeSounds, 4);
}

// The counters are read after whole stretches of the run, so a count of 1 also shows that no other
// step raised the same event. They are added before LoadGame to include whatever the load raises.
TEST_F(ControllerTest, EventsRaisedAtTheirPoints) {
  int menuComplete = Counter(LevelManager::OnMenuComplete), win = Counter(LevelManager::OnWin),
      lose = Counter(LevelManager::OnLose), loaded = Counter(LevelManager::OnLevelLoaded),
      menuPlay = Counter(LevelManager::OnMenuPlay);
  LoadGame();
  Play(3);
  LM().SetGameStatus(GameState::WaitForPopup);
  EXPECT_EQ(Value(loaded), 3) << "twice around the piece fill, once more after the board is built";
  LM().MenuPlayEvent();
  LM().SetGameStatus(GameState::Win);
  LM().SetGameStatus(GameState::GameOver);
  EXPECT_EQ(Value(menuPlay), 1);
  EXPECT_EQ(Value(menuComplete), 1);
  EXPECT_EQ(Value(win), 1);
  EXPECT_EQ(Value(lose), 1);
}

TEST_F(ControllerTest, PauseAndResumeRestoreTheProfilesGameSpeed) {
  LoadGame();
  LM().SetGameStatus(GameState::Playing);
  EXPECT_FLOAT_EQ(E().time.timeScale(), 0.9f);
  LM().SetGameStatus(GameState::Pause);
  EXPECT_FLOAT_EQ(E().time.timeScale(), 0.0f);
  LM().SetGameStatus(GameState::Playing);
  EXPECT_FLOAT_EQ(E().time.timeScale(), 0.9f);
}

// The flag is set again before each change, because the change before it has already cleared it.
TEST_F(ControllerTest, EveryStateChangeDropsAPendingReward) {
  LoadGame();
  for (GameState s : {GameState::Map, GameState::Playing, GameState::WaitAfterClose, GameState::RegenLevel}) {
    InitScript::Instance->shouldGiveReward = true;
    LM().SetGameStatus(s);
    EXPECT_FALSE(InitScript::Instance->shouldGiveReward) << GameStateName(s);
    EXPECT_EQ(LM().gameStatus(), s);
  }
  LM().SetGameStatus(GameState::PreFailed);
  EXPECT_TRUE(InitScript::Instance->preFailed->activeSelf());
}

TEST_F(ControllerTest, SwitchingViewsClearsTheLastBoard) {
  LoadGame();
  Play(3);
  // Stands in for a piece of the old board: a child of GameField that the switch to the map must
  // destroy. The reference then tests false, which is checked after one frame has run.
  engine::ObjRef cell = E().CreateObject("Square", LM().GameField.get());
  LM().SetGameStatus(GameState::Map);
  RunFrames(1);
  EXPECT_FALSE(cell);
  EXPECT_FALSE(LM().GameField->activeSelf());
}

// The ratio is height over width rounded to two decimals: 1920 / 1080 = 1.777... becomes 1.78. The
// tolerance of 1e-9 means that an unrounded ratio fails.
TEST(CameraSizes, ByAspectRatio) {
  struct Case { float w, h; double ratio; float map, board; };
  // The sizes don't grow steadily with the ratio, so a new row can't be interpolated from its
  // neighbours: 1.7 gives a map size of 5.3, although 1.67 gives 5.5 and 1.78 gives 6.0. Ratios
  // 1.0 and 1.7 share one pair, 5.3 and 6.5.
  const Case cases[] = {
      {1080, 1920, 1.78, 6.0f, 6.63f}, {800, 1280, 1.6, 6.25f, 6.25f}, {1080, 2268, 2.1, 7.3f, 7.86f},
      {1000, 2110, 2.11, 7.3f, 7.86f}, {1000, 2000, 2.0, 6.9f, 7.41f}, {768, 1024, 1.33, 4.15f, 6.5f},
      {1000, 1500, 1.5, 4.8f, 6.3f},   {1000, 1670, 1.67, 5.5f, 6.2f}, {1000, 1250, 1.25, 3.8f, 6.6f},
      {1000, 2160, 2.16, 7.57f, 8.1f}, {1000, 1000, 1.0, 5.3f, 6.5f},  {1000, 1700, 1.7, 5.3f, 6.5f},
  };
  for (const Case& c : cases) {
    const double a = AspectRatio({c.w, c.h});
    EXPECT_NEAR(a, c.ratio, 1e-9) << c.w << "x" << c.h;
    const CameraSizes s = CameraSizesFor(a);
    EXPECT_FLOAT_EQ(s.map, c.map) << a;
    EXPECT_FLOAT_EQ(s.board, c.board) << a;
  }
}

TEST_F(ControllerTest, AnalyticsLinesSayWhenWhoAndWhereTheLevelStood) {
  const std::string path = dir_.File("analytics.jsonl");
  // Swaps in the analytics that write to a file, and does so before the load so that the first
  // event already lands there.
  Services::Reset(path);
  // 2026-03-02 09:00:00.250 UTC on the engine's clock, whatever the real time.
  E().clock.SetTestTime(std::chrono::system_clock::time_point(std::chrono::milliseconds(1772442000250)));
  LoadGame();
  Play(3);  // 20 moves
  // 09:00:00.250 plus 61.5 seconds is the 09:01:01.750 expected on the last two lines.
  E().clock.Advance(61.5);
  LM().limitWhenWon = 6;  // the goal met with 6 moves left, which the victory then fired
  LM().Limit = 0;
  LevelManager::Score = 4321;
  // Both ends are forced on the same level to compare their lines: OnWin takes its movesLeft from
  // limitWhenWon, 6, and OnLose takes it from Limit, 0.
  LM().SetGameStatus(GameState::Win);
  LM().SetGameStatus(GameState::GameOver);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  auto& analytics = dynamic_cast<FileAnalytics&>(*Services::Get().analytics);
  // The start shared by all three lines, with %s where the time goes. The ids and the version are
  // read from the running code because they aren't fixed values.
  const std::string who = R"({"time":"%s","install":")" + analytics.InstallId() + R"(","session":")" +
                          analytics.sessionId() + R"(","version":")" + AppVersion() + "\",";
  auto line = [&who](const char* time, const std::string& rest) {
    // Works on a copy, since replace edits the string in place and the next line needs the %s
    // again.
    std::string w = who;
    return w.replace(w.find("%s"), 2, time) + rest;
  };
  EXPECT_EQ(lines, (std::vector<std::string>{
                       line("2026-03-02T09:00:00.250Z",
                            R"("event":"OnEnterGame","parameters":{"OnEnterGame":3},"level":3,"movesLeft":20,"score":0})"),
                       line("2026-03-02T09:01:01.750Z",
                            R"("event":"OnWin","parameters":{"OnWin":3},"level":3,"movesLeft":6,"score":4321})"),
                       line("2026-03-02T09:01:01.750Z",
                            R"("event":"OnLose","parameters":{"OnLose":3},"level":3,"movesLeft":0,"score":4321})"),
                   }));
  EXPECT_TRUE(IsRandomId(analytics.InstallId())) << analytics.InstallId();
  // A disabled listener sends nothing.
  E().FindObjectOfType<LevelManager>()->gameObject()->SetActive(false);
  LevelManager::OnWin.Raise();
  std::ifstream again(path);
  int n = 0;
  for (std::string l; std::getline(again, l);) ++n;
  EXPECT_EQ(n, 3);
}

// Raises the events directly, without playing, so currentLevel is set by hand to give the
// parameter a value to carry.
TEST_F(ControllerTest, OnlyEnteringWinningAndLosingALevelAreReported) {
  LoadGame();
  LM().currentLevel = 7;
  auto& sent = dynamic_cast<MemoryAnalytics&>(*Services::Get().analytics).sent;
  struct Case {
    engine::Event* event;
    const char* reported;  // the event's name and its one parameter's; null: nothing sent
  };
  const Case cases[] = {
      {&LevelManager::OnEnterGame, "OnEnterGame"}, {&LevelManager::OnWin, "OnWin"},
      {&LevelManager::OnLose, "OnLose"},           {&LevelManager::OnMapState, nullptr},
      {&LevelManager::OnLevelLoaded, nullptr},     {&LevelManager::OnMenuPlay, nullptr},
      {&LevelManager::OnMenuComplete, nullptr},    {&LevelManager::OnStartPlay, nullptr},
  };
  for (const Case& c : cases) {
    // Drops what the load or the previous case sent, so the checks below see this event alone.
    sent.clear();
    c.event->Raise();
    if (!c.reported) {
      // The streamed message is evaluated only when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(sent.empty()) << sent.front().name;
      continue;
    }
    // An assertion that stops the test, because the next lines read sent[0].
    ASSERT_EQ(sent.size(), 1u) << c.reported;
    EXPECT_EQ(sent[0].name, c.reported);
    EXPECT_EQ(sent[0].parameters, (std::map<std::string, int>{{c.reported, 7}})) << "the level in play";
  }
}

TEST_F(ControllerTest, ADamagedSaveIsSetAsideAndThePlayerIsTold) {
  // 77 differs from the 20 gems of a first launch, and Lauched marks the save as already used, so
  // finding 20 later shows that neither value was carried over.
  E().settings().SetInt("Gems", 77);
  E().settings().SetInt("Lauched", 1);
  E().settings().Save();
  // Ends the engine, and its settings with it, before the file is overwritten beneath them.
  engine_.reset();
  { std::ofstream(dir_.File("settings.db"), std::ios::trunc) << "this is not a database"; }
  Restart();
  // Restart makes a new engine, so the scenes and the level have to be registered with it again
  // before the load.
  RegisterScenes(E());
  PutLevel(3, kLevel);
  LoadGame();
  EXPECT_TRUE(std::filesystem::exists(dir_.File("settings.db.damaged-1")));
  EXPECT_EQ(InitScript::profile().gems, 20) << "a fresh start: the first-launch gems";
  ASSERT_NE(E().Find("Message"), nullptr);
  auto* label = E().Find("Message")->transform().Find("Text")->GetComponent<engine::TextLabel>();
  EXPECT_NE(label->text.find("saved progress could not be read"), std::string::npos);
  Play(3);
  EXPECT_EQ(LM().gameStatus(), GameState::PrepareGame) << "the game goes on";
}

// Goes through real pointer input instead of calling the button's handler, so the button's place
// on the screen and whatever covers it are tested too.
TEST_F(GameTest, PlayOnTheStartScreenOpensTheGame) {
  E().LoadScene("main");
  RunFrames(1);
  ASSERT_EQ(E().activeScene(), "main");
  RunFor(1.6);  // the opening cover hides itself after 1.5 s
  const engine::Rect r = E().Find("Play")->GetComponent<engine::Button>()->ScreenRect(E().screenSize());
  // The centre of the button's rectangle, worked out from the current screen size so that the test
  // doesn't depend on fixed coordinates.
  const engine::Vector2 play{r.x + r.w / 2, r.y + r.h / 2};
  E().input.QueuePointerDown(play);
  // Press and release are handled in separate frames, as with a real tap.
  RunFrames(1);
  E().input.QueuePointerUp(play);
  RunFrames(8);  // the loading screen, then the switch
  EXPECT_EQ(E().activeScene(), "game");
  ASSERT_NE(LevelManager::THIS, nullptr);
  EXPECT_EQ(LevelManager::THIS->gameStatus(), GameState::Map);
}
