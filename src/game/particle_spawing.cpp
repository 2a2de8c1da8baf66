#include "game/particle_spawing.h"

#include <string>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

void ParticleSpawing::OnEnable() {
  if (!forked_) {
    // Seeded from the seed of the game's source, never drawn from it.
    random_.Seed(gameObject()->engine().config().seed ^ (kStream * 0xD1B54A32D192ED03ull));
    forked_ = true;
  }
  StartRoutine(Spawning());
}

engine::Routine ParticleSpawing::Spawning() {
  co_await engine::Wait(kFirstDelay);
  while (true) {
    co_await engine::Wait(kEvery);
    Burst();
  }
}

void ParticleSpawing::Burst() {
  if (particles.empty() || spawnPoints.empty()) return;
  if (index < 0 || static_cast<size_t>(index) >= particles.size()) index = 0;
  const int point = random_.Range(0, static_cast<int>(spawnPoints.size()));
  if (engine::GameObject* effect = particles[static_cast<size_t>(index)].get()) {
    effect->transform().localPosition = spawnPoints[static_cast<size_t>(point)];
    effect->SetActive(true);
    if (auto* animation = effect->GetComponent<engine::Animation>()) animation->Play(kClip);
  }
  index = (index + 1) % static_cast<int>(particles.size());
}

namespace {

/// One burst: grows from a point while it turns, shines, and fades out.
engine::AnimationClip SparkleClip() {
  engine::AnimationClip clip;
  clip.name = ParticleSpawing::kClip;
  clip.length = 0.7f;
  const engine::AnimationCurve scale{{{0, 0.2f}, {0.25f, 0.9f}, {0.7f, 0.3f}}};
  clip.SetCurve(engine::AnimProperty::ScaleX, scale);
  clip.SetCurve(engine::AnimProperty::ScaleY, scale);
  clip.SetCurve(engine::AnimProperty::Rotation, engine::AnimationCurve{{{0, 0}, {0.7f, 45}}});
  clip.SetCurve(engine::AnimProperty::Alpha, engine::AnimationCurve{{{0, 0}, {0.15f, 1}, {0.4f, 0.9f}, {0.7f, 0}}});
  return clip;
}

// World units with the board's view centred: the board spans about x -3.7…3.7 and
// y -3.2…3.3; the scenery shows in the narrow gap above it, under the goal strip,
// and in the wider one below it, above the booster row. The interface is drawn over
// them, so a burst reaching under the goal strip or the booster row hides beneath it.
constexpr engine::Vector3 kSpawnPoints[] = {
    {-2.9f, 3.7f, 0},   {-1.1f, 3.75f, 0},  {0.8f, 3.7f, 0},   {2.6f, 3.72f, 0},
    {-3.0f, -3.9f, 0},  {-1.5f, -4.0f, 0},  {0.2f, -3.85f, 0}, {1.7f, -4.0f, 0}, {3.1f, -3.9f, 0},
};

}  // namespace

engine::GameObject* BuildSparkles(engine::Engine& e, engine::GameObject* level) {
  auto* o = e.CreateObject("Sparkles", level, false);
  auto* spawner = o->AddComponent<ParticleSpawing>();
  for (const engine::Vector3& at : kSpawnPoints) spawner->spawnPoints.push_back(at);
  const char* pictures[] = {"fx_sparkle_gold", "fx_sparkle_blue", "fx_sparkle_pink"};
  for (int i = 0; i < 6; ++i) {
    auto* effect = e.CreateObject("Sparkle" + std::to_string(i + 1), o, false);
    // With the pieces, after the board's cells and frame: those stay still from frame to frame
    // and are drawn once, which a sparkle drawn before them would undo each time it moves.
    // The sparkles stand in the gaps around the board, so they never cover a piece.
    auto* picture = effect->AddComponent<engine::SpriteRenderer>(pictures[i % 3], 2);
    picture->color.a = 0;
    effect->AddComponent<engine::Animation>()->AddClip(SparkleClip(), ParticleSpawing::kClip);
    spawner->particles.push_back(effect);
  }
  o->SetActive(true);
  return o;
}
