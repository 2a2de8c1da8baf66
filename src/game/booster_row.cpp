#include "game/booster_row.h"

#include "game/level_manager.h"
#include "meta/windows/boost_button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "rules/boost_icon.h"

namespace {

// Where the row sits on the in-game canvas (720 × 1280 reference units, origin at the
// centre): under the board, clear of the screen's bottom edge on every phone shape.
constexpr engine::Vector2 kRowCentre = {0, -500};
constexpr float kButton = 92;
constexpr float kSpacing = 106;  // five slots fit the 548 units a 9:21 screen shows across

}  // namespace

void BuildBoosterRow(engine::Engine& e, engine::GameObject* inGameCanvas, LevelManager& controller) {
  auto* row = e.CreateObject("Boosters", inGameCanvas);
  row->transform().localPosition = {kRowCentre.x, kRowCentre.y, 0};
  auto slot = [](int i) { return engine::Vector2{kSpacing * static_cast<float>(i - 2), 0}; };
  // Extra moves and extra time share the first slot: a level shows only the one of its limit.
  controller.InGameBoosts = {
      BuildBoostButton(e, row, BoostType::ExtraMoves, slot(0), kButton),
      BuildBoostButton(e, row, BoostType::ExtraTime, slot(0), kButton),
      BuildBoostButton(e, row, BoostType::Bomb, slot(1), kButton),
      BuildBoostButton(e, row, BoostType::Hand, slot(2), kButton),
      BuildBoostButton(e, row, BoostType::Random_color, slot(3), kButton),
      BuildBoostButton(e, row, BoostType::Lolli_Pop, slot(4), kButton),
  };
}
