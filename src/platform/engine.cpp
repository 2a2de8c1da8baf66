#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/log.h"
#include "platform/ui.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

std::string SettingsPath(const std::string& dataDir) {
  return dataDir.empty() ? std::string() : dataDir + "/settings.db";
}

/// The order a walk of the scene meets components in: by object creation, then by place on the object.
bool Before(const Component* a, const Component* b) {
  const uint64_t oa = a->gameObject()->creationIndex(), ob = b->gameObject()->creationIndex();
  return oa != ob ? oa < ob : a->index() < b->index();
}

void InsertInOrder(std::vector<Component*>& list, Component* c) {
  if (list.empty() || Before(list.back(), c)) list.push_back(c);  // the usual case: the newest
  else list.insert(std::upper_bound(list.begin(), list.end(), c, Before), c);
}

void RemoveFromOrdered(std::vector<Component*>& list, Component* c) {
  auto it = std::lower_bound(list.begin(), list.end(), c, Before);
  if (it == list.end() || *it != c) it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}

constexpr uint8_t kHookBits[] = {kHookFixedUpdate, kHookUpdate, kHookAnimate, kHookLateUpdate};
}  // namespace

Engine::Engine(Config config, std::unique_ptr<Backend> backend)
    : config_(std::move(config)),
      backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      settings_(std::make_unique<Settings>(SettingsPath(config_.dataDir), config_.settingsBusyTimeoutMs)),
      audio_(std::make_unique<AudioDevice>()),
      previous_(g_engine) {
  g_engine = this;
  input.SetEngine(this);
  random.Seed(config_.seed);
  resources.SetAssetsDir(config_.assetsDir);
}

Engine::~Engine() {
  for (auto& o : objects_)
    if (!std::exchange(o->markedForDestroy_, true)) marked_.push_back(o.get());
  anyMarked_ = true;
  SweepDestroyed();
  objects_.clear();
  if (g_engine == this) g_engine = previous_;
}

Engine& Engine::Get() {
  assert(g_engine && "no engine is running");
  return *g_engine;
}

bool Engine::Exists() { return g_engine != nullptr; }

void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  if (device) audio_ = std::move(device);
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent, bool active) {
  auto o = std::make_shared<GameObject>(*this, std::move(name));
  o->creationIndex_ = nextCreation_++;
  o->activeSelf_ = active;
  o->activeInHierarchy_ = active;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o.get());
    o->activeInHierarchy_ = active && parent->activeInHierarchy_;
  }
  objects_.push_back(o);
  return o.get();
}

void Engine::Collect(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (auto* c : o->children_) Collect(c, out);
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    const int64_t at = time.gameTimeUs_ + std::llround(delay * 1e6);
    delayed_.push_back({object->weak_from_this(), at});
    nextDelayedUs_ = std::min(nextDelayedUs_, at);
    return;
  }
  std::vector<GameObject*> all;
  Collect(object, all);
  for (auto* o : all)
    if (!std::exchange(o->markedForDestroy_, true)) marked_.push_back(o);
  anyMarked_ = true;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  root->dontDestroyOnLoad_ = true;
}

GameObject* Engine::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->markedForDestroy_ && o->activeInHierarchy()) return o.get();
  return nullptr;
}

void Engine::SweepDestroyed() {
  // Delayed destructions are looked at once the first of them is due.
  if (!delayed_.empty() && nextDelayedUs_ <= time.gameTimeUs_) {
    std::vector<Delayed> keep;
    nextDelayedUs_ = std::numeric_limits<int64_t>::max();
    for (auto& d : delayed_) {
      auto o = d.object.lock();
      if (!o) continue;
      if (d.atUs <= time.gameTimeUs_) {
        Destroy(o.get());
      } else {
        keep.push_back(d);
        nextDelayedUs_ = std::min(nextDelayedUs_, d.atUs);
      }
    }
    delayed_.swap(keep);
  }
  // OnDestroy may destroy more objects: sweep until nothing is marked.
  // The marked objects are met in creation order, the order of objects_.
  auto byCreation = [](const GameObject* a, const GameObject* b) { return a->creationIndex_ < b->creationIndex_; };
  while (anyMarked_) {
    anyMarked_ = false;
    std::vector<GameObject*> marked;
    marked.swap(marked_);
    std::sort(marked.begin(), marked.end(), byCreation);
    std::vector<std::shared_ptr<GameObject>> dying;
    dying.reserve(marked.size());
    for (auto* o : marked) dying.push_back(o->shared_from_this());
    for (auto& o : dying) o->RunDestroy();
    for (auto& o : dying)
      if (o->parent_ && !o->parent_->markedForDestroy_) o->DetachFromParent();
    Unregister(dying);
    // Out of objects_ in one pass from the first dying one, comparing pointers only.
    if (dying.empty()) continue;
    auto first = std::lower_bound(objects_.begin(), objects_.end(), dying.front(),
                                  [](const std::shared_ptr<GameObject>& a, const std::shared_ptr<GameObject>& b) {
                                    return a->creationIndex_ < b->creationIndex_;
                                  });
    auto out = first;
    size_t next = 0;
    for (auto it = first; it != objects_.end(); ++it) {
      if (next < dying.size() && it->get() == dying[next].get()) {
        ++next;
        continue;
      }
      if (out != it) *out = std::move(*it);
      ++out;
    }
    assert(next == dying.size() && "every marked object is in objects_");
    objects_.erase(out, objects_.end());
  }
}

template <typename Fn>
void Engine::ForEachActive(Fn&& fn) {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n && i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o->activeInHierarchy()) continue;
    auto& comps = o->components_;
    for (size_t j = 0; j < comps.size(); ++j) {
      Component* c = comps[j].get();
      if (c->started_ && c->isActiveAndEnabled()) fn(c);
    }
  }
}

template <typename Fn>
void Engine::ForEachHooked(int hook, Fn&& fn) {
  // The list holds exactly the components to call. A call may change it (a component
  // disabled, hidden, shown or stepping out): the walk then goes on after the one it just
  // called, by scene order, so it meets those added ahead of it and none twice.
  auto& list = hooked_[hook];
  const uint64_t& changes = hookedChanges_[hook];
  for (size_t i = 0; i < list.size();) {
    Component* c = list[i];
    const uint64_t before = changes;
    fn(c);
    if (changes == before) ++i;
    else i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), c, Before) - list.begin());
  }
}

void Engine::RefreshHooks(Component* c) {
  if (!c->started_) {  // in no hook list yet
    if (c->enabled_ && c->objectActive_ && !c->destroyed_) {
      if (!c->startListed_) {
        InsertInOrder(unstarted_, c);
        c->startListed_ = true;
      }
      c->startLeaving_ = false;
      startsPending_ = true;
    }
    return;
  }
  const bool can = c->enabled_ && !c->destroyed_ && c->objectActive_;
  const uint8_t want = can ? static_cast<uint8_t>(c->hooks_ & ~c->hooksOff_) : uint8_t{0};
  if (want == c->listed_) return;
  for (int h = 0; h < kHooks; ++h) {
    const uint8_t bit = kHookBits[h];
    if ((want & bit) == (c->listed_ & bit)) continue;
    if (want & bit) InsertInOrder(hooked_[h], c);
    else RemoveFromOrdered(hooked_[h], c);
    ++hookedChanges_[h];
  }
  c->listed_ = want;
}

void Engine::Register(Component* c, std::type_index type) {
  // Those that can not start yet (a hidden object's) join the list when they can.
  if (c->enabled_ && c->objectActive_) {
    startsPending_ = true;
    InsertInOrder(unstarted_, c);
    c->startListed_ = true;
  }
  auto& ofType = byType_[type];  // a node of the map: the list stays where it is
  InsertInOrder(ofType, c);
  c->typeList_ = &ofType;
}

void Engine::Unregister(const std::vector<std::shared_ptr<GameObject>>& dying) {
  size_t count = 0;
  for (auto& o : dying) count += o->components_.size();
  if (count > 64) {  // many (a scene change): one pass over every list
    auto gone = [](const Component* c) { return c->destroyed_; };  // RunDestroy ran for it
    for (int h = 0; h < kHooks; ++h) {
      std::erase_if(hooked_[h], gone);
      ++hookedChanges_[h];
    }
    std::erase_if(unstarted_, gone);
    for (auto& [type, list] : byType_) std::erase_if(list, gone);
    return;
  }
  // A few: each leaves the lists it is in, found by its place in their order.
  for (auto& o : dying)
    for (auto& owned : o->components_) {
      Component* c = owned.get();
      for (int h = 0; h < kHooks; ++h)
        if (c->listed_ & kHookBits[h]) {
          RemoveFromOrdered(hooked_[h], c);
          ++hookedChanges_[h];
        }
      c->listed_ = 0;
      if (c->startListed_) RemoveFromOrdered(unstarted_, c);
      if (c->typeList_) RemoveFromOrdered(*c->typeList_, c);
    }
}

void Engine::RunStarts() {
  // As a walk of the scene would: in (object, component) order, over the objects that
  // existed when it began; a Start may add components ahead of the walk, which it meets.
  // Components that can not start yet (disabled, inactive) leave the list after the walk
  // and join it again when they are enabled or shown.
  if (!startsPending_) return;
  startsPending_ = false;
  const uint64_t bound = nextCreation_;
  bool anyStarted = false;
  bool anyLeaving = false;
  size_t i = 0;
  while (i < unstarted_.size()) {
    Component* c = unstarted_[i];
    if (c->object_->creationIndex_ >= bound) {
      startsPending_ = true;  // created during this walk: met by the next one
      break;
    }
    if (c->started_ || !c->enabled_ || c->destroyed_ || !c->objectActive_) {
      if (!c->started_) {
        c->startLeaving_ = true;
        anyLeaving = true;
      }
      ++i;
      continue;
    }
    // Started ones leave the list together after the walk, not one by one.
    c->started_ = true;
    anyStarted = true;
    RefreshHooks(c);
    const size_t before = unstarted_.size();
    c->Start();
    if (unstarted_.size() != before)  // Start added components: go on from where it stood
      i = static_cast<size_t>(std::upper_bound(unstarted_.begin(), unstarted_.end(), c, Before) - unstarted_.begin());
    else
      ++i;
  }
  if (anyStarted || anyLeaving)
    std::erase_if(unstarted_, [](Component* c) {
      if (!c->started_ && !c->startLeaving_) return false;
      c->startListed_ = c->startLeaving_ = false;
      return true;
    });
}

void Engine::Frame() {
  backend_->PollEvents(*this);
  // Fractions of a microsecond are carried, so 60 frames of 1/60 s make exactly one second.
  const double realExact = std::max(0.0, backend_->FrameSeconds()) * 1e6 + realCarryUs_;
  const int64_t realUs = static_cast<int64_t>(std::floor(realExact));
  realCarryUs_ = realExact - static_cast<double>(realUs);
  const int64_t frameUs = std::min(realUs, Time::kMaxFrameUs);
  time.realTimeUs_ += realUs;
  time.unscaledDeltaUs_ = frameUs;
  // The scale is taken to six decimals, so 0.9f (0.8999999…) counts as 0.9 exactly.
  const double scale = std::round(static_cast<double>(time.timeScale_) * 1e6) / 1e6;
  const double scaled = static_cast<double>(frameUs) * scale + time.scaledCarryUs_;
  const int64_t deltaUs = static_cast<int64_t>(std::floor(scaled + 1e-6));
  time.scaledCarryUs_ = scaled - static_cast<double>(deltaUs);
  time.deltaUs_ = deltaUs;
  time.gameTimeUs_ += deltaUs;
  ++time.frameCount_;
  scheduler_.BeginFrame(time.gameTimeUs_);

  // 1. Input, and the taps it gives interface buttons.
  input.BeginFrame();

  // Components created since the last frame start before its fixed steps, so a routine
  // waiting one fixed step after creating pieces finds them started (colours chosen).
  RunStarts();

  // 2. Fixed steps on the game clock.
  while (time.fixedTimeUs_ + Time::kFixedStepUs <= time.gameTimeUs_) {
    time.fixedTimeUs_ += Time::kFixedStepUs;
    ++time.fixedSteps_;
    time.inFixedStep_ = true;
    scheduler_.SetGameTime(time.fixedTimeUs_);
    ForEachHooked(0, [](Component* c) { c->FixedUpdate(); });
    scheduler_.ResumeFixed();
    time.inFixedStep_ = false;
  }
  scheduler_.SetGameTime(time.gameTimeUs_);

  // 3. Start (for what the fixed steps created), then Update.
  RunStarts();
  ForEachHooked(1, [](Component* c) { c->Update(); });

  // 4. Routines waiting on the frame.
  scheduler_.ResumeFrame();

  // 5. Animations, then LateUpdate.
  const float dt = time.deltaTime();
  ForEachHooked(2, [dt](Component* c) { c->Animate(dt); });
  ForEachHooked(3, [](Component* c) { c->LateUpdate(); });

  // 6. Draw, then end-of-frame routines.
  backend_->Draw(*this);
  scheduler_.ResumeEndOfFrame();

  // 7. Destruction, then any scene change asked for.
  SweepDestroyed();
  ApplySceneLoads();
}

void Engine::RunFor(double seconds) {
  const int64_t until = time.realTimeUs_ + std::llround(seconds * 1e6);
  while (time.realTimeUs_ < until && !app.quitRequested()) Frame();
}

void Engine::Pause(bool paused) {
  ForEachActive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::Quit() {
  ForEachActive([](Component* c) { c->OnApplicationQuit(); });
  app.Quit();
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene = name;
  asyncLoads_.push_back(load);
  return load;
}

void Engine::BuildScene(const std::string& name) {
  for (auto& o : objects_)
    if (!o->parent_ && !o->dontDestroyOnLoad_) Destroy(o.get());
  SweepDestroyed();
  activeScene_ = name;
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("No scene named " + name);
    return;
  }
  it->second(*this);
}

void Engine::ApplySceneLoads() {
  // A background load advances a step per frame, then switches when allowed.
  for (auto& load : asyncLoads_) {
    if (load->progress < 0.9f) load->progress = std::min(0.9f, load->progress + 0.3f);
    else if (load->allowSceneActivation && pendingScene_.empty()) pendingScene_ = load->scene;
  }
  if (pendingScene_.empty()) return;
  std::string name = std::exchange(pendingScene_, {});
  BuildScene(name);
  for (auto& load : asyncLoads_)
    if (load->scene == name && load->progress >= 0.9f) {
      load->progress = 1;
      load->isDone = true;
    }
  std::erase_if(asyncLoads_, [](const auto& l) { return l->isDone; });
}

bool HeadlessBackend::CaptureScreenshot(const std::string& path) {
  Log::Warning("No screen to capture in headless mode: " + path);
  return false;
}

}  // namespace engine
