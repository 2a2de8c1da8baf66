#pragma once
// The sparkles on the scenery around the board: while their object is shown,
// after 0.6 s and then every 0.8 s one of the effects bursts at a spawn point
// picked at random, the effects taken in turn.
//
// The picks come from a stream of their own, seeded from the seed of the
// game's random source, so the sparkles never change the order of the game's own draws
// (the pieces, the reshuffles): a seed plays the same game with or without them.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class ParticleSpawing : public engine::Component {
 public:
  static constexpr double kFirstDelay = 0.6;  // seconds of game time before the loop starts
  static constexpr double kEvery = 0.8;       // seconds between two bursts
  static constexpr uint64_t kStream = 0x5a;   // the sparkles' stream of the random source
  /// The name of the clip each effect plays.
  static constexpr const char* kClip = "Sparkle";

  std::vector<engine::Vector3> spawnPoints;  // local positions under this object
  std::vector<engine::ObjRef> particles;     // the effects, each with an Animation holding kClip
  int index = 0;                             // the next effect to use

  void OnEnable() override;

 private:
  engine::Routine Spawning();
  /// Moves effect `index` to a random spawn point and plays it.
  void Burst();

  engine::Random random_;
  bool forked_ = false;
};

/// The sparkles of the level view under `level`: effects and spawn points on the
/// scenery above and below the board, drawn over the background and under the cells.
engine::GameObject* BuildSparkles(engine::Engine& e, engine::GameObject* level);
