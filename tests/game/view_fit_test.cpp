// The views laid out for the screen: every shipped board whole in the room between
// the level's top panel and its booster row, with a margin, on every phone and tablet
// shape; and a resize during play or on the map laying the screen out again.
#include <algorithm>
#include <string>
#include <vector>

#include "board/square.h"
#include "game/level_manager.h"
#include "game/view_fit.h"
#include "meta/levels_map.h"
#include "platform/camera.h"
#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "support/test_support.h"

namespace {

const engine::Vector2 kScreens[] = {{360, 800}, {390, 844}, {412, 915}, {540, 960},
                                    {1080, 1920}, {540, 1260}, {768, 1024}};

std::string Named(engine::Vector2 s) {
  return std::to_string(static_cast<int>(s.x)) + "x" + std::to_string(static_cast<int>(s.y));
}

bool Within(const engine::GameObject* o, const engine::GameObject* ancestor) {
  for (const engine::GameObject* p = o; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

class ViewFitTest : public GameTest {
 protected:
  engine::GameObject* Canvas() { return LM().Level->transform().Find("Canvas"); }

  /// What the board may not reach, in screen pixels: the lowest edge of what shows on the
  /// level's top strip (centred above its lower edge), and the highest of the booster row.
  void Panels(float& panelBottom, float& rowTop) {
    const engine::Vector2 screen = E().screenSize();
    engine::GameObject* canvas = Canvas();
    engine::GameObject* row = canvas->transform().Find("Boosters");
    const float stripBottom = canvas->transform().Find("TopStrip")->GetComponent<engine::Image>()->ScreenRect(screen).y;
    panelBottom = screen.y, rowTop = 0;
    for (auto* ui : E().FindObjectsOfType<engine::UiElement>()) {
      if (!Within(ui->gameObject(), canvas) || !ui->isActiveAndEnabled()) continue;
      const engine::Rect r = ui->ScreenRect(screen);
      if (Within(ui->gameObject(), row)) rowTop = std::max(rowTop, r.y + r.h);
      else if (r.y + r.h / 2 >= stripBottom) panelBottom = std::min(panelBottom, r.y);
    }
  }

  /// The board's edges on the screen, from its cells once they stand where they slid to.
  engine::Rect BoardOnScreen() {
    const engine::Camera* cam = engine::Camera::main();
    float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
    for (const auto& sq : LM().squaresArray) {
      if (!sq) continue;
      const engine::Vector3 p = cam->WorldToScreenPoint(sq->gameObject()->transform().position());
      top = std::max(top, p.y), bottom = std::min(bottom, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
    }
    const float half = (LM().GetSquare(1, 0) ? cam->WorldToScreenPoint(LM().GetSquare(1, 0)->gameObject()->transform().position()).x -
                                                   cam->WorldToScreenPoint(LM().GetSquare(0, 0)->gameObject()->transform().position()).x
                                             : 0) / 2;
    return {left - half, bottom - half, right - left + 2 * half, top - bottom + 2 * half};
  }

  static engine::Rect OnScreen(engine::Rect world) {
    const engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 lo = cam->WorldToScreenPoint({world.x, world.y, 0});
    const engine::Vector3 hi = cam->WorldToScreenPoint({world.x + world.w, world.y + world.h, 0});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  std::string Faults() {
    std::string text;
    for (const engine::LayoutFault& f : engine::CheckLayout(E())) text += f.path + " " + f.what + "\n";
    return text;
  }
};

// Every shipped level at every size: its board (as it stands once slid in) inside the screen's
// sides and between the panels, each with a margin of a few pixels at least.
TEST_F(ViewFitTest, EveryShippedBoardFitsBetweenItsPanelsWithAMargin) {
  E().resources.MapFolder("Levels", std::string(PLUMTUCK_ASSETS_DIR) + "/Levels");
  LoadGame();
  int tallest = 0, widest = 0;
  for (int level = 1; level <= 200; ++level) {
    E().settings().SetInt("OpenLevel", level);
    LM().SetGameStatus(GameState::PrepareGame);
    RunFrames(1);
    ASSERT_EQ(LM().gameStatus(), GameState::PrepareGame) << "level " << level << " was not read";
    tallest = std::max(tallest, LM().maxRows), widest = std::max(widest, LM().maxCols);
    for (engine::Vector2 screen : kScreens) {
      SCOPED_TRACE("level " + std::to_string(level) + " on " + Named(screen));
      Backend().SetScreenSize(screen);
      RunFrames(1);  // the resize lays the board out again
      const engine::Rect b = OnScreen(BoardWorldRect(LM(), LM().maxCols, LM().maxRows));
      float panelBottom = 0, rowTop = 0;
      Panels(panelBottom, rowTop);
      const float margin = 4;
      EXPECT_GE(b.x, margin) << "the board touches the left side";
      EXPECT_LE(b.x + b.w, screen.x - margin) << "the board touches the right side";
      EXPECT_LE(b.y + b.h, panelBottom - margin) << "the board reaches under the top panel";
      EXPECT_GE(b.y, rowTop + margin) << "the board reaches under the booster row";
      if (HasFailure()) return;
    }
  }
  // The shipped map holds the extremes the fit is for.
  EXPECT_EQ(tallest, 10);
  EXPECT_EQ(widest, 9);
}

// A resize during play lays the level out again: the built board (its cells) stays whole
// between the panels, and nothing shown leaves the screen or is covered; so does the map.
TEST_F(ViewFitTest, AResizeLaysTheBoardAndTheMapOutAgain) {
  std::string rows;
  for (int r = 0; r < 10; ++r) rows += "10 10 10 10 10 10 10 10 10\n";
  PutLevel(6, "MODE 0\nSIZE 9/10\nLIMIT 0/20\nCOLOR LIMIT 5\nSTARS 100/200/300\nCOLLECT SCORE 500\n" + rows);
  Backend().SetScreenSize({540, 960});
  LoadGame();
  E().settings().SetInt("OpenLevel", 6);
  LM().SetGameStatus(GameState::PrepareGame);
  for (int i = 0; i < 900 && LM().gameStatus() != GameState::Playing; ++i) RunFrames(1);
  ASSERT_EQ(LM().gameStatus(), GameState::Playing);
  for (engine::Vector2 screen : {engine::Vector2{360, 800}, engine::Vector2{540, 1260}, engine::Vector2{768, 1024},
                                 engine::Vector2{1080, 1920}}) {
    SCOPED_TRACE("resized to " + Named(screen));
    Backend().SetScreenSize(screen);
    RunFrames(1);
    const engine::Rect cells = BoardOnScreen();
    const engine::Rect fitted = OnScreen(BoardWorldRect(LM(), 9, 10));
    float panelBottom = 0, rowTop = 0;
    Panels(panelBottom, rowTop);
    EXPECT_GE(cells.x, fitted.x - 0.5f) << "the cells stand outside the rectangle the board was fitted by";
    EXPECT_LE(cells.x + cells.w, fitted.x + fitted.w + 0.5f);
    EXPECT_LE(cells.y + cells.h, fitted.y + fitted.h + 0.5f);
    EXPECT_GE(cells.y, fitted.y - 0.5f);
    EXPECT_GT(cells.x, 0) << "the board is cropped at the left";
    EXPECT_LT(cells.x + cells.w, screen.x) << "the board is cropped at the right";
    EXPECT_LT(cells.y + cells.h, panelBottom) << "the board reaches under the top panel";
    EXPECT_GT(cells.y, rowTop) << "the board reaches under the booster row";
    EXPECT_EQ(Faults(), "");
  }

  LM().SetGameStatus(GameState::Map);
  RunFrames(2);
  for (engine::Vector2 screen : {engine::Vector2{540, 960}, engine::Vector2{540, 1260}, engine::Vector2{360, 800}}) {
    SCOPED_TRACE("the map resized to " + Named(screen));
    Backend().SetScreenSize(screen);
    RunFrames(2);
    EXPECT_EQ(Faults(), "");
  }
}

// A button under the map's lives bar or bottom buttons hides whole: its goal badge too, which
// shows a moment after the level's file is read, after the button was already hidden.
TEST_F(ViewFitTest, ALevelButtonUnderTheMapsControlsHidesWithItsGoalBadge) {
  std::string rows;
  for (int r = 0; r < 5; ++r) rows += "10 10 10 10 10\n";
  for (int n = 1; n <= 20; ++n)
    PutLevel(n, "MODE 0\nSIZE 5/5\nLIMIT 0/20\nCOLOR LIMIT 4\nSTARS 100/200/300\nCOLLECT SCORE 100\n" + rows);
  Backend().SetScreenSize({360, 800});
  LoadGame();
  RunFrames(30);
  int hidden = 0;
  for (MapLevel* level : E().FindObjectsOfType<MapLevel>()) {
    engine::Image* face = level->face.get();
    engine::GameObject* badge = level->gameObject()->transform().Find("TargetIcon");
    if (!face || !badge || face->enabled() || !level->gameObject()->activeInHierarchy()) continue;
    ++hidden;
    EXPECT_FALSE(badge->GetComponent<engine::Image>()->enabled()) << level->gameObject()->name;
  }
  EXPECT_GT(hidden, 0) << "no level button stands under the map's controls at 360 x 800";
}

}  // namespace
