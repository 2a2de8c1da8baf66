// Clearing a piece: DestroyItem marks it and frees its cell at once; the
// clearing sequence then plays its effect, pays its points, reports it to the
// goals, hits the obstacles under and beside it, fires its own special effect
// and leaves the special piece a group asked for, before the object goes.
#include <string>

#include "board/square.h"
#include "pieces/effects/effect_clips.h"
#include "pieces/effects/effect_templates.h"
#include "pieces/effects/item_anim_events.h"
#include "pieces/effects/object_pooler.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "pieces/sound_cue.h"
#include "platform/animation.h"
#include "platform/engine.h"

namespace {

constexpr float kPackageFuse = 0.1f;   // a package's blast follows its clearing animation's start
constexpr float kSmoothRemoval = 1.0f; // a reshuffled piece fades out, then goes
constexpr float kTimeBonusSeconds = 5;

/// The "+5" marker of a time level leaves the piece and rises off it; true when it was there.
bool ReleaseTimeBonus(Item& piece) {
  engine::GameObject* marker = piece.transform().Find("5sec");
  if (!marker) return false;
  // It keeps its size and place on the field once it no longer hangs under the piece.
  const engine::Vector3 scale = piece.transform().localScale * marker->transform().localScale.x;
  marker->transform().SetParent(piece.transform().parent(), true);
  marker->transform().localScale = scale;
  auto* fly = marker->GetComponent<engine::Animation>();
  if (!fly) fly = marker->AddComponent<engine::Animation>();
  fly->AddClip(effect_anim::TimeBonusFlyClip(marker->transform().localPosition.y), "5secfly");
  fly->Play("5secfly");
  piece.gameObject()->engine().Destroy(marker, effect_anim::kTimeBonusFly);
  return true;
}

}  // namespace

void Item::DestroyItem(bool showScore, bool explEffect) {
  if (destroying || gameObject()->destroyed() || !isActiveAndEnabled()) return;
  destroying = true;
  StopRoutine(idlePulse);
  // Its cell is free for gravity at once, unless it still has a special piece to leave
  // there: then the cell stays its own until that piece is made, so nothing falls or
  // slides into it meanwhile. A swap under way may have linked it to the neighbouring cell
  // it is moving into: that cell lets it go.
  if (Square* cell = square.get()) {
    if (cell->item.get() == this && nextType == ItemsTypes::NONE) cell->item.reset();
    for (Square* n : cell->GetAllNeghbors())
      if (n->item.get() == this) n->item.reset();
  }
  StartRoutine(DestroyCor(showScore, explEffect));
}

engine::Routine Item::DestroyCor(bool showScore, bool explEffect) {
  auto& e = gameObject()->engine();

  // 1. The clearing animation and its effect.
  bool splashShown = false;
  switch (currentType) {
    case ItemsTypes::VERTICAL_STRIPPED:
    case ItemsTypes::HORIZONTAL_STRIPPED:
      PlayDestroyAnimation("destroy");
      break;
    case ItemsTypes::PACKAGE:
      PlayDestroyAnimation("destroy");
      co_await engine::Wait(kPackageFuse);
      if (PieceField* field = Field()) field->SetWrappedCandyParticles(transform().position());
      break;
    case ItemsTypes::BOMB:
    case ItemsTypes::INGREDIENT:
      break;
    case ItemsTypes::NONE: {
      PlayDestroyAnimation("destroy");
      PieceField* field = Field();
      if (engine::GameObject* splash = field ? field->GetCandyParticls() : nullptr) {
        if (auto* events = splash->GetComponent<ItemAnimEvents>()) events->item = this;
        splash->transform().localScale = {0.5f, 0.5f, 0.5f};
        splash->transform().SetPosition(transform().position());
        if (auto* splashAnim = splash->GetComponent<engine::Animator>()) splashAnim->SetInteger("color", COLOR);
        if (auto* picture = splash->GetComponent<engine::SpriteRenderer>())
          picture->sprite = "fx_piece_" + std::to_string(COLOR);
        splashShown = true;
      }
      SoundCues::Play(SoundCue::PieceCleared, e.random);
      if (explEffect && field) field->SetColorBombParticles(transform().position());
      break;
    }
  }

  PieceField* field = Field();
  if (!field) co_return;

  // 2. The time bonus of a time level.
  if (field->limitType == LIMIT::TIME && ReleaseTimeBonus(*this) && field->Play().gameStatus() == GameState::Playing)
    field->Limit += static_cast<int>(kTimeBonusSeconds);

  // 3, 4. Points and goals.
  if (showScore) field->Play().PopupScore(field->scoreForItem, transform().position(), COLOR);
  field->Play().CheckCollectedTarget(gameObject());

  // 5. A plain piece waits for its clearing animation; special pieces go on at once. A bare
  // piece with neither an animation nor a splash has nothing to wait for.
  while (!animationFinished && currentType == ItemsTypes::NONE && (anim || splashShown))
    co_await engine::FixedStep();
  field = Field();
  if (!field) co_return;

  // 6. The obstacles under and beside it.
  if (Square* cell = square.get()) cell->DestroyBlock();

  // 7. Its own effect.
  switch (currentType) {
    case ItemsTypes::HORIZONTAL_STRIPPED:
      if (square) DestroyHorizontal(square->row, gameObject());
      break;
    case ItemsTypes::VERTICAL_STRIPPED:
      if (square) DestroyVertical(square->col, gameObject());
      break;
    case ItemsTypes::PACKAGE:
      DestroyPackage();
      break;
    case ItemsTypes::BOMB:
      // A bomb set off by its own swap has done its work; any other clears one random colour.
      if (!isColorBombWithStripedorWrappedCandy || field->Play().gameStatus() == GameState::PreWinAnimations) {
        std::vector<Item*> random = field->GetRandomItems(1);
        if (!random.empty()) CheckChocoBomb(this, random.front());
      }
      break;
    default:
      break;
  }

  // 8. A swap's mark is spent with the bomb.
  isColorBombWithStripedorWrappedCandy = false;

  // 9. The special piece its group asked for, in the same cell. The cell is let go now.
  if (Square* cell = square.get(); cell && cell->item.get() == this) cell->item.reset();
  if (nextType != ItemsTypes::NONE && square) {
    Square* cell = square.get();
    Item* taker = cell->item.get();
    if (!taker) {
      if (Item* made = GenItem(*cell, true)) {
        made->nextType = nextType;
        made->SetColor(COLOR);
        made->ChangeType();
      }
    } else if (taker->currentType == ItemsTypes::NONE && !taker->destroying) {
      // The piece lost its cell before it knew it would leave a special piece, and a plain
      // piece moved in: that piece becomes the special piece, so the cell never holds two.
      taker->SetColor(COLOR);
      taker->nextType = nextType;
      taker->ChangeType();
    }
  }

  // 10.
  e.Destroy(gameObject());
}

void Item::PlayDestroyAnimation(const std::string& anim_name) {
  if (anim) anim->SetTrigger(anim_name);
}

void Item::SmoothDestroy() {
  if (square && square->item.get() == this) square->item.reset();
  square.reset();
  // On its way out: nothing clears, converts or waits for it any more.
  destroying = true;
  animationFinished = true;
  PlayDestroyAnimation("disAppear");
  gameObject()->engine().Destroy(gameObject(), kSmoothRemoval);
}

void PieceField::DestroyItems(bool withoutEffects) {
  for (Item* piece : LivePieces()) {
    if (piece->currentType != ItemsTypes::NONE || piece->destroying) continue;
    if (withoutEffects) piece->SmoothDestroy();
    else piece->DestroyItem(false, false);
  }
}

void PieceField::SetWrappedCandyParticles(engine::Vector3 pos) {
  if (!ObjectPooler::instance) return;
  engine::GameObject* o = ObjectPooler::instance->GetObject(wrappedCandyParticles, wrappedCandyParticlesList,
                                                            wrappedCandyParticlesParent.get());
  if (!o) return;
  o->transform().SetPosition(pos);
  o->SetActive(true);
  PlayEffect(o);
}

void PieceField::SetColorBombParticles(engine::Vector3 pos) {
  if (!ObjectPooler::instance) return;
  engine::GameObject* o =
      ObjectPooler::instance->GetObject(colorBombParticles, colorBombParticlesList, colorBombParticlesParent.get());
  if (!o) return;
  o->transform().SetPosition(pos);
  o->SetActive(true);
  PlayEffect(o);
}

engine::GameObject* PieceField::GetCandyParticls() {
  if (!ObjectPooler::instance) return nullptr;
  engine::GameObject* o =
      ObjectPooler::instance->GetObject(candyParticles, candyParticlesList, candyParticlesParent.get());
  if (!o) return nullptr;
  o->SetActive(true);
  PlayEffect(o);
  return o;
}
