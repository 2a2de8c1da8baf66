#include "level_session.h"

#include "platform/log.h"

LevelSession::LevelSession() {
  // The tool reports failures itself; the engine's echo would repeat them on stderr.
  engine::Log::SetEcho(false);
  engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{"", "", 1}, nullptr);
  controller_ = engine_->CreateObject("LevelManager")->AddComponent<LevelManager>();
}

LevelSession::~LevelSession() = default;
