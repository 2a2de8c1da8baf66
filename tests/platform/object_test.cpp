// Objects: hierarchy, showing and hiding, destruction and weak references.
#include <vector>

#include "platform/engine.h"
#include "support/test_support.h"

using namespace engine;

namespace {

// Checks the life of objects and components: which hooks fire as objects are shown, hidden,
// re-parented and destroyed, and what weak references and lookups report meanwhile. The component
// classes here count their hooks or trigger a further destruction, and the tests compare those
// counts after each step. Showing and hiding take effect at once, while destruction only marks the
// object until a frame is run, so tests of it must run frames before expecting references to
// clear.
class Hooks : public Component {
 public:
  int awake = 0, enable = 0, disable = 0, destroy = 0;
  void Awake() override { ++awake; }
  void OnEnable() override { ++enable; }
  void OnDisable() override { ++disable; }
  void OnDestroy() override { ++destroy; }
};

// Counts its OnDestroy into a counter that outlives it.
class Counts : public Component {
 public:
  // Must be set before the component is destroyed, as OnDestroy writes through it without a check.
  int* destroyed = nullptr;
  void OnDestroy() override { ++*destroyed; }
};

class DestroysOther : public Component {
 public:
  GameObject* other = nullptr;
  // Asks for another destruction while the sweep is already under way, so the sweep has to pick up
  // requests added as it runs.
  void OnDestroy() override { gameObject()->engine().Destroy(other); }
};

}  // namespace

class ObjectTest : public EngineTest {};

TEST_F(ObjectTest, ShowingAndHidingReachActiveChildrenOnly) {
  auto* parent = E().CreateObject("parent");
  auto* child = E().CreateObject("child", parent);
  auto* hiddenChild = E().CreateObject("hidden", parent, false);
  auto* p = parent->AddComponent<Hooks>();
  auto* c = child->AddComponent<Hooks>();
  auto* h = hiddenChild->AddComponent<Hooks>();
  EXPECT_EQ(h->awake, 0) << "Awake waits until the object is first shown";

  parent->SetActive(false);
  EXPECT_EQ(p->disable, 1);
  EXPECT_EQ(c->disable, 1);
  EXPECT_FALSE(child->activeInHierarchy());
  // Hiding a parent leaves the child's own flag set, which is how the child comes back when the
  // parent is shown again.
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  // The first enable came when the component was added to a visible object, the second from
  // showing the parent.
  EXPECT_EQ(c->enable, 2);
  // The parent is visible again, but this child's own flag is still off.
  EXPECT_EQ(h->enable, 0);
  hiddenChild->SetActive(true);
  EXPECT_EQ(h->awake, 1);
  EXPECT_EQ(h->enable, 1);

  parent->SetActive(true);  // no change, no hooks
  EXPECT_EQ(p->enable, 2);
}

TEST_F(ObjectTest, DisabledComponentGetsNoHooks) {
  auto* o = E().CreateObject("o");
  auto* hooks = o->AddComponent<Hooks>();
  hooks->SetEnabled(false);
  EXPECT_EQ(hooks->disable, 1);
  o->SetActive(false);
  o->SetActive(true);
  // Still the one from AddComponent: hiding and showing the object must not wake a component that
  // was switched off itself.
  EXPECT_EQ(hooks->enable, 1);
  hooks->SetEnabled(true);
  EXPECT_EQ(hooks->enable, 2);
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndTakesChildren) {
  auto* parent = E().CreateObject("parent");
  auto* child = E().CreateObject("child", parent);
  Ref<GameObject> parentRef = parent;
  Ref<Hooks> childHooks = child->AddComponent<Hooks>();
  E().Destroy(parent);
  EXPECT_TRUE(parentRef) << "a reference holds until the end of the frame";
  // The mark is set at once, although the object stays alive and referenced until the frame ends.
  EXPECT_TRUE(parent->destroyed());
  RunFrames(1);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childHooks);
  EXPECT_EQ(childHooks.get(), nullptr);
  EXPECT_EQ(E().objects().size(), 0u);
}

TEST_F(ObjectTest, DestroyingAChildLeavesTheParent) {
  auto* parent = E().CreateObject("parent");
  auto* child = E().CreateObject("child", parent);
  E().Destroy(child);
  RunFrames(1);
  EXPECT_EQ(parent->transform().childCount(), 0u);
  EXPECT_EQ(parent->transform().Find("child"), nullptr);
}

TEST_F(ObjectTest, DelayedDestructionUsesGameSeconds) {
  Ref<GameObject> o = E().CreateObject("o");
  E().Destroy(o.get(), 0.5f);
  E().time.SetTimeScale(0);
  // Two seconds of frames at scale 0 add no game time, so the whole 0.5 s is still to run. After
  // that, 0.45 s is too short and 0.55 s is enough.
  RunFor(2);
  EXPECT_TRUE(o) << "paused: the delay does not run";
  E().time.SetTimeScale(1);
  RunFor(0.45);
  EXPECT_TRUE(o);
  RunFor(0.1);
  EXPECT_FALSE(o);
}

TEST_F(ObjectTest, ObjectsDestroyedFromOnDestroyGoInTheSameSweep) {
  auto* a = E().CreateObject("a");
  Ref<GameObject> b = E().CreateObject("b");
  int bDestroyed = 0;
  b->AddComponent<Counts>()->destroyed = &bDestroyed;
  a->AddComponent<DestroysOther>()->other = b.get();
  E().Destroy(a);
  RunFrames(1);
  EXPECT_FALSE(b);
  EXPECT_EQ(bDestroyed, 1) << "b's own OnDestroy runs too";
}

TEST_F(ObjectTest, DelayedDestructionsEachGoAtTheirOwnTime) {
  Ref<GameObject> late = E().CreateObject("late");
  Ref<GameObject> early = E().CreateObject("early");
  E().Destroy(early.get(), 0.2f);
  E().Destroy(late.get(), 0.5f);  // asked later, due later: the earlier still goes on time
  // The checks fall at 0.25, 0.45 and 0.55 s of game time, on either side of the two due times of
  // 0.2 and 0.5 s.
  RunFor(0.25);
  EXPECT_FALSE(early);
  EXPECT_TRUE(late);
  RunFor(0.2);
  EXPECT_TRUE(late);
  RunFor(0.1);
  EXPECT_FALSE(late);
}

TEST_F(ObjectTest, FindByPathAndWorldPositions) {
  auto* root = E().CreateObject("Window");
  auto* image = E().CreateObject("Image", root);
  auto* video = E().CreateObject("Video", image, false);
  // Each part of the path names a child one level down, and a hidden object is found as well.
  EXPECT_EQ(root->transform().Find("Image/Video"), video);
  EXPECT_EQ(root->transform().Find("Image/Missing"), nullptr);

  root->transform().localPosition = {1, 2, 0};
  root->transform().localScale = {2, 2, 1};
  root->transform().localRotation = 90;
  image->transform().localPosition = {1, 0, 0};
  // The parent's scale, rotation and position apply in that order: (1, 0) becomes (2, 0), turns to
  // (0, 2) and moves to (1, 4).
  const Vector3 p = image->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  // Setting a world position has to undo the parent's transform, which here gives a local position
  // of (-1, 0.5).
  image->transform().SetPosition({0, 0, 0});
  const Vector3 back = image->transform().position();
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);

  // Re-parenting under a hidden object hides the child, keeping its world position when asked.
  auto* hidden = E().CreateObject("hidden", nullptr, false);
  hidden->transform().localPosition = {5, 5, 0};
  auto* hooks = video->AddComponent<Hooks>();
  video->SetActive(true);
  EXPECT_EQ(hooks->enable, 1);
  const Vector3 before = video->transform().position();
  // The video sits at the world origin and its new parent at (5, 5), so keeping the place needs a
  // local position of (-5, -5). Without the flag's effect it would jump to x = 5.
  video->transform().SetParent(hidden, true);
  EXPECT_EQ(hooks->disable, 1);
  EXPECT_NEAR(video->transform().position().x, before.x, 1e-5);
}
