// Boosters in play, as the level sees them: the armed booster and its spending,
// the locks of the other buttons, the boosters chosen before the level, and the
// bomb, colour change and lollipop on a tapped piece.
#include "board/square.h"
#include "pieces/item.h"
#include "pieces/sound_cue.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "rules/boost_animation.h"
#include "rules/boost_icon.h"
#include "rules/level_rules.h"

BoostIcon* LevelRules::ActivatedBoost() const {
  if (BoostIcon* b = activatedBoost.get()) return b;
  return emptyBoostIcon.get();
}

BoostType LevelRules::ActivatedBoostType() const {
  const BoostIcon* b = ActivatedBoost();
  return b ? b->type : BoostType::None;
}

void LevelRules::SetActivatedBoost(BoostIcon* boost) {
  if (!boost) {
    // Disarming after the booster acted: that is when it is taken from the inventory.
    if (BoostIcon* armed = activatedBoost.get(); armed && Rules().gameStatus() == GameState::Playing)
      Rules().SpendBoost(armed->type);
    UnLockBoosts();
  }
  activatedBoost = boost;
  if (!boost) return;
  LockBoosts();
  if (boost->type == BoostType::ExtraMoves || boost->type == BoostType::ExtraTime) {
    // Either button adds what suits the level's limit.
    if (limitType == LIMIT::TIME) Limit += 30;
    else Limit += 5;
    SetActivatedBoost(nullptr);
  }
}

void LevelRules::DropActivatedBoost() {
  activatedBoost = nullptr;
  UnLockBoosts();
}

void LevelRules::LockBoosts() {
  for (const auto& button : InGameBoosts)
    if (BoostIcon* b = button.get(); b && b != activatedBoost.get()) b->LockBoost();
}

void LevelRules::UnLockBoosts() {
  for (const auto& button : InGameBoosts)
    if (BoostIcon* b = button.get()) b->UnLockBoost();
}

void LevelRules::StartTargetedBoost(Square* square) {
  Item* piece = square ? square->item.get() : nullptr;
  if (!piece) return;
  const BoostType type = ActivatedBoostType();
  if (type != BoostType::Bomb && type != BoostType::Random_color && type != BoostType::Lolli_Pop) return;
  engine::Engine& e = Eng();
  SoundCues::Play(type == BoostType::Bomb ? SoundCue::BoostBomb : SoundCue::BoostColorReplace, e.random);
  Rules().SetDragBlocked(true);
  engine::GameObject* effect = e.resources.Instantiate(e, type == BoostType::Bomb ? bombEffect : colorEffect);
  if (effect) {
    effect->transform().SetPosition(piece->gameObject()->transform().position());
    effect->transform().localRotation = piece->gameObject()->transform().rotation();
    if (auto* picture = effect->GetComponent<engine::SpriteRenderer>()) {
      picture->sortingOrder = 4;
      if (type == BoostType::Lolli_Pop) picture->sprite = "fx_boost_lollipop";
    }
    if (auto* anim = effect->GetComponent<BoostAnimation>()) {
      anim->square = square;
      anim->type = type;
      anim->level = LevelLink(*this);
    }
  } else {
    // Without its effect the booster still acts, at once.
    FinishTargetedBoost(type, square);
  }
  SetActivatedBoost(nullptr);
}

void LevelRules::FinishTargetedBoost(BoostType type, Square* square) {
  Item* piece = square ? square->item.get() : nullptr;
  if (piece) {
    switch (type) {
      case BoostType::Bomb: piece->DestroyPackage(); break;
      case BoostType::Random_color:
        // At the board's edge the clamped lookup visits some pieces twice: each visit draws again.
        for (Item* around : GetItemsAround(*square))
          if (around && around->currentType == ItemsTypes::NONE) around->GenColor(-1, false);
        break;
      case BoostType::Lolli_Pop: piece->DestroyItem(false, false); break;
      default: break;
    }
  }
  Host().StartRoutine([](LevelRules* level) -> engine::Routine {
    co_await engine::Wait(0.2);
    level->FindMatches();
  }(this));
  SoundCues::Play(SoundCue::Explosion, Eng().random);
}

// The boosters chosen before the level, in their fixed order: packages, the colour
// bomb, then stripes; each draws its pieces from the plain pieces still left.
void LevelRules::SetPreBoosts() {
  // Spends a chosen booster and turns `count` pieces into what `kind` says, one piece at a time.
  auto turn = [this](int& count, BoostType booster, const auto& kind) {
    if (count <= 0) return;
    Rules().SpendBoost(booster);
    for (Item* piece : GetRandomItems(count)) {
      piece->SetNextType(kind());
      piece->ChangeType();
    }
    count = 0;
  };
  turn(BoostPackage, BoostType::Packages, [] { return ItemsTypes::PACKAGE; });
  turn(BoostColorfullBomb, BoostType::Colorful_bomb, [] { return ItemsTypes::BOMB; });
  turn(BoostStriped, BoostType::Stripes, [this] {
    return Eng().random.Range(1, 3) == 1 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
  });
}
