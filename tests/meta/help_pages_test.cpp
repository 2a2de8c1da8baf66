// The help pages: paged with Back and Next, clamped at both ends, opened by the information button.
#include "game/level_manager.h"
#include "game/scenes.h"
#include "meta/help_pages.h"
#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "support/test_support.h"

class HelpPagesTest : public GameTest {};

TEST_F(HelpPagesTest, TheInformationButtonOpensPagesThatStopAtBothEnds) {
  LoadGame();
  ASSERT_NE(InitScript::Instance, nullptr);
  engine::GameObject* window = InitScript::Instance->tutorial.get();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->activeSelf());
  // The information button of another window.
  ASSERT_TRUE(InitScript::Instance->boostInfo);
  InitScript::Instance->boostInfo->SendMessage("Info");
  EXPECT_TRUE(window->activeSelf());

  Tutorial* pages = window->GetComponent<Tutorial>();
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->sprites.size(), 3u);
  const auto shows = [&](const char* sprite) {
    EXPECT_EQ(pages->image->sprite, sprite);
    EXPECT_EQ(pages->image->size, pages->sprites[static_cast<size_t>(pages->i)].size);
  };
  pages->Back();
  EXPECT_EQ(pages->i, 0);
  shows("help_1");
  for (int k = 0; k < 4; ++k) pages->Next();
  EXPECT_EQ(pages->i, 2);
  shows("help_3");
  pages->Back();
  shows("help_2");
  // The page is kept when the window opens again.
  window->SetActive(false);
  window->SetActive(true);
  EXPECT_EQ(pages->i, 1);
}

TEST_F(HelpPagesTest, ThePauseWindowsInfoOpensThePagesOverTheStillPausedLevel) {
  LoadGame();
  InitScript* profile = InitScript::Instance;
  engine::GameObject* pause = profile->pauseMenuObject.get();
  engine::GameObject* window = profile->tutorial.get();
  ASSERT_TRUE(pause && window);
  LM().SetGameStatus(GameState::Playing);
  pause->SetActive(true);
  RunFor(1);
  ASSERT_EQ(LM().gameStatus(), GameState::Pause);
  // Tapped where it is drawn, as a finger would.
  auto* info = pause->transform().Find("Info")->GetComponent<engine::Button>();
  const engine::Rect r = info->ScreenRect(E().screenSize());
  E().input.QueuePointerDown({r.x + r.w / 2, r.y + r.h / 2});
  E().input.QueuePointerUp({r.x + r.w / 2, r.y + r.h / 2});
  RunFor(1);
  EXPECT_TRUE(window->activeSelf());
  EXPECT_TRUE(pause->activeSelf()) << "the pause window waits beneath the pages";
  EXPECT_EQ(LM().gameStatus(), GameState::Pause);
  // With game time stopped the pages still open to their full size.
  EXPECT_FLOAT_EQ(window->transform().localScale.x, 1);
  window->SendMessage("CloseMenu");
  EXPECT_FALSE(window->activeSelf());
  pause->SendMessage("Play");
  EXPECT_EQ(LM().gameStatus(), GameState::Playing);
}
