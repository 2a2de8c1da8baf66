// The sparkles: the first burst 0.6 + 0.8 s after their object is shown, then one
// every 0.8 s at a random spawn point, the effects in turn; nothing while hidden;
// and the game's own random draws untouched.
#include <set>
#include <string>

#include "game/particle_spawing.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "support/test_support.h"

// Runs a spawner with two effects and three spawn points through set stretches of time and checks
// when and where each burst appears. The root starts hidden, so the waits begin only when a test
// shows it. The spawner's index names the effect that will burst next, which means it has already
// moved on by the time a burst can be seen.
class ParticleSpawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = E().CreateObject("Sparkles", nullptr, false);
    spawner = root->AddComponent<ParticleSpawing>();
    spawner->spawnPoints = {{-2, 3, 0}, {0, 3, 0}, {2, -4, 0}};
    for (int i = 0; i < 2; ++i) {
      auto* effect = E().CreateObject("Sparkle" + std::to_string(i), root, false);
      engine::AnimationClip clip;
      clip.length = 0.5f;
      effect->AddComponent<engine::Animation>()->AddClip(clip, ParticleSpawing::kClip);
      effects[i] = effect;
      spawner->particles.push_back(effect);
    }
  }
  bool Bursting(int i) {
    auto* anim = effects[i]->GetComponent<engine::Animation>();
    return effects[i]->activeSelf() && anim->IsPlaying(ParticleSpawing::kClip);
  }
  bool OnASpawnPoint(int i) {
    // Exact comparison works because a burst takes its position straight from this list.
    for (const engine::Vector3& p : spawner->spawnPoints)
      if (effects[i]->transform().localPosition == p) return true;
    return false;
  }

  engine::GameObject* root = nullptr;
  ParticleSpawing* spawner = nullptr;
  engine::GameObject* effects[2] = {};
};

TEST_F(ParticleSpawingTest, TheFirstBurstComesAfterBothWaitsThenTheEffectsTakeTurns) {
  root->SetActive(true);
  RunFor(1.35);
  EXPECT_FALSE(effects[0]->activeSelf()) << "nothing before 0.6 + 0.8 s";
  EXPECT_EQ(spawner->index, 0);
  RunFor(0.1);
  EXPECT_TRUE(Bursting(0));
  EXPECT_TRUE(OnASpawnPoint(0));
  EXPECT_EQ(spawner->index, 1);
  // Bursts fall at 1.4, 2.2 and 3.0 s and the checks at 1.45, 2.25 and 3.05 s, well within the 0.5
  // s clip.
  RunFor(0.8);
  EXPECT_TRUE(Bursting(1));
  EXPECT_TRUE(OnASpawnPoint(1));
  EXPECT_EQ(spawner->index, 0) << "back to the first effect after the last";
  RunFor(0.8);
  EXPECT_TRUE(Bursting(0));
  EXPECT_EQ(spawner->index, 1);
}

TEST_F(ParticleSpawingTest, HidingStopsTheBurstsAndShowingStartsTheWaitsAgain) {
  root->SetActive(true);
  RunFor(1.5);  // one burst
  ASSERT_EQ(spawner->index, 1);
  root->SetActive(false);
  RunFor(5);
  EXPECT_EQ(spawner->index, 1) << "no burst while hidden";
  root->SetActive(true);
  RunFor(1.35);
  EXPECT_EQ(spawner->index, 1) << "a fresh 0.6 + 0.8 s after being shown again";
  RunFor(0.1);
  EXPECT_EQ(spawner->index, 0);
  EXPECT_TRUE(Bursting(1)) << "the effect index goes on where it was";
}

TEST_F(ParticleSpawingTest, EverySpawnPointIsUsedAndTheGamesDrawsAreUntouched) {
  const engine::Random before = E().random;
  root->SetActive(true);
  RunFor(1.45);
  std::set<float> xs;
  for (int k = 0; k < 40; ++k) {
    // With two effects, the one that is not next is the one that burst last.
    const int next = spawner->index == 0 ? 1 : 0;  // the effect that just burst
    xs.insert(effects[next]->transform().localPosition.x);
    RunFor(0.8);
  }
  // The three points differ in x, so counting x values counts points. Missing one in 40 even draws
  // has a chance below one in a million.
  EXPECT_EQ(xs.size(), spawner->spawnPoints.size());
  // Compared on copies, so the check itself does not advance the game's source.
  engine::Random after = E().random, expected = before;
  EXPECT_EQ(after.NextU64(), expected.NextU64()) << "the sparkles drew from the game's own source";
}
