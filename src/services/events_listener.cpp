#include "services/events_listener.h"

#include "game/level_manager.h"
#include "services/services.h"

void EventsListener::OnEnable() {
  auto add = [this](engine::Event& event, engine::Event::Listener fn) {
    subscriptions_.emplace_back(&event, event.Add(std::move(fn)));
  };
  add(LevelManager::OnMapState, [] {});
  add(LevelManager::OnEnterGame, [this] { Send("OnEnterGame"); });
  add(LevelManager::OnLevelLoaded, [] {});
  add(LevelManager::OnMenuPlay, [] {});
  add(LevelManager::OnMenuComplete, [] {});
  add(LevelManager::OnStartPlay, [] {});
  add(LevelManager::OnWin, [this] { Send("OnWin"); });
  add(LevelManager::OnLose, [this] { Send("OnLose"); });
}

void EventsListener::OnDisable() {
  for (auto& [event, token] : subscriptions_) event->Remove(token);
  subscriptions_.clear();
}

void EventsListener::Send(const char* name) {
  const int level = LevelManager::THIS ? LevelManager::THIS->currentLevel : 0;
  Services::Get().analytics->CustomEvent(name, {{name, level}});
}
