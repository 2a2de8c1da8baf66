// The level windows in the game scene: what opening, the end of the show and
// closing each one do, and the states they set; buttons are tapped where they
// are drawn, so a button off screen or covered fails its test.
#include "support/profile_edit.h"
#include <string>
#include <vector>

#include "game/bot.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/toast.h"
#include "meta/windows/animation_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "services/services.h"
#include "services/sound_base.h"
#include "support/test_support.h"

// Runs the real game scene and acts through its windows. The helpers build on each other:
// OpenLevel stores and loads a level, StartLevel goes on from there into play, and RunOutOfMoves
// goes on to the continue offer. An ASSERT inside a helper leaves that helper but not the test
// that called it, so the first failure reported is the one to look at.
class LevelWindowsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
    // The shops are other windows; stand-ins do where they are not built.
    for (const char* shop : {"GemsShop", "LiveShop"})
      if (!Window(shop)) E().CreateObject(shop, Canvas(), false);
    if (!InitScript::Instance->toast) {
      // The toast needs both its label and the pointer in InitScript, since the game and ToastText
      // reach it through that pointer.
      auto* o = E().CreateObject("Toast", Canvas(), false);
      auto* toast = o->AddComponent<Toast>();
      toast->text = o->AddComponent<engine::TextLabel>();
      InitScript::Instance->toast = toast;
    }
  }
  engine::GameObject* Canvas() { return InitScript::Instance->menuCanvas.get(); }
  engine::GameObject* Window(const std::string& name) {
    // Looks at the canvas's direct children and includes hidden ones, so a window can be found
    // before it is opened.
    for (auto* child : Canvas()->children())
      if (child->name == name) return child;
    return nullptr;
  }
  bool Shown(const std::string& name) {
    auto* w = Window(name);
    // Reads the window's own switch, not whether its parents are shown. A window that does not
    // exist counts as hidden.
    return w && w->activeSelf();
  }
  engine::GameObject* Part(const std::string& window, const std::string& path) {
    auto* w = Window(window);
    return w ? w->transform().Find(path) : nullptr;
  }
  std::string Text(const std::string& window, const std::string& path) {
    auto* o = Part(window, path);
    auto* label = o ? o->GetComponent<engine::TextLabel>() : nullptr;
    // A missing label gives a text that names its path, so a comparison fails with a useful
    // message instead of a crash.
    return label ? label->text : "<no label " + window + "/" + path + ">";
  }
  /// Taps the button at "Window/path" where it is drawn, once the window's pop is over.
  void Tap(const std::string& window, const std::string& path) {
    auto* o = Part(window, path);
    ASSERT_NE(o, nullptr) << window << "/" << path;
    auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << window << "/" << path << " is not a button";
    // The place is worked out from the layout at this moment. While a window is still popping in,
    // its buttons are not yet at their final size, so callers run about half a second first.
    const engine::Rect r = button->ScreenRect(E().screenSize());
    const engine::Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
    // Press and release are queued together as real pointer input; the two frames let the button
    // take them and its action run.
    E().input.QueuePointerDown(centre);
    E().input.QueuePointerUp(centre);
    RunFrames(2);
  }
  /// The map's level click: the level stored, its file read, the level-start window shown.
  void OpenLevel(int level) {
    // LoadLevel takes the level number from this key, so it must be stored first.
    E().settings().SetInt(StoredKeys::OpenLevel, level);
    ASSERT_TRUE(LM().LoadLevel());
    Window("MenuPlay")->SetActive(true);
    RunFor(0.5);
  }
  /// From the level-start window into play.
  void StartLevel(int level) {
    OpenLevel(level);
    Tap("MenuPlay", "Play");
    // Waits through the banner and the building of the board, up to 600 frames, and stops as soon
    // as play begins.
    for (int i = 0; i < 600 && LM().gameStatus() != GameState::Playing; ++i) RunFrames(1);
    ASSERT_EQ(LM().gameStatus(), GameState::Playing);
  }
  /// The level's moves used up: the continue offer opens and waits for the player.
  void RunOutOfMoves() {
    // An empty limit alone does nothing until CheckWinLose looks at it.
    LM().Limit = 0;
    LM().CheckWinLose();
    for (int i = 0; i < 200 && !Shown("PreFailed"); ++i) RunFrames(1);
    ASSERT_TRUE(Shown("PreFailed"));
    ASSERT_EQ(LM().gameStatus(), GameState::PreFailed);
    // Time for the banner to come in and start waiting. A purchase tried earlier is refused, so
    // tests of that early moment do not use this helper.
    RunFor(0.6);
  }
  void SetGems(int gems) {
    // Sets the live profile and the stored value alike, so the two cannot disagree when something
    // is bought.
    EditProfile([&](::Profile& p) { p.gems = gems; });
    E().settings().SetInt(StoredKeys::Gems, gems);
  }
  void SetPrice(const std::string& window, const std::string& path, const std::string& text) {
    // The purchase reads its price from this label, so changing the text changes what the game
    // tries to charge.
    Part(window, path)->GetComponent<engine::TextLabel>()->text = text;
  }
  std::string ToastText() {
    Toast* toast = InitScript::Instance->toast.get();
    return toast && toast->text ? toast->text->text : "<no toast>";
  }
};

// ---- the level-start window ------------------------------------------------------------

TEST_F(LevelWindowsTest, TheLevelStartWindowShowsTheStoredStars) {
  // stored stars → stars shown: only 1 to 3 show any
  for (auto [stored, shown] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}}) {
    E().settings().SetInt(StoredKeys::LevelStars(2), stored);
    // Closed first so that OpenLevel shows the window afresh and the stars are set from the new
    // value.
    Window("MenuPlay")->SetActive(false);
    OpenLevel(2);
    int lit = 0;
    // Each lit star adds 1. A stored 4 or -1 lights none, rather than being brought back into the
    // range 1 to 3.
    for (int i = 1; i <= 3; ++i) lit += Part("MenuPlay", "Image/Star" + std::to_string(i))->activeSelf();
    EXPECT_EQ(lit, shown) << "stored " << stored;
    if (shown > 0) {
      // The count alone would also accept the wrong stars: with 2 stored, star 2 itself must be
      // among those lit.
      EXPECT_TRUE(Part("MenuPlay", "Image/Star" + std::to_string(shown))->activeSelf());
    }
  }
  EXPECT_EQ(Text("MenuPlay", "Title"), "Level 2");
  EXPECT_EQ(Text("MenuPlay", "TargetDescription1"), "Collect these pieces");
}

TEST_F(LevelWindowsTest, PlaySpendsALifeAndTheBannerBuildsTheBoard) {
  const int lives = InitScript::profile().lives;
  OpenLevel(1);
  Tap("MenuPlay", "Play");
  // The life is taken at the press, before there is a board.
  EXPECT_EQ(InitScript::profile().lives, lives - 1);
  EXPECT_EQ(LM().gameStatus(), GameState::PrepareGame);
  EXPECT_FALSE(Shown("MenuPlay"));
  EXPECT_TRUE(Shown("PrePlay"));
  EXPECT_EQ(Text("PrePlay", "Title"), "Level 1");
  RunFor(1.5);
  EXPECT_EQ(LM().gameStatus(), GameState::PrepareGame) << "the banner is still up";
  // The banner goes between 1.5 and 2 seconds after the tap, and its end is what builds the board:
  // the squares exist once it is hidden.
  RunFor(0.5);
  EXPECT_FALSE(Shown("PrePlay"));
  EXPECT_EQ(LM().gameStatus(), GameState::WaitForPopup);
  EXPECT_FALSE(LM().squaresArray.empty());
  RunFor(1.5);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
}

TEST_F(LevelWindowsTest, WithoutLivesPlayOpensTheLifeShopAndAtTheCapNothing) {
  EditProfile([&](::Profile& p) { p.lives = 0; });
  OpenLevel(1);
  Tap("MenuPlay", "Play");
  EXPECT_TRUE(Shown("LiveShop"));
  // The start window stays open beneath the shop, so the player can go on after getting a life.
  EXPECT_TRUE(Shown("MenuPlay"));
  EXPECT_EQ(LM().gameStatus(), GameState::Map);

  Window("LiveShop")->SetActive(false);
  EditProfile([&](::Profile& p) { p.lives = InitScript::Instance->CapOfLife; });
  // Called directly because Play would start the level with lives in hand. At the cap there is
  // nothing to sell, so no shop opens.
  Window("MenuPlay")->GetComponent<AnimationManager>()->BuyLifeShop();
  EXPECT_FALSE(Shown("LiveShop"));
}

TEST_F(LevelWindowsTest, CloseShutsTheLevelStartWindowWithoutPlaying) {
  const int lives = InitScript::profile().lives;
  OpenLevel(1);
  Tap("MenuPlay", "Close");
  EXPECT_FALSE(Shown("MenuPlay"));
  EXPECT_EQ(InitScript::profile().lives, lives);
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
}

// ---- the pause window ---------------------------------------------------------------------

TEST_F(LevelWindowsTest, PausingStopsTimeClosingWaitsAndContinuePlays) {
  StartLevel(1);
  Window("MenuPause")->SetActive(true);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing) << "time stops when the window is up";
  RunFor(0.5);
  EXPECT_EQ(LM().gameStatus(), GameState::Pause);
  EXPECT_FLOAT_EQ(E().time.timeScale(), 0);

  // Closing without Play leaves the level waiting in WaitAfterClose instead of resuming it, so the
  // test sets Playing itself before the second half.
  Window("MenuPause")->GetComponent<AnimationManager>()->CloseMenu();
  EXPECT_EQ(LM().gameStatus(), GameState::WaitAfterClose);
  EXPECT_FALSE(Shown("MenuPause"));

  LM().SetGameStatus(GameState::Playing);
  Window("MenuPause")->SetActive(true);
  RunFor(0.5);
  Tap("MenuPause", "Play");
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  // Play restores the game's own speed from InitScript, not a fixed 1.
  EXPECT_FLOAT_EQ(E().time.timeScale(), InitScript::Instance->timeScale);
  EXPECT_FALSE(Shown("MenuPause"));
}

TEST_F(LevelWindowsTest, LeavingFromThePauseWindowLosesTheLevel) {
  StartLevel(1);
  Window("MenuPause")->SetActive(true);
  RunFor(0.5);
  Tap("MenuPause", "Home");
  EXPECT_EQ(LM().gameStatus(), GameState::GameOver);
  // Time was stopped by the pause. Leaving must start it again, or the failed window and what
  // follows would stand still.
  EXPECT_FLOAT_EQ(E().time.timeScale(), 1);
  EXPECT_FALSE(Shown("MenuPause"));
  EXPECT_TRUE(Shown("MenuFailed"));
}

TEST_F(LevelWindowsTest, TheSwitchesFlipTheirSoundStoreItAndShowTheirMarker) {
  StartLevel(1);
  // Written before the window opens, since opening is when the markers are set from the stored
  // values.
  E().settings().SetInt(StoredKeys::Music, 0);  // music was switched off elsewhere
  Window("MenuPause")->SetActive(true);
  RunFor(0.5);
  // A marker is lit when its sound is off, so sound on means a hidden marker.
  EXPECT_FALSE(Part("MenuPause", "SoundOff/soundOff_Pause")->activeSelf());
  EXPECT_TRUE(Part("MenuPause", "MusicOff/musicOff_Pause")->activeSelf());

  Tap("MenuPause", "SoundOff");
  EXPECT_TRUE(Part("MenuPause", "SoundOff/soundOff_Pause")->activeSelf());
  // The switch acts at once on the playing source as well as on the stored value.
  EXPECT_FLOAT_EQ(SoundBase::Instance->audioSource->volume(), 0);
  EXPECT_FALSE(InitScript::sound);
  Tap("MenuPause", "MusicOff");
  EXPECT_FALSE(Part("MenuPause", "MusicOff/musicOff_Pause")->activeSelf());
  EXPECT_TRUE(InitScript::music);
  Restart();  // both were flushed
  // The default of -1 tells a value that was stored as 0 from one that was never written.
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Sound, -1), 0);
  EXPECT_EQ(E().settings().GetInt(StoredKeys::Music, -1), 1);
}

// ---- the continue offer ------------------------------------------------------------------

TEST_F(LevelWindowsTest, GivingUpRunsTheBannerOutAndFailsTheLevel) {
  StartLevel(1);
  // Must be set before the offer opens, because opening writes the cost on the Buy button.
  LM().FailedCost = 9;
  RunOutOfMoves();
  EXPECT_EQ(Text("PreFailed", "Buy/Price"), "9");
  EXPECT_EQ(Text("PreFailed", "Offer"), "+5 moves");
  // Unlike the banner before a level, this one does not close by itself.
  RunFor(3);
  EXPECT_TRUE(Shown("PreFailed")) << "the offer waits for the player";
  Tap("PreFailed", "GiveUp");
  RunFor(0.5);
  EXPECT_FALSE(Shown("PreFailed"));
  EXPECT_EQ(LM().gameStatus(), GameState::GameOver);
  EXPECT_TRUE(Shown("MenuFailed"));
}

TEST_F(LevelWindowsTest, GiveUpTappedBeforeTheBannerWaitsIsNotLost) {
  StartLevel(1);
  LM().Limit = 0;
  LM().CheckWinLose();
  for (int i = 0; i < 200 && !Shown("PreFailed"); ++i) RunFrames(1);
  ASSERT_TRUE(Shown("PreFailed"));
  // About 0.2 seconds into the show the offer is visible but not yet waiting, which is why
  // RunOutOfMoves with its longer pause is not used.
  RunFor(0.2);
  Tap("PreFailed", "GiveUp");  // while the banner still comes in, before it waits for the player
  // The early tap is remembered and takes effect when the banner reaches its waiting point.
  RunFor(3);
  EXPECT_FALSE(Shown("PreFailed"));
  EXPECT_EQ(LM().gameStatus(), GameState::GameOver);
  EXPECT_TRUE(Shown("MenuFailed"));
}

TEST_F(LevelWindowsTest, TheOfferTicksTheGoalAndTheFirstStarWhenReached) {
  StartLevel(1);  // a score goal of 2000, the first star at 2000
  for (auto [score, goal, star] : {std::tuple{0, false, false}, {2500, true, true}}) {
    LevelManager::Score = score;
    // The ticks are set on opening, so the window is closed and opened again for each score.
    Window("PreFailed")->SetActive(false);
    Window("PreFailed")->SetActive(true);
    EXPECT_EQ(Part("PreFailed", "Banner/Targets/TargetCheck1")->activeSelf(), goal) << score;
    // The tick and the empty mark always stand opposite each other, so exactly one of the pair is
    // visible.
    EXPECT_EQ(Part("PreFailed", "Banner/Targets/TargetUnCheck1")->activeSelf(), !goal) << score;
    EXPECT_EQ(Part("PreFailed", "Banner/Targets/TargetCheck2")->activeSelf(), star) << score;
    EXPECT_EQ(Part("PreFailed", "Banner/Targets/TargetUnCheck2")->activeSelf(), !star) << score;
  }
}

TEST_F(LevelWindowsTest, AContinueBoughtWithGemsGivesMovesOncePerOffer) {
  StartLevel(1);
  LM().FailedCost = 9;
  SetGems(20);
  RunOutOfMoves();
  Tap("PreFailed", "Buy");
  // 20 gems less the cost of 9 leave 11, and the empty limit becomes 0 + 5 moves.
  EXPECT_EQ(InitScript::profile().gems, 11);
  EXPECT_EQ(LM().Limit, 5);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_FALSE(Shown("PreFailed"));

  // Pressed again, by a second tap or by name, it buys nothing more.
  auto* offer = Window("PreFailed")->GetComponent<AnimationManager>();
  // The window is closed by now, but its method can still be called. The offer keeps track of
  // having been used, otherwise these two calls would take the remaining 11 gems down to 2 and
  // give 5 more moves.
  offer->BuyFailed(Part("PreFailed", "Buy"));
  Window("PreFailed")->SendMessage("BuyFailed");
  EXPECT_EQ(InitScript::profile().gems, 11);
  EXPECT_EQ(LM().Limit, 5);

  // The next time the moves run out the offer can be bought again.
  RunOutOfMoves();
  // A newly opened offer can be bought again: 11 - 9 = 2.
  Tap("PreFailed", "Buy");
  EXPECT_EQ(InitScript::profile().gems, 2);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
}

TEST_F(LevelWindowsTest, TheFixedPriceContinueTakes12GemsAndClosingItFailsTheLevel) {
  StartLevel(1);
  engine::GameObject* offer = Window("MenuPreGameOver");
  // One gem short of the fixed price of 12.
  SetGems(11);
  offer->SetActive(true);
  RunFor(0.5);
  Tap("MenuPreGameOver", "Play");
  EXPECT_TRUE(Shown("GemsShop"));
  EXPECT_EQ(InitScript::profile().gems, 11);
  // The shop would lie over the offer and take the next tap.
  Window("GemsShop")->SetActive(false);

  SetGems(12);
  Tap("MenuPreGameOver", "Play");
  EXPECT_EQ(InitScript::profile().gems, 0);
  // This offer leaves the game in WaitAfterClose, while the one on the failure banner goes
  // straight back to Playing.
  EXPECT_EQ(LM().gameStatus(), GameState::WaitAfterClose);
  EXPECT_FALSE(offer->activeSelf());

  offer->SetActive(true);
  RunFor(0.5);
  Tap("MenuPreGameOver", "Close");
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_TRUE(Shown("MenuFailed"));
}

TEST_F(LevelWindowsTest, AWatchedVideoEarnsTheContinueAndSaysSo) {
  StartLevel(1);
  SetGems(20);
  RunOutOfMoves();
  ASSERT_TRUE(Part("PreFailed", "Image/Video")->activeSelf()) << "a video is ready";
  Tap("PreFailed", "Image/Video");
  ASSERT_TRUE(Shown("Ad"));
  EXPECT_TRUE(Shown("PreFailed")) << "nothing is paid before the video ends";
  // Lets the video play to its end, after which its Close button gives the reward.
  RunFor(5.1);
  Tap("Ad", "Close");
  // The video pays with the same 5 moves as a purchase, but the 20 gems stay untouched.
  EXPECT_EQ(InitScript::profile().gems, 20);
  EXPECT_EQ(LM().Limit, 5);
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_FALSE(Shown("PreFailed"));
  EXPECT_TRUE(Shown("RewardedMoves"));
  RunFor(2);
  EXPECT_FALSE(Shown("RewardedMoves")) << "the confirmation hides itself";
}

TEST_F(LevelWindowsTest, TooFewGemsOpenTheGemShopAndNameTheMissingAmount) {
  StartLevel(1);
  LM().FailedCost = 9;
  SetGems(5);
  RunOutOfMoves();
  Tap("PreFailed", "Buy");
  EXPECT_TRUE(Shown("GemsShop"));
  // The toast names the difference and not the price: 9 - 5 = 4.
  EXPECT_EQ(ToastText(), "You need 4 golds to continue");
  EXPECT_EQ(InitScript::profile().gems, 5);
  EXPECT_EQ(LM().Limit, 0);
  // The offer stays open behind the shop, still waiting, so the player can buy after getting gems.
  EXPECT_TRUE(Shown("PreFailed"));
  EXPECT_EQ(LM().gameStatus(), GameState::PreFailed);
}

TEST_F(LevelWindowsTest, APriceThatIsNotAWholeNumberBuysNothing) {
  StartLevel(1);
  SetGems(50);
  RunOutOfMoves();
  // Covers a number followed by words, a word, a fraction, and a value too large for a 32-bit int.
  // None may be read in part, so "9 gems" must not cost 9.
  for (const char* price : {"", "9 gems", "nine", "9.5", "99999999999"}) {
    // Cleared for each price, so a message from the price before cannot satisfy the check below.
    engine::Log::Clear();
    SetPrice("PreFailed", "Buy/Price", price);
    Tap("PreFailed", "Buy");
    EXPECT_EQ(InitScript::profile().gems, 50) << '"' << price << '"';
    EXPECT_EQ(LM().gameStatus(), GameState::PreFailed) << '"' << price << '"';
    EXPECT_TRUE(engine::Log::Contains("not a whole number")) << '"' << price << '"';
  }
}

TEST_F(LevelWindowsTest, TheContinueCannotBeBoughtBeforeTheOfferWaits) {
  StartLevel(1);
  SetGems(50);
  LM().Limit = 0;
  LM().CheckWinLose();
  for (int i = 0; i < 200 && !Shown("PreFailed"); ++i) RunFrames(1);
  ASSERT_TRUE(Shown("PreFailed"));
  // Sent by name in the first frame the offer is seen. Enough gems are there, so the refusal comes
  // from the timing alone.
  Window("PreFailed")->SendMessage("BuyFailed");  // still popping in
  EXPECT_EQ(InitScript::profile().gems, 50);
  EXPECT_EQ(LM().gameStatus(), GameState::PreFailed);
}

// ---- the level-complete window -------------------------------------------------------

TEST_F(LevelWindowsTest, TheScoreCountsUpInStepsOf500) {
  // The score climbs by 500 and ends on the exact value, so 1234 goes 0, 500, 1000, 1234, and a
  // score that is a multiple of 500 gets no extra step.
  for (auto [score, shown] : std::vector<std::pair<int, std::vector<std::string>>>{
           {0, {"0"}}, {500, {"0", "500"}}, {1000, {"0", "500", "1000"}}, {1234, {"0", "500", "1000", "1234"}}}) {
    LevelManager::Score = score;
    Window("MenuComplete")->SetActive(false);
    Window("MenuComplete")->SetActive(true);
    RunFor(0.34);  // the show
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
      const std::string t = Text("MenuComplete", "Image/menuCompleteScoreText");
      // Looks once a frame and keeps a text when it differs from the last one, so each step must
      // stay visible for at least one frame to be found.
      if (seen.empty() || seen.back() != t) seen.push_back(t);
      RunFrames(1);
    }
    // Before the show ends the label still shows the last count; the count starts from 0.
    while (!seen.empty() && seen.front() != "0") seen.erase(seen.begin());
    EXPECT_EQ(seen, shown) << "score " << score;
  }
}

TEST_F(LevelWindowsTest, TheEarnedStarsComeOneByOne) {
  LM().stars = 2;
  Window("MenuComplete")->SetActive(true);
  auto lit = [&] {
    int n = 0;
    for (int i = 1; i <= 3; ++i) n += Part("MenuComplete", "Image/Star" + std::to_string(i))->activeSelf();
    return n;
  };
  // Opening hides all three stars; they then appear with about half a second between them.
  EXPECT_EQ(lit(), 0);
  RunFor(0.4);
  EXPECT_EQ(lit(), 1);
  RunFor(0.5);
  EXPECT_EQ(lit(), 2);
  RunFor(1);
  // A further second brings no third star, since two were earned.
  EXPECT_EQ(lit(), 2);
}

TEST_F(LevelWindowsTest, NextOpensTheFollowingLevelExceptAtTheLast) {
  InitScript::Instance->canShowAds = false;  // no interstitial after the second level end
  for (auto [level, maxLevels, opensNext] : {std::tuple{2, 5, true}, {5, 5, false}}) {
    InitScript::Instance->maxLevels = maxLevels;
    E().settings().SetInt(StoredKeys::OpenLevel, level);
    ASSERT_TRUE(LM().LoadLevel());
    // Setting the state to Win is enough to open the level-complete window; no level has to be
    // played.
    LM().SetGameStatus(GameState::Win);
    ASSERT_TRUE(Shown("MenuComplete"));
    RunFor(0.5);
    Tap("MenuComplete", "Next");
    EXPECT_EQ(LM().gameStatus(), GameState::Map);
    EXPECT_FALSE(Shown("MenuComplete"));
    EXPECT_EQ(Shown("MenuPlay"), opensNext) << "level " << level;
    // Next moves the stored level from 2 to 3, but at the last level it stays at 5, so no level
    // beyond the end is ever stored.
    EXPECT_EQ(E().settings().GetInt(StoredKeys::OpenLevel, 0), opensNext ? level + 1 : level);
    if (opensNext) {
      EXPECT_EQ(Text("MenuPlay", "Title"), "Level " + std::to_string(level + 1));
    }
    Window("MenuPlay")->SetActive(false);
  }
}

TEST_F(LevelWindowsTest, NextToALevelWhoseFileCannotBeReadOpensOnlyTheMessage) {
  // The row "zz" is not made of numbers, so level 3 cannot be loaded while level 2 can.
  PutLevel(3, "SIZE 2/2\nzz\n");
  E().settings().SetInt(StoredKeys::OpenLevel, 2);
  ASSERT_TRUE(LM().LoadLevel());
  LM().SetGameStatus(GameState::Win);
  RunFor(0.5);
  Tap("MenuComplete", "Next");
  // The game still leaves the finished level for the map, so the player is not stuck behind the
  // message.
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_FALSE(Shown("MenuPlay"));
  EXPECT_TRUE(Shown("Message"));
  EXPECT_EQ(Text("Message", "Text"), "Level 3 could not be opened.\nIts file is missing or damaged.");
}

// Replay offers the ended level again; closing that offer, by its Close or the back key,
// leaves the ended level for the map, where levels can be chosen again.
TEST_F(LevelWindowsTest, ClosingTheLevelOfferedByReplayReturnsToTheMap) {
  InitScript::Instance->canShowAds = false;
  struct Case {
    GameState ended;
    const char* window;
    bool backKey;
  } cases[] = {{GameState::Win, "MenuComplete", false}, {GameState::GameOver, "MenuFailed", false},
               {GameState::Win, "MenuComplete", true}, {GameState::GameOver, "MenuFailed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + (c.backKey ? " closed by the back key" : " closed by Close"));
    OpenLevel(2);
    // The start window is closed again so that seeing it later proves Replay opened it.
    Window("MenuPlay")->SetActive(false);
    LM().SetGameStatus(c.ended);
    RunFor(0.5);
    Tap(c.window, "Replay");
    ASSERT_TRUE(Shown("MenuPlay"));
    RunFor(0.5);
    if (c.backKey) {
      // The back key is queued as input like a tap and is handled in the next frame.
      E().input.QueueBackKey();
      RunFrames(1);
    } else {
      Tap("MenuPlay", "Close");
    }
    EXPECT_FALSE(Shown("MenuPlay"));
    // Closing the offer from the map leaves the state alone, but here the state is still Win or
    // GameOver and has to be moved to Map.
    EXPECT_EQ(LM().gameStatus(), GameState::Map);
  }
}

TEST_F(LevelWindowsTest, HomeAfterAWinGoesToTheStartScreen) {
  LM().SetGameStatus(GameState::Win);
  RunFor(0.5);
  Tap("MenuComplete", "Home");
  // The change of scene is given two frames to happen before the active scene is read.
  RunFrames(2);
  EXPECT_EQ(E().activeScene(), "main");
}

// ---- the level-failed window ---------------------------------------------------------

TEST_F(LevelWindowsTest, TryAgainOffersTheSameLevelAndMapGoesBack) {
  StartLevel(3);
  RunOutOfMoves();
  Tap("PreFailed", "GiveUp");
  RunFor(0.5);
  ASSERT_TRUE(Shown("MenuFailed"));
  EXPECT_EQ(Text("MenuFailed", "Level"), "Level 3");
  Tap("MenuFailed", "Replay");
  EXPECT_FALSE(Shown("MenuFailed"));
  EXPECT_TRUE(Shown("MenuPlay"));
  // Replay must keep level 3 as the open level, not move on or fall back to the first.
  EXPECT_EQ(InitScript::profile().openLevel, 3);
  EXPECT_FLOAT_EQ(E().time.timeScale(), 1);

  Window("MenuPlay")->SetActive(false);
  // The failed window is opened again by hand, because Replay closed it and its other button is
  // still to be tried.
  Window("MenuFailed")->SetActive(true);
  RunFor(0.5);
  Tap("MenuFailed", "BackToMap");
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  EXPECT_FALSE(Shown("MenuFailed"));
  EXPECT_TRUE(LM().LevelsMap->activeSelf());
}

TEST_F(LevelWindowsTest, LeavingAFailedLevelCountsItsEndOnce) {
  StartLevel(1);
  int losses = 0;
  LevelManager::OnLose.Add([&losses] { ++losses; });
  RunOutOfMoves();
  Tap("PreFailed", "GiveUp");
  RunFor(0.5);
  // Read after the level has ended, so the loss itself is already counted and any change would
  // come from leaving.
  const int ads = LM().adCounter;
  Tap("MenuFailed", "Home");
  EXPECT_EQ(LM().gameStatus(), GameState::Map);
  // Leaving goes through no second GameOver: one listener call for the loss, none for the way
  // home.
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(LM().adCounter, ads);
}

TEST_F(LevelWindowsTest, TheMapButtonBeforeTheEndLosesTheLevelAndAsksForAnAd) {
  StartLevel(1);
  Window("MenuPause")->SetActive(true);
  RunFor(0.5);
  // The cast relies on the tests running with the offline ads, which keep a list of what was
  // shown.
  auto& ads = static_cast<OfflineVideoAds&>(*Services::Get().ads);
  const size_t shown = ads.shown.size();
  Window("MenuPause")->GetComponent<AnimationManager>()->BackToMap();
  // From an unfinished level BackToMap first ends it as lost. From the failed window the same
  // action leads to the map.
  EXPECT_EQ(LM().gameStatus(), GameState::GameOver);
  EXPECT_EQ(ads.shown.size(), shown + 1);
}

// ---- whole levels ------------------------------------------------------------------------

TEST_F(LevelWindowsTest, AWonLevelEndsInTheLevelCompleteWindowWithItsScore) {
  // Three moves, three colours and a goal of 10 points make a win easy for the bot.
  PutLevel(7,
           "MODE 0\nSIZE 5/5\nLIMIT 0/3\nCOLOR LIMIT 3\nSTARS 10/20/30\nCOLLECT SCORE 10\n"
           "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n");
  StartLevel(7);
  const BotResult result = PlayWithBot(E(), 120);
  ASSERT_TRUE(result.won);
  EXPECT_TRUE(Shown("MenuComplete"));
  // Gives the score time to count up, so the label holds the final value and not a step on the
  // way.
  RunFor(2);
  EXPECT_EQ(Text("MenuComplete", "Image/menuCompleteScoreText"), std::to_string(LevelManager::Score));
  EXPECT_TRUE(Part("MenuComplete", "Image/Star1")->activeSelf());
}

TEST_F(LevelWindowsTest, ATimeLevelThatRunsOutOffersSecondsThenFails) {
  // A limit of kind 1 is time, here 3 seconds. Nobody plays and the goal is 100000, so the level
  // must run out.
  PutLevel(8,
           "MODE 0\nSIZE 5/5\nLIMIT 1/3\nCOLOR LIMIT 5\nSTARS 100000/200000/300000\nCOLLECT SCORE 100000\n"
           "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n");
  StartLevel(8);
  // Up to 600 frames for the 3 seconds to pass and the offer to open, ending early once it is
  // seen.
  for (int i = 0; i < 60 * 10 && !Shown("PreFailed"); ++i) RunFrames(1);
  ASSERT_EQ(LM().gameStatus(), GameState::PreFailed);
  RunFor(0.6);
  EXPECT_EQ(Text("PreFailed", "Title"), "Out of time!");
  // The offer follows the kind of limit: seconds here, where a level with moves offers "+5 moves".
  EXPECT_EQ(Text("PreFailed", "Offer"), "+30 seconds");
  Tap("PreFailed", "GiveUp");
  RunFor(0.5);
  EXPECT_EQ(LM().gameStatus(), GameState::GameOver);
  EXPECT_TRUE(Shown("MenuFailed"));
  EXPECT_FALSE(Shown("PreFailed"));
}
