#pragma once
// A headless engine with one level controller, as the tool loads levels with.
// No frame is ever run: the controller never enters the map, it only loads.
#include <memory>

#include "game/level_manager.h"
#include "platform/engine.h"

class LevelSession {
 public:
  LevelSession();
  ~LevelSession();
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  LevelManager& controller() { return *controller_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  LevelManager* controller_ = nullptr;
};
