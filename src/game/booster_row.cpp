#include "game/booster_row.h"

#include <cmath>
#include <string>

#include "game/level_manager.h"
#include "meta/windows/boost_button.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "rules/boost_icon.h"

namespace {

// Where the row sits on the in-game canvas (720 × 1280 reference units, origin at the
// centre): under the board, clear of the screen's bottom edge on every phone shape.
constexpr engine::Vector2 kRowCentre = {0, -500};
constexpr float kButton = 92;
constexpr float kSpacing = 106;  // five slots, well inside the safe area's 720 units across
constexpr engine::Color kGlow = {1.0f, 0.78f, 0.12f, 1};

}  // namespace

const char* ArmedBoostCue(BoostType type) {
  switch (type) {
    case BoostType::Hand: return "Swap any two pieces";
    case BoostType::Bomb:
    case BoostType::Random_color:
    case BoostType::Lolli_Pop: return "Tap a piece";
    default: return "";
  }
}

void ArmedBoostLook::LateUpdate() {
  const LevelManager* lm = LevelManager::THIS;
  // With none armed the level answers with a placeholder of no type.
  const BoostIcon* armed = lm && lm->ActivatedBoostType() != BoostType::None ? lm->ActivatedBoost() : nullptr;
  engine::GameObject* glow = ring.get();
  if (glow) {
    engine::GameObject* holder = armed ? armed->gameObject() : nullptr;
    if (holder) glow->transform().localPosition = holder->transform().localPosition;  // a button of this row
    if (glow->activeSelf() != (holder != nullptr)) glow->SetActive(holder != nullptr);
    if (holder) {
      // A slow pulse, so the eye finds the armed booster.
      const float t = static_cast<float>(gameObject()->engine().time.time());
      const float s = 1 + 0.06f * std::sin(t * 5.0f);
      glow->transform().localScale = {s, s, 1};
    }
  }
  if (engine::TextLabel* label = cue.get()) {
    const std::string text = armed ? ArmedBoostCue(armed->type) : "";
    if (label->text != text) label->text = text;
    engine::GameObject* plate = label->gameObject()->parent();
    if (plate && plate->activeSelf() != !text.empty()) plate->SetActive(!text.empty());
  }
}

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

  // The armed booster's glowing ring (moved onto whichever is armed, drawn over it) and, over the row,
  // what the player is to do next.
  auto* ring = e.CreateObject("ArmedRing", row, false);
  auto* ringImage = ring->AddComponent<engine::Image>();
  ringImage->sprite = "fx_boost_ring";
  ringImage->size = {kButton * 1.35f, kButton * 1.35f};
  ringImage->color = kGlow;
  ringImage->raycastTarget = false;

  auto* plate = e.CreateObject("ArmedCue", row, false);
  plate->transform().localPosition = {0, 88, 0};
  auto* back = plate->AddComponent<engine::Image>();
  back->size = {360, 50};
  back->color = {0.10f, 0.06f, 0.22f, 0.85f};
  back->raycastTarget = false;
  auto* text = e.CreateObject("Text", plate);
  auto* label = text->AddComponent<engine::TextLabel>();
  label->size = {340, 44};
  label->fontSize = 30;
  label->color = kGlow;
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1};

  auto* look = row->AddComponent<ArmedBoostLook>();
  look->ring = ring;
  look->cue = label;
}
