// The goal of the pre-play banner (icons, counts, the merge of two slots that ask
// for the same thing, one icon centred and two side by side) and the limit's
// picture on the continue offer.
#include <cmath>
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/windows/boost_shop.h"
#include "platform/ui.h"
#include "support/test_support.h"

namespace {

const char* const kPlainRows =
    "10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";

std::string LevelText(const std::string& head, const char* rows = kPlainRows) {
  return head + "SIZE 5/5\nCOLOR LIMIT 5\nSTARS 100/200/300\n" + rows;
}

}  // namespace

class LevelBannerGoalsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadGame();
  }
  engine::GameObject* Window(const std::string& name) {
    for (auto* child : InitScript::Instance->menuCanvas->children())
      if (child->name == name) return child;
    return nullptr;
  }
  engine::GameObject* Part(const std::string& path) { return Window("PrePlay")->transform().Find(path); }
  /// The banner of level `n` with the file `text`, as Play on the level-start window opens it.
  void ShowBanner(int n, const std::string& text) {
    PutLevel(n, text);
    E().settings().SetInt(StoredKeys::OpenLevel, n);
    ASSERT_TRUE(LM().LoadLevel());
    LM().SetGameStatus(GameState::PrepareGame);
    RunFrames(2);
    ASSERT_TRUE(Window("PrePlay")->activeInHierarchy());
  }
  bool Shown(const std::string& path) {
    auto* o = Part(path);
    return o && o->activeInHierarchy();
  }
  std::string Sprite(const std::string& path) { return Part(path)->GetComponent<engine::Image>()->sprite; }
  std::string Count(const std::string& path) {
    return Part(path + "/Count")->GetComponent<engine::TextLabel>()->text;
  }
  /// Where the part stands across from the banner's centre, in the banner's units.
  float X(const std::string& path) {
    float x = 0;
    for (engine::GameObject* o = Part(path); o && o != Window("PrePlay"); o = o->parent())
      x += o->transform().localPosition.x;
    return x;
  }
  float Width(const std::string& path) { return Part(path)->GetComponent<engine::Image>()->size.x; }
  /// The shown goal icons do not overlap: their pictures and their counts stay apart.
  void ExpectApart(const std::vector<std::string>& icons) {
    for (size_t a = 0; a < icons.size(); ++a)
      for (size_t b = a + 1; b < icons.size(); ++b)
        EXPECT_GE(std::abs(X(icons[a]) - X(icons[b])), (Width(icons[a]) + Width(icons[b])) / 2)
            << icons[a] << " overlaps " << icons[b];
  }
};

TEST_F(LevelBannerGoalsTest, TwoKindsOfPieceStandSideBySideWithTheirCounts) {
  ShowBanner(7, LevelText("MODE 1\nLIMIT 0/20\nCOLLECT COUNT 20/15\nCOLLECT ITEMS 2/4\n"));
  EXPECT_TRUE(Shown("Targets/Ingr"));
  EXPECT_FALSE(Shown("Targets/Blocks"));
  EXPECT_FALSE(Shown("Targets/ScoreTarget"));
  ASSERT_TRUE(Shown("Targets/Ingr/Ingr1") && Shown("Targets/Ingr/Ingr2"));
  // Colour values 2 and 4 are piece colours 1 and 3.
  EXPECT_EQ(Sprite("Targets/Ingr/Ingr1"), "item_1");
  EXPECT_EQ(Sprite("Targets/Ingr/Ingr2"), "item_3");
  EXPECT_EQ(Count("Targets/Ingr/Ingr1"), "20");
  EXPECT_EQ(Count("Targets/Ingr/Ingr2"), "15");
  EXPECT_LT(X("Targets/Ingr/Ingr1"), X("Targets/Ingr/Ingr2"));
  EXPECT_NEAR(X("Targets/Ingr/Ingr1") + X("Targets/Ingr/Ingr2"), 0, 0.01) << "the pair is centred";
  ExpectApart({"Targets/Ingr/Ingr1", "Targets/Ingr/Ingr2"});
}

TEST_F(LevelBannerGoalsTest, TwoSlotsOfOneColourMergeOnceIntoOneCentredIcon) {
  ShowBanner(7, LevelText("MODE 1\nLIMIT 0/20\nCOLLECT COUNT 5/7\nCOLLECT ITEMS 3/3\n"));
  EXPECT_TRUE(Shown("Targets/Ingr/Ingr1"));
  EXPECT_FALSE(Shown("Targets/Ingr/Ingr2"));
  EXPECT_NEAR(X("Targets/Ingr/Ingr1"), 0, 0.01);
  EXPECT_EQ(Sprite("Targets/Ingr/Ingr1"), "item_2");
  EXPECT_EQ(Count("Targets/Ingr/Ingr1"), "12");
  EXPECT_EQ(LM().ingrCountTarget[0], 12);
  EXPECT_EQ(LM().ingrCountTarget[1], 0);
  // The goal panel, set up when the board is built, finds the slots merged already.
  for (int i = 0; i < 600 && LM().gameStatus() != GameState::Playing; ++i) RunFrames(1);
  ASSERT_EQ(LM().gameStatus(), GameState::Playing);
  EXPECT_EQ(LM().ingrCountTarget[0], 12);
  EXPECT_EQ(LM().ingrCountTarget[1], 0);
}

TEST_F(LevelBannerGoalsTest, TheGoalGroupFollowsTheLevel) {
  struct Case {
    const char* what;
    std::string level;
    const char* group;       // the one group shown
    const char* icon;        // its centred icon
    const char* sprite;
    const char* count;       // the count shown with it
  };
  const char* blockRows = "10 20 10 20 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
  const Case cases[] = {
      {"only the second ingredient", LevelText("MODE 2\nLIMIT 0/20\nCOLLECT COUNT 0/2\nCOLLECT ITEMS 0/2\n"),
       "Targets/Ingr", "Targets/Ingr/Ingr2", "ingredient_2", "2"},
      {"only the first colour", LevelText("MODE 1\nLIMIT 0/20\nCOLLECT COUNT 9/0\nCOLLECT ITEMS 5/0\n"),
       "Targets/Ingr", "Targets/Ingr/Ingr1", "item_4", "9"},
      {"blocks", LevelText("MODE 3\nLIMIT 0/20\n", blockRows), "Targets/Blocks", "Targets/Blocks/Block", "block",
       "2"},
      {"a score", LevelText("MODE 0\nLIMIT 0/20\nCOLLECT SCORE 1500\n"), "Targets/ScoreTarget", nullptr, nullptr,
       "1500"},
      {"a score on a board with block layers", LevelText("MODE 0\nLIMIT 0/20\nCOLLECT SCORE 1500\n", blockRows),
       "Targets/ScoreTarget", nullptr, nullptr, "1500"},
  };
  int n = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LM().SetGameStatus(GameState::Map);
    Window("PrePlay")->SetActive(false);
    ShowBanner(n++, c.level);
    for (const char* group : {"Targets/Ingr", "Targets/Blocks", "Targets/ScoreTarget"})
      EXPECT_EQ(Shown(group), std::string(group) == c.group) << group;
    if (c.icon) {
      EXPECT_NEAR(X(c.icon), 0, 0.01);
      EXPECT_EQ(Sprite(c.icon), c.sprite);
    }
    // The blocks' count stands under the group's icon, the others' under their own.
    const std::string counted = std::string(c.group) == "Targets/Ingr" ? c.icon : c.group;
    EXPECT_EQ(Count(counted), c.count);
    // The goal is said once: the line under the icons does not repeat their number.
    const std::string line = Part("TargetDescription1")->GetComponent<engine::TextLabel>()->text;
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find(c.count), std::string::npos) << line;
    if (c.icon && std::string(c.group) == "Targets/Ingr") {
      EXPECT_EQ(Shown("Targets/Ingr/Ingr1") + Shown("Targets/Ingr/Ingr2"), 1);
    }
  }
}

// The goal panel over the board agrees with the banner: a score level's block layers are not its goal.
TEST_F(LevelBannerGoalsTest, TheGoalPanelOfAScoreLevelWithBlocksShowsTheScore) {
  const char* blockRows = "10 20 10 50 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
  ShowBanner(7, LevelText("MODE 0\nLIMIT 0/20\nCOLLECT SCORE 1500\n", blockRows));
  for (int i = 0; i < 600 && LM().gameStatus() != GameState::Playing; ++i) RunFrames(1);
  ASSERT_EQ(LM().gameStatus(), GameState::Playing);
  ASSERT_GT(LM().TargetBlocks, 0);
  EXPECT_TRUE(LM().scoreTargetObject->activeInHierarchy());
  EXPECT_FALSE(LM().blocksObject->activeInHierarchy());
  EXPECT_TRUE(LM().scoreTargetObject->transform().Find("Star")->activeInHierarchy()) << "the score has its sign";
}

// Before a level the player sees its pieces with their counts, as the banner shows them,
// and what each booster of the row costs in the booster shop.
TEST_F(LevelBannerGoalsTest, TheLevelStartWindowShowsThePiecesToCollectAndTheBoostersPrices) {
  PutLevel(7, LevelText("MODE 1\nLIMIT 0/20\nCOLLECT COUNT 20/15\nCOLLECT ITEMS 2/4\n"));
  E().settings().SetInt(StoredKeys::OpenLevel, 7);
  ASSERT_TRUE(LM().LoadLevel());
  engine::GameObject* menu = Window("MenuPlay");
  menu->SetActive(true);
  RunFrames(1);
  auto part = [menu](const std::string& path) { return menu->transform().Find(path); };
  auto text = [&](const std::string& path) {
    auto* label = part(path) ? part(path)->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text : "<no label " + path + ">";
  };
  ASSERT_TRUE(part("Targets/Ingr/Ingr1") && part("Targets/Ingr/Ingr2")) << "the goal's pieces";
  ASSERT_TRUE(part("Targets/Ingr/Ingr1")->activeInHierarchy() && part("Targets/Ingr/Ingr2")->activeInHierarchy());
  EXPECT_EQ(part("Targets/Ingr/Ingr1")->GetComponent<engine::Image>()->sprite, "item_1");
  EXPECT_EQ(part("Targets/Ingr/Ingr2")->GetComponent<engine::Image>()->sprite, "item_3");
  EXPECT_EQ(text("Targets/Ingr/Ingr1/Count"), "20");
  EXPECT_EQ(text("Targets/Ingr/Ingr2/Count"), "15");
  EXPECT_FALSE(part("Targets/ScoreTarget")->activeInHierarchy());

  const engine::GameObject* shop = InitScript::Instance->boostShop.get();
  const auto& products = shop->GetComponent<BoostShop>()->boostProducts;
  for (BoostType type : {BoostType::Packages, BoostType::Stripes, BoostType::Colorful_bomb}) {
    const std::string name = BoostTypeName(type);
    EXPECT_FALSE(text("Boosts/" + name + "Name").empty()) << name;
    EXPECT_EQ(text("Boosts/" + name + "Price"), std::to_string(products[static_cast<size_t>(type)].GemPrices[0])) << name;
  }
}

TEST_F(LevelBannerGoalsTest, BlocksBesidePiecesToCollectDoNotOverlap) {
  const char* blockRows = "10 20 10 20 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n10 10 10 10 10\n";
  ShowBanner(7, LevelText("MODE 1\nLIMIT 0/20\nCOLLECT COUNT 20/15\nCOLLECT ITEMS 2/4\n", blockRows));
  ASSERT_TRUE(Shown("Targets/Blocks") && Shown("Targets/Ingr"));
  EXPECT_EQ(Count("Targets/Blocks"), "2");
  ExpectApart({"Targets/Blocks/Block", "Targets/Ingr/Ingr1", "Targets/Ingr/Ingr2"});
  // The row stays on the banner's panel.
  for (const char* icon : {"Targets/Blocks/Block", "Targets/Ingr/Ingr1", "Targets/Ingr/Ingr2"})
    EXPECT_LE(std::abs(X(icon)) + Width(icon) / 2, 250) << icon;

  // The next level has a single colour: its icon and the blocks are apart as well.
  LM().SetGameStatus(GameState::Map);
  Window("PrePlay")->SetActive(false);
  ShowBanner(8, LevelText("MODE 1\nLIMIT 0/20\nCOLLECT COUNT 4/0\nCOLLECT ITEMS 1/0\n", blockRows));
  ASSERT_TRUE(Shown("Targets/Blocks") && Shown("Targets/Ingr/Ingr1") && !Shown("Targets/Ingr/Ingr2"));
  ExpectApart({"Targets/Blocks/Block", "Targets/Ingr/Ingr1"});
  EXPECT_NEAR(X("Targets/Blocks/Block") + X("Targets/Ingr/Ingr1"), 0, 0.01) << "the pair is centred";
}

TEST_F(LevelBannerGoalsTest, TheContinueOfferShowsThePictureOfTheLevelsLimitAndItsPrice) {
  struct Case {
    const char* limit;
    const char* picture;
    bool inApps;
  };
  LM().FailedCost = 7;
  for (const Case& c : {Case{"LIMIT 0/20\n", "boost_ExtraMoves", true}, Case{"LIMIT 1/60\n", "boost_ExtraTime", true},
                        Case{"LIMIT 1/60\n", "boost_ExtraTime", false}}) {
    SCOPED_TRACE(std::string(c.limit) + (c.inApps ? "with purchases" : "without purchases"));
    LM().enableInApps = c.inApps;
    PutLevel(9, LevelText(std::string("MODE 0\n") + c.limit + "COLLECT SCORE 1500\n"));
    E().settings().SetInt(StoredKeys::OpenLevel, 9);
    ASSERT_TRUE(LM().LoadLevel());
    engine::GameObject* offer = Window("PreFailed");
    offer->SetActive(false);
    offer->SetActive(true);
    EXPECT_EQ(offer->transform().Find("Icon")->GetComponent<engine::Image>()->sprite, c.picture);
    EXPECT_EQ(offer->transform().Find("Buy")->activeSelf(), c.inApps);
    // The price stays written on the hidden button too.
    EXPECT_EQ(offer->transform().Find("Buy/Price")->GetComponent<engine::TextLabel>()->text, "7");
    offer->SetActive(false);
  }
}
