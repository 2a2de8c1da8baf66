#include "debug_hud.h"

#include <string>

#include "board/game_state.h"
#include "game/level_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

constexpr engine::Vector2 kLabelSize = {560, 44};  // canvas units
constexpr float kMargin = 12;

}  // namespace

void DebugHud::LateUpdate() {
  if (!label) return;
  // Only over a level: the start screen and the map show nothing of it.
  const LevelManager* lm = LevelManager::THIS;
  const bool onBoard = lm && lm->gameStatus() != GameState::Map;
  label->text = onBoard ? "Score " + std::to_string(LevelManager::Score) + "  Limit " + std::to_string(lm->Limit) +
                              "  State " + GameStateName(lm->gameStatus())
                        : std::string();
  // In the screen's top left corner, whatever its shape.
  const auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  const engine::Vector2 screen = gameObject()->engine().screenSize();
  if (!canvas || screen.y <= 0) return;
  const engine::Rect shown = canvas->VisibleRect(screen);
  label->transform().localPosition = {shown.x + kMargin + kLabelSize.x / 2, shown.y + shown.h - kMargin - kLabelSize.y / 2, 0};
}

engine::GameObject* AddDebugHud(engine::Engine& e) {
  auto* root = e.CreateObject("DebugHud");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 1000;
  canvas->receivesInput = false;  // never in the way of the board or the windows
  auto* text = e.CreateObject("Label", root)->AddComponent<engine::TextLabel>();
  text->size = kLabelSize;
  text->fontSize = 26;
  text->color = {1, 1, 1, 1};
  text->outlineColor = {0.05f, 0.05f, 0.12f, 0.9f};
  root->AddComponent<DebugHud>()->label = text;
  e.DontDestroyOnLoad(root);
  return root;
}
