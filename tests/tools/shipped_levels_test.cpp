// The shipped map's level files (assets/Levels), read as the game reads them:
// one for every level of the map, each complete on its own, playable, shaped,
// different from every other, and the first ones teaching one idea each.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "support/test_support.h"

namespace {

constexpr int kMapLevels = 200;  // the map's maxLevels

struct Level {
  int target, limitType, limit, colours, star1, star2, star3, targetScore, cols, rows;
  std::array<int, 2> counts, kinds;
  std::vector<int> cells;  // block digit × 10 + obstacle digit, row-major
  bool operator==(const Level&) const = default;
  int at(int c, int r) const { return cells[static_cast<size_t>(r * cols + c)]; }
};

class ShippedLevelsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    E().resources.MapFolder("Levels", std::string(PLUMTUCK_ASSETS_DIR) + "/Levels");
  }
  /// Level n loaded into a new controller as a game would prepare it, after `before` was loaded.
  std::optional<Level> Load(int n, const std::string& before = "") {
    LevelManager* lm = E().CreateObject("LevelManager")->AddComponent<LevelManager>();
    if (!before.empty() && !lm->ProcessGameDataFromString(before)) return std::nullopt;
    lm->ResetGoalSlots();
    if (!lm->LoadDataFromLocal(n)) {
      ADD_FAILURE() << "level " << n << ": line " << lm->lastLoadError.line << ": " << lm->lastLoadError.reason;
      return std::nullopt;
    }
    const bool ingredients = lm->target == Target::INGREDIENT;
    Level l{static_cast<int>(lm->target), static_cast<int>(lm->limitType), lm->Limit, lm->colorLimit, lm->star1,
            lm->star2, lm->star3, lm->targetScore, lm->maxCols, lm->maxRows, lm->ingrCountTarget, {}, {}};
    for (size_t j = 0; j < 2; ++j)
      l.kinds[j] = ingredients ? static_cast<int>(lm->ingrTarget[j]) : static_cast<int>(lm->collectItems[j]);
    if (lm->target != Target::SCORE) l.targetScore = 0;  // read by the score goal alone
    for (const SquareBlocks& r : lm->levelSquaresFile)
      l.cells.push_back(static_cast<int>(r.block) * 10 + static_cast<int>(r.obstacle));
    return l;
  }
  std::vector<Level> LoadAll() {
    std::vector<Level> all;
    for (int n = 1; n <= kMapLevels; ++n)
      if (auto l = Load(n)) all.push_back(*l);
    return all;
  }
};

// An obstacle stands only on a plain or layered cell (block digit 1, 2 or 5).
int Obstacle(int code) {
  const int block = code / 10;
  return block == 1 || block == 2 || block == 5 ? code % 10 : 0;
}

bool HoldsPiece(int code) {
  const int o = Obstacle(code);
  return code / 10 != 0 && o != 4 && o != 6 && o != 7;
}

bool HasLineOfThree(const Level& l) {
  auto ok = [&](int c, int r) { return c < l.cols && r < l.rows && HoldsPiece(l.at(c, r)); };
  for (int r = 0; r < l.rows; ++r)
    for (int c = 0; c < l.cols; ++c)
      if (ok(c, r) && ((ok(c + 1, r) && ok(c + 2, r)) || (ok(c, r + 1) && ok(c, r + 2)))) return true;
  return false;
}

}  // namespace

// Every level the map can open has a file that sets everything it needs: read
// after a file that set every value to something odd, it loads the same.
TEST_F(ShippedLevelsTest, EveryLevelOfTheMapLoadsTheSameAfterAnyOther) {
  const std::string odd =
      "MODE 2\nSIZE 3/2\nLIMIT 1/3\nCOLOR LIMIT 3\nSTARS 7/8/9\nCOLLECT COUNT 9/9\nCOLLECT ITEMS 2/2\n"
      "MODE 1\nCOLLECT ITEMS 3/3\nCOLLECT SCORE 5\n99 99 99\n99 99 99";
  for (int n = 1; n <= kMapLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const auto fresh = Load(n);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(Load(n, odd), fresh) << "the level leans on a value the level before left";
  }
  EXPECT_FALSE(E().resources.LoadText("Levels/" + std::to_string(kMapLevels + 1))) << "levels beyond the map";
}

// What a level needs to be played: the game has no handling for files without it.
TEST_F(ShippedLevelsTest, EveryLevelCanBePlayedToItsGoal) {
  const std::vector<Level> all = LoadAll();
  ASSERT_EQ(all.size(), static_cast<size_t>(kMapLevels));
  for (size_t i = 0; i < all.size(); ++i) {
    const Level& l = all[i];
    SCOPED_TRACE("level " + std::to_string(i + 1));
    EXPECT_GE(l.colours, 3);
    EXPECT_LE(l.colours, 6);
    EXPECT_TRUE(l.limitType == 0 || l.limitType == 1);
    EXPECT_GE(l.limit, 1);
    EXPECT_GT(l.star1, 0);
    EXPECT_LT(l.star1, l.star2);
    EXPECT_LT(l.star2, l.star3);
    EXPECT_LE(l.cols, 9);
    EXPECT_LE(l.rows, 10);
    EXPECT_TRUE(HasLineOfThree(l)) << "no straight line of three cells for pieces";
    int layers = 0;
    for (int code : l.cells) layers += code / 10 == 2 ? 1 : code / 10 == 5 ? 2 : 0;
    // Elsewhere the goal panel would show the layers as the goal.
    EXPECT_EQ(layers > 0, l.target == 3) << "block layers belong to block levels";
    switch (l.target) {
      case 0: EXPECT_GE(l.targetScore, l.star1); break;
      case 1:
      case 2:
        EXPECT_GT(l.counts[0], 0);
        for (size_t j = 0; j < 2; ++j) {
          if (l.counts[j] == 0) continue;
          if (l.target == 1) {
            EXPECT_GE(l.kinds[j], 1);
            EXPECT_LE(l.kinds[j], l.colours) << "a colour the level has";
          } else {
            EXPECT_EQ(l.kinds[j], static_cast<int>(j) + 1) << "slot " << j << " spawns only its own ingredient";
          }
        }
        break;
      case 3: EXPECT_GT(layers, 0); break;
      default: ADD_FAILURE() << "goal " << l.target;
    }
  }
}

// Boards are drawn, not noise: each reads the same mirrored left to right, and
// no two levels share one.
TEST_F(ShippedLevelsTest, BoardsAreMirroredAndAllDifferent) {
  std::map<std::vector<int>, int> seen;
  const std::vector<Level> all = LoadAll();
  for (size_t i = 0; i < all.size(); ++i) {
    const Level& l = all[i];
    const int n = static_cast<int>(i) + 1;
    for (int r = 0; r < l.rows; ++r)
      for (int c = 0; c < l.cols / 2; ++c)
        EXPECT_EQ(l.at(c, r), l.at(l.cols - 1 - c, r)) << "level " << n << " is not mirrored at " << c << "," << r;
    std::vector<int> board = l.cells;
    board.push_back(l.cols);
    const auto [it, fresh] = seen.emplace(board, n);
    EXPECT_TRUE(fresh) << "levels " << it->second << " and " << n << " have the same board";
  }
}

// The first levels bring one idea each, in the order a player meets them.
TEST_F(ShippedLevelsTest, TheFirstLevelsTeachOneIdeaEach) {
  auto ideas = [](const Level& l) {
    std::set<std::string> s;
    const std::vector<std::string> goals = {"score", "collecting", "ingredients", "layers"};
    s.insert(l.target >= 0 && l.target < 4 ? goals[static_cast<size_t>(l.target)] : "an unknown goal");
    for (int code : l.cells) {
      if (code / 10 == 2 || code / 10 == 5) s.insert("layers");
      if (code / 10 == 5) s.insert("double layers");
      if (Obstacle(code) == 3) s.insert("wires");
      if (Obstacle(code) == 4) s.insert("solid blocks");
      if (Obstacle(code) == 6) s.insert("undestroyable blocks");
      if (Obstacle(code) == 7) s.insert("thriving blocks");
    }
    if (l.limitType == 1) s.insert("time");
    if (l.counts[0] > 0 && l.counts[1] > 0) s.insert("two goals");
    return s;
  };
  const std::vector<std::string> order = {"score", "collecting", "layers", "ingredients", "wires", "solid blocks",
                                          "thriving blocks", "time", "two goals"};
  std::set<std::string> met;
  for (size_t i = 0; i < order.size(); ++i) {
    const auto l = Load(static_cast<int>(i) + 1);
    ASSERT_TRUE(l);
    std::set<std::string> fresh;
    for (const std::string& idea : ideas(*l))
      if (!met.count(idea)) fresh.insert(idea);
    EXPECT_EQ(fresh, std::set<std::string>{order[i]}) << "level " << i + 1;
    met.insert(fresh.begin(), fresh.end());
  }
}
