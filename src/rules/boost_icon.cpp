// The booster buttons: their count, plus marker, check mark and lock, and the click.
#include "rules/boost_icon.h"

#include <charconv>
#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "rules/level_rules.h"

namespace {
// Static like BindLevel and Level, so all buttons share one level and a rebind redirects them
// together.
LevelLink boundLevel;
}  // namespace

void BoostIcon::BindLevel(LevelRules* level) { boundLevel = level ? LevelLink(*level) : LevelLink(); }

LevelRules* BoostIcon::Level() { return boundLevel.get(); }

void BoostIcon::SetPart(const char* path, bool shown) {
  if (engine::GameObject* part = gameObject()->transform().Find(path)) part->SetActive(shown);
}

void BoostIcon::OnEnable() {
  // Without this exit, a component sitting on the camera object would switch that object off below
  // when in-app purchases are disabled.
  if (gameObject()->name == "Main Camera") return;
  LevelRules* level = Level();
  if (!level) return;
  if (level->Rules().gameStatus() == GameState::Map) SetPart("Indicator/Image/Check", false);
  if (!level->Rules().InAppsEnabled()) gameObject()->SetActive(false);
}

void BoostIcon::Update() {
  if (boostCount) {
    const engine::Settings& store = gameObject()->engine().settings();
    // countRead_ forces the first read, since a fresh button of type None with a store change
    // number of 0 would otherwise match the initial values.
    if (!countRead_ || countReadAt_ != store.changes() || countReadFor_ != type) {
      countText_ = std::to_string(store.GetInt(BoostTypeName(type), 0));
      countReadAt_ = store.changes();
      countReadFor_ = type;
      countRead_ = true;
    }
    if (boostCount->text != countText_) boostCount->text = countText_;
  }
  // Skipped while checked, or the next frame would bring back the plus that Check hid.
  if (!check) ShowPlus(BoostCount() < 1);
}

// The whole text must be a number: "12" gives 12, while "", "3x" or a value too big for int gives
// 0.
int BoostIcon::BoostCount() const {
  if (!boostCount) return 0;
  const std::string& text = boostCount->text;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void BoostIcon::ShowPlus(bool show) {
  if (!plus) return;
  plus->SetActive(show);
  // The plus takes the count's place on the badge: a "0" under it would show round its edge.
  if (!check) SetPart("Indicator/Image/Count", !show);
}

void BoostIcon::ActivateBoost() {
  LevelRules* level = Level();
  if (!level) return;
  RulesContext& rules = level->Rules();
  // Comes first so that a second click on the armed button cancels it, at no cost.
  if (level->ActivatedBoost() == this) {
    UnCheckBoost();
    return;
  }
  // While a pre-level choice is pending a click can only clear, so two are never chosen together.
  if (level->BoostColorfullBomb == 1 || level->BoostPackage == 5 || level->BoostStriped == 5) {
    UNCheck();
    return;
  }
  if (IsLocked() || check) return;
  const GameState state = rules.gameStatus();
  if (state != GameState::Playing && state != GameState::Map) return;
  if (BoostCount() < 1) {
    OpenBoostShop(type);
    return;
  }
  // SetActivatedBoost locks the other buttons; extra moves or time act and are spent inside that
  // call.
  if (type != BoostType::Packages && type != BoostType::Stripes && type != BoostType::Colorful_bomb &&
      !rules.DragBlocked())
    level->SetActivatedBoost(this);
  switch (type) {
    // The number is how many pieces SetPreBoosts will turn: 1 colour bomb, or 5 packages or
    // stripes, for one booster spent.
    case BoostType::Colorful_bomb: level->BoostColorfullBomb = 1; Check(); break;
    case BoostType::Packages: level->BoostPackage = 5; Check(); break;
    case BoostType::Stripes: level->BoostStriped = 5; Check(); break;
    default: break;
  }
}

void BoostIcon::Check() {
  // Set before ShowPlus(false), which would otherwise show the count again.
  check = true;
  SetPart("Indicator/Image/Check", true);
  SetPart("Indicator/Image/Count", false);
  ShowPlus(false);
}

void BoostIcon::UNCheck() {
  check = false;
  SetPart("Indicator/Image/Check", false);
  SetPart("Indicator/Image/Count", true);
  LevelRules* level = Level();
  if (!level) return;
  switch (type) {
    case BoostType::Colorful_bomb: level->BoostColorfullBomb = 0; break;
    case BoostType::Packages: level->BoostPackage = 0; break;
    case BoostType::Stripes: level->BoostStriped = 0; break;
    default: break;
  }
}

void BoostIcon::InitBoost() {
  SetPart("Indicator/Image/Check", false);
  SetPart("Indicator/Image/Count", true);
  // Clears all three choices whichever button runs it, but the check flag is reset on this button
  // alone.
  if (LevelRules* level = Level()) level->BoostColorfullBomb = level->BoostPackage = level->BoostStriped = 0;
  check = false;
}

void BoostIcon::UnCheckBoost() {
  // SetActivatedBoost(nullptr) would spend the booster during play; DropActivatedBoost only
  // disarms and unlocks.
  if (LevelRules* level = Level()) level->DropActivatedBoost();
}

void BoostIcon::LockBoost() {
  SetPart("Lock", true);
  SetPart("Indicator", false);
}

void BoostIcon::UnLockBoost() {
  SetPart("Lock", false);
  SetPart("Indicator", true);
}

// The "Lock" part's own active flag is the only record of the lock; a button without that part
// never counts as locked.
bool BoostIcon::IsLocked() const {
  const engine::GameObject* lock = gameObject()->transform().Find("Lock");
  return lock && lock->activeSelf();
}

void BoostIcon::OpenBoostShop(BoostType boostType) {
  if (LevelRules* level = Level()) level->Rules().OpenBoostShop(boostType);
}
