// The frame keeps lists of the components it calls, of those still to start
// and of each type, and caches whether each object is active in the hierarchy.
// Whatever those lists hold, the frame must meet components in the order a walk
// of the scene would: objects in creation order, components in the order added.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "support/test_support.h"

using namespace engine;

namespace {

std::vector<std::string>* g_trace = nullptr;

void Mark(const std::string& what) {
  if (g_trace) g_trace->push_back(what);
}

class Updater : public Component {
 public:
  explicit Updater(std::string n) : name(std::move(n)) {}
  void Start() override { Mark(name + ".Start"); }
  void Update() override { Mark(name + ".Update"); }
  std::string name;
};

// Overrides no hook itself: its base's Update must still be called.
class DerivedUpdater : public Updater {
 public:
  using Updater::Updater;
};

// Its Start adds components to other objects, ahead of the walk and behind it.
class Spawner : public Component {
 public:
  GameObject* behind = nullptr;
  GameObject* ahead = nullptr;
  void Start() override {
    Mark("spawner.Start");
    behind->AddComponent<Updater>("behind2");
    ahead->AddComponent<Updater>("ahead2");
  }
};

class Piece : public Component {};

bool WalkedActive(const GameObject* o) {
  for (; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

}  // namespace

class FrameListsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_trace = &trace;
  }
  void TearDown() override {
    g_trace = nullptr;
    EngineTest::TearDown();
  }
  std::vector<std::string> trace;
};

TEST_F(FrameListsTest, UpdatesFollowTheSceneOrderNotTheOrderOfStarting) {
  auto* hidden = E().CreateObject("hidden", nullptr, false);
  hidden->AddComponent<Updater>("a");
  E().CreateObject("b")->AddComponent<DerivedUpdater>("b");
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"b.Start", "b.Update"}));

  // Shown later, and given a second component after b existed: both still come before b.
  hidden->SetActive(true);
  hidden->AddComponent<Updater>("a2");
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a2.Start", "a.Update", "a2.Update", "b.Update"}));

  hidden->GetComponent<Updater>()->SetEnabled(false);
  E().Destroy(E().Find("b"));
  trace.clear();
  RunFrames(2);  // b is still called in the frame it is destroyed in, not after
  EXPECT_EQ(trace, (std::vector<std::string>{"a2.Update", "b.Update", "a2.Update"}));
}

TEST_F(FrameListsTest, StartsAddedAheadOfTheWalkRunInItAndThoseBehindItInTheNextPass) {
  auto* first = E().CreateObject("first");
  first->AddComponent<Updater>("first");
  auto* spawner = E().CreateObject("spawner")->AddComponent<Spawner>();
  auto* last = E().CreateObject("last");
  last->AddComponent<Updater>("last");
  spawner->behind = first;
  spawner->ahead = last;
  RunFrames(1);
  // The frame walks the starts twice (before and after its fixed steps): behind2 waits for the second walk.
  EXPECT_EQ(trace, (std::vector<std::string>{"first.Start", "spawner.Start", "last.Start", "ahead2.Start",
                                             "behind2.Start", "first.Update", "behind2.Update", "last.Update",
                                             "ahead2.Update"}));
}

TEST_F(FrameListsTest, AComponentStartsInTheFrameItsObjectIsShownOrItIsEnabled) {
  auto* hidden = E().CreateObject("hidden", nullptr, false);
  E().CreateObject("child", hidden)->AddComponent<Updater>("shown");
  auto* off = E().CreateObject("off")->AddComponent<Updater>("enabled");
  off->SetEnabled(false);
  RunFrames(3);
  EXPECT_TRUE(trace.empty());

  hidden->SetActive(true);  // through its parent, with nothing else new in the scene
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"shown.Start", "shown.Update"}));
  trace.clear();
  off->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"enabled.Start", "shown.Update", "enabled.Update"}));
}

// A few objects leave each list one by one, many (a scene change) in one pass: either way
// exactly the dying ones go, and the frame goes on calling the rest in order.
TEST_F(FrameListsTest, DestroyingFewOrManyObjectsTakesExactlyTheirComponentsOutOfTheLists) {
  for (int dying : {1, 3, 90}) {
    SCOPED_TRACE(dying);
    std::vector<GameObject*> objects;
    std::vector<Piece*> kept;
    for (int i = 0; i < 100; ++i) {
      auto* o = E().CreateObject("o" + std::to_string(i), nullptr, i % 7 != 3);  // some never start
      o->AddComponent<Updater>("u" + std::to_string(i));
      Piece* p = o->AddComponent<Piece>();
      objects.push_back(o);
      if (i % 2 == 0 || i / 2 >= dying) kept.push_back(p);
    }
    RunFrames(1);
    for (int i = 0; i < 100; ++i)  // the odd ones, from the first on
      if (i % 2 == 1 && i / 2 < dying) E().Destroy(objects[static_cast<size_t>(i)]);
    RunFrames(1);
    EXPECT_EQ(E().LiveComponents<Piece>(), kept);
    trace.clear();
    RunFrames(1);
    std::vector<std::string> updates;
    for (int i = 0; i < 100; ++i)
      if (i % 7 != 3 && (i % 2 == 0 || i / 2 >= dying)) updates.push_back("u" + std::to_string(i) + ".Update");
    EXPECT_EQ(trace, updates);
    for (int i = 0; i < 100; ++i)
      if (i % 2 == 0 || i / 2 >= dying) E().Destroy(objects[static_cast<size_t>(i)]);
    RunFrames(1);
    EXPECT_TRUE(E().LiveComponents<Piece>().empty());
  }
}

TEST_F(FrameListsTest, ActiveInHierarchyMatchesTheParentChainThroughShowingHidingAndReparenting) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i)
    objects.push_back(E().CreateObject("o" + std::to_string(i), i > 0 ? objects[static_cast<size_t>(i - 1) / 2] : nullptr));
  for (GameObject* o : objects) o->AddComponent<Piece>();
  std::mt19937 rng(7);
  auto pick = [&] { return objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(rng)]; };
  for (int step = 0; step < 2000; ++step) {
    GameObject* o = pick();
    switch (rng() % 3) {
      case 0: o->SetActive(!o->activeSelf()); break;
      case 1: {  // under another object, unless that would make a loop
        GameObject* p = pick();
        bool loop = false;
        for (GameObject* a = p; a; a = a->parent()) loop = loop || a == o;
        if (!loop) o->transform().SetParent(p);
        break;
      }
      default: o->transform().SetParent(nullptr); break;
    }
    for (GameObject* each : objects) {
      ASSERT_EQ(each->activeInHierarchy(), WalkedActive(each)) << each->name << " after step " << step;
      ASSERT_EQ(each->GetComponent<Piece>()->isActiveAndEnabled(), WalkedActive(each)) << each->name;
    }
  }
}

TEST_F(FrameListsTest, LiveComponentsListsOneTypeInCreationOrderUntilDestroyed) {
  auto* a = E().CreateObject("a", nullptr, false);
  auto* b = E().CreateObject("b");
  b->AddComponent<Updater>("other type");
  Piece* pb = b->AddComponent<Piece>();
  Piece* pa = a->AddComponent<Piece>();  // added later, to an earlier (hidden) object
  EXPECT_EQ(E().LiveComponents<Piece>(), (std::vector<Piece*>{pa, pb}));

  E().Destroy(a);  // gone from the list at once, before the sweep
  EXPECT_EQ(E().LiveComponents<Piece>(), (std::vector<Piece*>{pb}));
  RunFrames(1);
  EXPECT_EQ(E().LiveComponents<Piece>(), (std::vector<Piece*>{pb}));
  EXPECT_TRUE(E().LiveComponents<SpriteRenderer>().empty());
}

TEST_F(FrameListsTest, AnAnimatedAlphaReachesARendererAddedAfterTheAnimatorBegan) {
  auto* o = E().CreateObject("o");
  auto* animator = o->AddComponent<Animator>();
  AnimationClip fade;
  fade.name = "fade";
  fade.loop = true;
  fade.length = 1;
  fade.SetCurve(AnimProperty::Alpha, {{{0, 0.25f}}});
  animator->AddState(fade);
  animator->Play("fade");
  RunFrames(2);
  auto* renderer = o->AddComponent<SpriteRenderer>();
  RunFrames(100);  // past the loop's end too
  EXPECT_FLOAT_EQ(renderer->color.a, 0.25f);
  renderer->color.a = 1;
  RunFrames(1);
  EXPECT_FLOAT_EQ(renderer->color.a, 0.25f) << "the animator writes its curve every frame";
}

namespace {

// Its Update runs `act` (once, or every frame) before marking itself.
class Actor : public Updater {
 public:
  using Updater::Updater;
  std::function<void()> act;
  bool every = false;
  void Update() override {
    if (act) act();
    if (!every) act = nullptr;
    Updater::Update();
  }
};

}  // namespace

// A component that steps out of a hook is not called, keeps that choice while it is
// disabled or hidden, and rejoins in scene order; destroyed while out, it simply goes.
TEST_F(FrameListsTest, SteppingOutOfAHookAndBackKeepsTheSceneOrder) {
  auto* a = E().CreateObject("a")->AddComponent<Updater>("a");
  auto* bObject = E().CreateObject("b");
  auto* b = bObject->AddComponent<Updater>("b");
  E().CreateObject("c")->AddComponent<Updater>("c");
  RunFrames(1);
  auto updates = [&] {
    trace.clear();
    RunFrames(1);
    return trace;
  };
  b->SetHookActive(kHookUpdate, false);
  EXPECT_FALSE(b->HookActive(kHookUpdate));
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update"}));
  b->SetEnabled(false);
  b->SetEnabled(true);
  bObject->SetActive(false);
  bObject->SetActive(true);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update"})) << "enabling or showing keeps it out";
  b->SetHookActive(kHookUpdate, true);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
  bObject->SetActive(false);
  b->SetHookActive(kHookUpdate, true);  // back in while hidden: called once shown
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update"}));
  bObject->SetActive(true);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
  b->SetHookActive(kHookUpdate, false);
  E().Destroy(bObject);
  a->SetHookActive(kHookUpdate, false);
  EXPECT_EQ(updates(), (std::vector<std::string>{"c.Update"}));
  a->SetHookActive(kHookUpdate, true);
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.Update", "c.Update"}));
}

// What an Update does to the list it is called from: ahead of the walk it is met in the
// same pass, behind it from the next frame on, and nothing is called twice or skipped.
TEST_F(FrameListsTest, ChangesMadeDuringTheUpdatePassAreMetInSceneOrder) {
  struct Case {
    const char* name;
    int actor;   // which of the five acts (0..4)
    int target;  // on which
    enum { kEnable, kDisable, kStepOut, kStepIn, kShow, kHide } what;
    std::vector<std::string> frame1, frame2;
  };
  const std::vector<Case> cases = {
      {"enables one ahead", 1, 3, Case::kEnable, {"u0", "u1", "u2", "u3", "u4"}, {"u0", "u1", "u2", "u3", "u4"}},
      {"enables one behind", 3, 1, Case::kEnable, {"u0", "u2", "u3", "u4"}, {"u0", "u1", "u2", "u3", "u4"}},
      {"disables one ahead", 1, 3, Case::kDisable, {"u0", "u1", "u2", "u4"}, {"u0", "u1", "u2", "u4"}},
      {"disables one behind", 3, 1, Case::kDisable, {"u0", "u1", "u2", "u3", "u4"}, {"u0", "u2", "u3", "u4"}},
      {"steps itself out", 2, 2, Case::kStepOut, {"u0", "u1", "u2", "u3", "u4"}, {"u0", "u1", "u3", "u4"}},
      {"steps one ahead back in", 1, 3, Case::kStepIn, {"u0", "u1", "u2", "u3", "u4"}, {"u0", "u1", "u2", "u3", "u4"}},
      {"shows one ahead", 0, 4, Case::kShow, {"u0", "u1", "u2", "u3", "u4"}, {"u0", "u1", "u2", "u3", "u4"}},
      {"hides itself", 2, 2, Case::kHide, {"u0", "u1", "u2", "u3", "u4"}, {"u0", "u1", "u3", "u4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Actor*> actors;
    for (int i = 0; i < 5; ++i) actors.push_back(E().CreateObject("o" + std::to_string(i))->AddComponent<Actor>("u" + std::to_string(i)));
    RunFrames(1);  // all started
    Actor* target = actors[static_cast<size_t>(c.target)];
    switch (c.what) {  // the state the action changes
      case Case::kEnable: target->SetEnabled(false); break;
      case Case::kStepIn: target->SetHookActive(kHookUpdate, false); break;
      case Case::kShow: target->gameObject()->SetActive(false); break;
      default: break;
    }
    actors[static_cast<size_t>(c.actor)]->act = [&c, target] {
      switch (c.what) {
        case Case::kEnable: target->SetEnabled(true); break;
        case Case::kDisable: target->SetEnabled(false); break;
        case Case::kStepOut: target->SetHookActive(kHookUpdate, false); break;
        case Case::kStepIn: target->SetHookActive(kHookUpdate, true); break;
        case Case::kShow: target->gameObject()->SetActive(true); break;
        case Case::kHide: target->gameObject()->SetActive(false); break;
      }
    };
    auto names = [&] {
      std::vector<std::string> out;
      for (auto& t : trace) out.push_back(t.substr(0, t.find('.')));
      return out;
    };
    trace.clear();
    RunFrames(1);
    EXPECT_EQ(names(), c.frame1);
    trace.clear();
    RunFrames(1);
    EXPECT_EQ(names(), c.frame2);
    for (Actor* a : actors) E().Destroy(a->gameObject());
    RunFrames(1);
  }
}

// A component passed over by a walk of the starts because it was disabled, and enabled by a
// Start later in the same walk, starts in the frame's next walk; one that was left out of
// the walks while disabled starts once enabled.
TEST_F(FrameListsTest, AComponentEnabledBehindTheWalkOfStartsStartsInTheNextWalk) {
  auto* late = E().CreateObject("late")->AddComponent<Updater>("late");
  late->SetEnabled(false);
  RunFrames(2);  // passed over by walks: out of the list of those to start
  ASSERT_TRUE(trace.empty());
  class Enabler : public Component {
   public:
    Component* other = nullptr;
    void Start() override {
      Mark("enabler.Start");
      other->SetEnabled(true);
    }
  };
  auto* passed = E().CreateObject("passed")->AddComponent<Updater>("passed");
  passed->SetEnabled(false);  // still in the list: the walk finds it disabled
  E().CreateObject("enabler")->AddComponent<Enabler>()->other = passed;
  late->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"late.Start", "enabler.Start", "passed.Start", "late.Update",
                                             "passed.Update"}));
}
