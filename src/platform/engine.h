#pragma once
// The engine: owns the scene objects, runs the frame in its fixed order and
// holds the services (time, input, settings, resources, audio, random,
// clock, app, scenes). One engine runs at a time; Engine::Get() reaches it.
//
// The frame:
//  1. input, then Start for components created since the last frame;
//  2. fixed steps (FixedUpdate, then fixed-step routines);
//  3. Start for what the fixed steps created, then Update;  4. frame routines (next frame,
//  seconds, conditions, other routines);  5. animations, then LateUpdate;
//  6. draw, then end-of-frame routines;  7. destroy what was marked.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/routine_scheduler.h"
#include "platform/settings.h"
#include "platform/time.h"

namespace engine {

/// A scene load in progress (LoadSceneAsync).
struct SceneLoad {
  std::string scene;
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class Engine {
 public:
  struct Config {
    std::string dataDir;          // the player's data folder; empty: settings in memory only
    std::string assetsDir = "assets";
    uint64_t seed = 1;
    int settingsBusyTimeoutMs = Settings::kBusyTimeoutMs;  // how long a locked store is waited for
  };
  Engine(Config config, std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
  /// Marks for destruction at the end of this frame, or `delay` game seconds later.
  void Destroy(GameObject* object, float delay = 0);
  void DontDestroyOnLoad(GameObject* object);
  GameObject* Find(std::string_view name) const;  // active object by name
  template <typename T> T* FindObjectOfType() const;
  template <typename T> std::vector<T*> FindObjectsOfType() const;
  /// Every component added as exactly a T (AddComponent<T>) whose object is not marked for
  /// destruction, active or not, in the order the objects were created: a list kept as
  /// components come and go, so no walk of the scene.
  template <typename T> std::vector<T*> LiveComponents() const;
  /// The same without the copy: fn(T*) for each, in that order.
  template <typename T, typename Fn> void ForEachLive(Fn&& fn) const;
  /// Whether pred(T*) holds for one of them, asked in that order until it does.
  template <typename T, typename Pred> bool AnyLive(Pred&& pred) const;
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

  // Scenes: "main" and "game", built by registered builders.
  using SceneBuilder = std::function<void(Engine&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  /// Loads at the end of this frame: every object not kept across scenes is destroyed first.
  void LoadScene(const std::string& name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }

  // The frame.
  void Frame();
  /// Runs frames until `seconds` of real (headless: fixed) time have passed.
  void RunFor(double seconds);
  void Pause(bool paused);  // the app goes to the background and back
  void Quit();              // OnApplicationQuit on every component

  // Services.
  Time time;
  Input input;
  Resources resources;
  Random random;
  Clock clock;
  App app;
  Settings& settings() { return *settings_; }
  AudioDevice& audio() { return *audio_; }
  void SetAudioDevice(std::unique_ptr<AudioDevice> device);
  Backend& backend() { return *backend_; }
  Vector2 screenSize() const { return backend_->ScreenSize(); }
  RoutineScheduler& scheduler() { return scheduler_; }
  const Config& config() const { return config_; }

 private:
  friend class GameObject;
  friend class Component;
  /// A new component: it waits for its Start, and joins the list of its type.
  void Register(Component* c, std::type_index type);
  template <typename Fn> void ForEachActive(Fn&& fn);
  template <typename Fn> void ForEachHooked(int hook, Fn&& fn);
  /// After `c` was started, enabled or disabled, shown or hidden: puts it into, or takes it
  /// out of, each hook list as it now belongs there or not, and into the list of those to
  /// start when it can start now.
  void RefreshHooks(Component* c);
  void RunStarts();
  void Unregister(const std::vector<std::shared_ptr<GameObject>>& dying);
  void SweepDestroyed();
  void ApplySceneLoads();
  void BuildScene(const std::string& name);
  void Collect(GameObject* o, std::vector<GameObject*>& out);

  Config config_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<AudioDevice> audio_;
  RoutineScheduler scheduler_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  // Components kept in (object creation, place on the object) order, the order a walk
  // of the scene would meet them in: by frame hook, those that are started, enabled,
  // shown and not stepped out of it; those still to start; every one by its type.
  static constexpr int kHooks = 4;
  std::vector<Component*> hooked_[kHooks];
  uint64_t hookedChanges_[kHooks] = {};  // counts insertions and removals, for the loops walking them
  std::vector<Component*> unstarted_;  // not started, and enabled and shown when they joined it
  std::unordered_map<std::type_index, std::vector<Component*>> byType_;
  struct Delayed { std::weak_ptr<GameObject> object; int64_t atUs; };
  std::vector<Delayed> delayed_;
  int64_t nextDelayedUs_ = std::numeric_limits<int64_t>::max();  // the earliest of delayed_
  bool anyMarked_ = false;
  std::vector<GameObject*> marked_;  // marked for destruction since the last sweep
  bool startsPending_ = false;  // RunStarts has something to look at
  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
  uint64_t nextCreation_ = 0;
  double realCarryUs_ = 0;
  Engine* previous_ = nullptr;
};

template <typename T>
T* Engine::FindObjectOfType() const {
  for (auto& o : objects_)
    if (!o->destroyed() && o->activeInHierarchy())
      if (auto* c = o->GetComponent<T>()) return c;
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType() const {
  std::vector<T*> out;
  for (auto& o : objects_)
    if (!o->destroyed() && o->activeInHierarchy())
      for (auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T, typename Fn>
void Engine::ForEachLive(Fn&& fn) const {
  auto it = byType_.find(std::type_index(typeid(T)));
  if (it == byType_.end()) return;
  for (Component* c : it->second)
    if (!c->gameObject()->destroyed()) fn(static_cast<T*>(c));
}

template <typename T, typename Pred>
bool Engine::AnyLive(Pred&& pred) const {
  auto it = byType_.find(std::type_index(typeid(T)));
  if (it == byType_.end()) return false;
  for (Component* c : it->second)
    if (!c->gameObject()->destroyed() && pred(static_cast<T*>(c))) return true;
  return false;
}

template <typename T>
std::vector<T*> Engine::LiveComponents() const {
  std::vector<T*> out;
  ForEachLive<T>([&out](T* c) { out.push_back(c); });
  return out;
}

}  // namespace engine
