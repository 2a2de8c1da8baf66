// The help pages: paged with Back and Next, clamped at both ends, opened by the information button.
#include "game/scenes.h"
#include "meta/help_pages.h"
#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "platform/game_object.h"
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
