/*
 * Registers a builder for each clearing effect, so objects are made only when a template is
 * instantiated. The pooled ones are built hidden with a timer that hides them again after each
 * showing, and PlayEffect restarts their clip. The stripe beam has no such timer and starts
 * playing as it is built.
 */
#include "pieces/effects/effect_templates.h"

#include <string>

#include "pieces/effects/disable_by_time.h"
#include "pieces/effects/effect_clips.h"
#include "pieces/effects/item_anim_events.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace {

// In front of the pieces (2) and the obstacles standing on them (3).
constexpr int kEffectOrder = 4;

/// A hidden effect that shows `clip` each time it is shown and goes back to its pool `life` seconds later.
engine::GameObject* Pooled(engine::Engine& e, const std::string& name, const std::string& sprite,
                           engine::AnimationClip clip, float life) {
  auto* o = e.CreateObject(name, nullptr, false);
  o->AddComponent<engine::SpriteRenderer>(sprite, kEffectOrder);
  o->AddComponent<engine::Animation>()->AddClip(std::move(clip), effect_anim::kShow);
  // Set while the object is still hidden, because the countdown starts from OnEnable and reads
  // this value.
  o->AddComponent<DisableByTime>()->disableTime = life;
  return o;
}

engine::GameObject* MakeStripe(engine::Engine& e) {
  auto* o = e.CreateObject("StripesEffect");
  o->AddComponent<engine::SpriteRenderer>("fx_stripe", kEffectOrder);
  auto* animation = o->AddComponent<engine::Animation>();
  animation->AddClip(effect_anim::StripeClip(), effect_anim::kShow);
  // Nothing restarts a beam from a pool, so its one showing begins here.
  animation->Play(effect_anim::kShow);
  return o;
}

engine::GameObject* MakePieceSplash(engine::Engine& e) {
  // An animator, so the clip's colour can be read as its integer "color" like the piece's own.
  auto* o = e.CreateObject("CandyParticles", nullptr, false);
  o->AddComponent<engine::SpriteRenderer>("fx_piece_0", kEffectOrder);
  auto* animator = o->AddComponent<engine::Animator>();
  animator->AddState(effect_anim::PieceSplashClip());
  animator->SetDefaultState(effect_anim::kShow);
  // Catches the clip's end message. Its item is still empty here, and until it is set to the piece
  // being cleared, the message reaches no piece.
  o->AddComponent<ItemAnimEvents>();
  o->AddComponent<DisableByTime>()->disableTime = effect_anim::kPieceSplashLife;
  return o;
}

}  // namespace

// Object pools look effects up by these same strings, so a renamed template must be renamed
// wherever it is requested.
void RegisterEffectTemplates(engine::Engine& e) {
  e.resources.RegisterTemplate("Prefabs/StripesEffect", MakeStripe);
  e.resources.RegisterTemplate("Prefabs/ColorBombParticles", [](engine::Engine& en) {
    return Pooled(en, "ColorBombParticles", "fx_colorbomb", effect_anim::ColorBombHitClip(),
                  effect_anim::kColorBombLife);
  });
  e.resources.RegisterTemplate("Prefabs/WrappedCandyParticles", [](engine::Engine& en) {
    return Pooled(en, "WrappedCandyParticles", "fx_package", effect_anim::BlastClip(), effect_anim::kBlastLife);
  });
  e.resources.RegisterTemplate("Prefabs/CandyParticles", MakePieceSplash);
}

// Accepts null, which the pooler returns when a template is missing. The splash runs on an
// Animator and the others on an Animation, so both are tried.
void PlayEffect(engine::GameObject* effect) {
  if (!effect) return;
  if (auto* animation = effect->GetComponent<engine::Animation>()) animation->Play(effect_anim::kShow);
  if (auto* animator = effect->GetComponent<engine::Animator>()) animator->Play(effect_anim::kShow);
}
