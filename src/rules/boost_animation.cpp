// The targeted boosters' effect: the booster's picture swells over the tapped
// piece, bursts, and the booster acts when the picture has gone.
#include "rules/boost_animation.h"

#include <string>

#include "board/square.h"
#include "pieces/item.h"
#include "platform/animation.h"
#include "platform/animation_clip.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

namespace {

// The one clip name for all four effects: Effect adds the clip under it and plays it under the
// same name.
constexpr const char* kClip = "boost";
// Both curves of BoostClip end here and OnFinished fires here, so the booster acts just as its
// picture has faded out.
constexpr float kEffectLength = 0.6f;
// Serves as the length of the burst's curves and as the delay before it is destroyed, so the fade
// completes before removal.
constexpr float kBurstLife = 1.0f;
constexpr float kCircleLife = 0.4f;

// Goes by the object's name, so the name given in RegisterBoostEffectTemplates must keep this text
// or the yellow tint and the ring are lost.
bool IsColorEffect(const engine::GameObject& o) { return o.name.find("random_color_item") != std::string::npos; }

engine::AnimationClip BoostClip() {
  using engine::AnimProperty;
  engine::AnimationClip clip;
  clip.name = kClip;
  clip.SetCurve(AnimProperty::DisplayScale, {{{0, 0.4f}, {0.35f, 1.3f}, {kEffectLength, 0.9f}}});
  clip.SetCurve(AnimProperty::Alpha, {{{0, 1}, {0.4f, 1}, {kEffectLength, 0}}});
  // Fires at the peak of the swelling (scale 1.3 at 0.35), while the picture is still opaque; its
  // fade starts at 0.4.
  clip.AddEvent(0.35f, "ShowEffect");
  clip.AddEvent(kEffectLength, "OnFinished");
  return clip;
}

engine::AnimationClip BurstClip(float life, float to) {
  using engine::AnimProperty;
  engine::AnimationClip clip;
  clip.name = kClip;
  clip.SetCurve(AnimProperty::DisplayScale, {{{0, 0.5f}, {life, to}}});
  clip.SetCurve(AnimProperty::Alpha, {{{0, 1}, {life, 0}}});
  return clip;
}

// With booster set, the object also gets the component that answers the clip's events. Its square,
// type and level are still unset on return; StartTargetedBoost fills them in after Instantiate.
engine::GameObject* Effect(engine::Engine& e, const std::string& name, const std::string& sprite,
                           engine::AnimationClip clip, bool booster) {
  auto* o = e.CreateObject(name);
  o->AddComponent<engine::SpriteRenderer>(sprite, 4);
  if (booster) o->AddComponent<BoostAnimation>();
  auto* animation = o->AddComponent<engine::Animation>();
  animation->AddClip(std::move(clip), kClip);
  animation->Play(kClip);
  return o;
}

}  // namespace

bool BoostAnimation::OnMessage(std::string_view name) {
  if (name == "ShowEffect") ShowEffect();
  else if (name == "OnFinished") OnFinished(type);
  else return false;
  return true;
}

// The burst is an object of its own because it outlives the booster: made at 0.35 s, it lasts
// until about 1.35 s, while the booster goes at 0.6 s.
void BoostAnimation::ShowEffect() {
  engine::Engine& e = gameObject()->engine();
  const engine::Vector3 at = gameObject()->transform().position();
  const bool colorEffect = IsColorEffect(*gameObject());
  if (engine::GameObject* burst = e.resources.Instantiate(e, "Prefabs/Effects/Bomb_Particle")) {
    burst->transform().SetPosition(at);
    if (auto* picture = burst->GetComponent<engine::SpriteRenderer>()) {
      LevelRules* lv = level.get();
      const Item* piece = square ? square->item.get() : nullptr;
      // The colour effect has a fixed yellow; otherwise the piece's colour picks the tint. The
      // check for a negative colour must precede the cast to size_t, which would turn -1 into a
      // huge index. With no piece or level, the sprite keeps its own colour.
      if (colorEffect) {
        picture->color = {1, 0.92f, 0.2f, 1};
      } else if (lv && piece && piece->color() >= 0 &&
                 static_cast<size_t>(piece->color()) < lv->scoresColors.size()) {
        picture->color = lv->scoresColors[static_cast<size_t>(piece->color())];
      }
    }
    e.Destroy(burst, kBurstLife);
  }
  if (colorEffect)
    if (engine::GameObject* circle = e.resources.Instantiate(e, "Prefabs/Effects/CircleExpl")) {
      circle->transform().SetPosition(at);
      e.Destroy(circle, kCircleLife);
    }
}

void BoostAnimation::OnFinished(BoostType boostType) {
  // A level that has gone is skipped, yet the effect is still destroyed. A null square is passed
  // on: FinishTargetedBoost then changes no piece but still starts the match search.
  if (LevelRules* lv = level.get()) lv->FinishTargetedBoost(boostType, square.get());
  gameObject()->engine().Destroy(gameObject());
}

void RegisterBoostEffectTemplates(engine::Engine& e) {
  e.resources.RegisterTemplate("Prefabs/Effects/bomb", [](engine::Engine& en) {
    return Effect(en, "bomb", "fx_boost_bomb", BoostClip(), true);
  });
  e.resources.RegisterTemplate("Prefabs/Effects/random_color_item", [](engine::Engine& en) {
    return Effect(en, "random_color_item", "fx_boost_color", BoostClip(), true);
  });
  e.resources.RegisterTemplate("Prefabs/Effects/Bomb_Particle", [](engine::Engine& en) {
    return Effect(en, "Bomb_Particle", "fx_boost_burst", BurstClip(kBurstLife, 2.2f), false);
  });
  e.resources.RegisterTemplate("Prefabs/Effects/CircleExpl", [](engine::Engine& en) {
    return Effect(en, "CircleExpl", "fx_boost_ring", BurstClip(kCircleLife, 2.8f), false);
  });
}
