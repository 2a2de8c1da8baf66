// Clips from keys, their events, and the animator's states.
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "support/test_support.h"

using namespace engine;

namespace {
// Records each message with the engine time at which it arrived, so a test can check how often, in
// what order and when a clip's events fire. It has to sit on the same object as the animation.
class Listener : public Component {
 public:
  std::vector<std::pair<std::string, double>> heard;
  bool OnMessage(std::string_view m) override {
    heard.emplace_back(std::string(m), gameObject()->engine().time.time());
    return true;
  }
};
}  // namespace

class AnimationTest : public EngineTest {};

TEST_F(AnimationTest, CurvesEaseBetweenKeysWithFlatTangents) {
  // Keys are pairs of time and value. With flat tangents, a cubic from 10 to 20 reaches about
  // 10.28 at time 0.1, where a straight line would give 11. Times outside the keys take the
  // nearest end value, and two equal keys stay level between them.
  AnimationCurve c{{{0, 10}, {1, 20}, {2, 20}}};
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 10);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 15);
  EXPECT_LT(c.Evaluate(0.1f), 11);  // eases out of the first key
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 20);
  EXPECT_FLOAT_EQ(c.Evaluate(9), 20);
}

TEST_F(AnimationTest, ClipMovesTheObjectAndFiresItsEventOnTime) {
  auto* o = E().CreateObject("field");
  auto* listener = o->AddComponent<Listener>();
  auto* anim = o->AddComponent<Animation>();
  AnimationClip clip;
  clip.SetCurve(AnimProperty::PositionX, {{{0, 15}, {0.7f, -0.2f}, {0.8f, 0}}});
  // The event lies after the last position key at 0.8, so the clip has to run on to 1.0, holding
  // its final position, for the event to fire.
  clip.AddEvent(1.0f, "EndAnim");
  anim->AddClip(clip, "appear");
  EXPECT_FALSE(anim->Play("missing"));
  ASSERT_TRUE(anim->Play("appear"));
  const double start = E().time.time();
  RunFrames(1);
  // The first frame still shows the value of the first key, so the clip is sampled at time 0
  // before it moves on.
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 15);
  RunFor(0.5);
  EXPECT_LT(o->transform().localPosition.x, 15);
  EXPECT_TRUE(listener->heard.empty());
  RunFor(0.6);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].first, "EndAnim");
  // Events can fire only on a frame, so this one may be off by up to one frame of 1/60 s, plus a
  // little for rounding.
  EXPECT_NEAR(listener->heard[0].second - start, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0);
  EXPECT_FALSE(anim->isPlaying());
  RunFor(1);
  EXPECT_EQ(listener->heard.size(), 1u) << "an event fires once";
}

TEST_F(AnimationTest, AnimatorEntersStatesByTriggerAndBoolAndSendsEndEvents) {
  auto* o = E().CreateObject("piece");
  auto* listener = o->AddComponent<Listener>();
  auto* animator = o->AddComponent<Animator>();
  AnimationClip idle{"idle", 1, true, {}, {}};
  // The event sits exactly at the clip's end, so it must be sent before the animator moves on to
  // the next state. The two runs of 0.2 s below stop on either side of 0.3.
  AnimationClip destroy{"destroy", 0.3f, false, {}, {{0.3f, "SetAnimationDestroyingFinished"}}};
  AnimationClip packageIdle{"package_idle", 0.5f, true, {}, {}};
  animator->AddState(idle);
  animator->AddState(destroy, "idle");
  animator->AddState(packageIdle);
  animator->AddTrigger("destroy", "destroy");
  animator->AddBoolState("package_idle", true, "package_idle");
  animator->AddBoolState("package_idle", false, "idle");
  animator->Play("idle");

  animator->SetBool("package_idle", true);
  EXPECT_EQ(animator->currentState(), "package_idle");
  EXPECT_TRUE(animator->GetBool("package_idle"));
  animator->SetTrigger("destroy");
  RunFor(0.2);
  EXPECT_TRUE(listener->heard.empty());
  RunFor(0.2);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].first, "SetAnimationDestroyingFinished");
  // package_idle is still true here, yet the animator goes to idle, the state named as the
  // successor of destroy. Setting a bool enters its state at that moment and does not pull the
  // animator back later.
  EXPECT_EQ(animator->currentState(), "idle");
  animator->SetTrigger("no such trigger");
  EXPECT_EQ(animator->currentState(), "idle");
  // An unknown trigger changes no state but is still remembered as the last one.
  EXPECT_EQ(animator->lastTrigger(), "no such trigger");
}

TEST_F(AnimationTest, AStateThatHoldsOneValueMovesOnWhenItsClipEnds) {
  auto* o = E().CreateObject("piece");
  auto* renderer = o->AddComponent<SpriteRenderer>();
  auto* animator = o->AddComponent<Animator>();
  // Both curves of this state have a single key, so nothing in it changes. Its length of 0.5 must
  // still count down: after 0.3 s it is current, and after 0.6 s its successor is.
  AnimationClip hold{"hold", 0.5f, false, {}, {}};
  hold.SetCurve(AnimProperty::DisplayScale, {{{0, 0.5f}}});
  hold.SetCurve(AnimProperty::Alpha, {{{0, 0.75f}}});
  AnimationClip after{"after", 1, true, {}, {}};
  after.SetCurve(AnimProperty::DisplayScale, {{{0, 2}}});
  animator->AddState(hold, "after");
  animator->AddState(after);
  animator->Play("hold");
  RunFor(0.3);
  EXPECT_EQ(animator->currentState(), "hold");
  EXPECT_FLOAT_EQ(renderer->displayScale, 0.5f);
  EXPECT_FLOAT_EQ(renderer->color.a, 0.75f);
  RunFor(0.3);
  EXPECT_EQ(animator->currentState(), "after");
  // One more frame gives the new state time to write its own scale.
  RunFrames(1);
  EXPECT_FLOAT_EQ(renderer->displayScale, 2);
}

// An animator told to rest writes a constant state once and is then left alone (a write by
// someone else stays), until it enters another state; by default it writes it every frame.
TEST_F(AnimationTest, AnAnimatorAtRestWritesItsConstantStateOnceUntilTheNextState) {
  for (bool rest : {false, true}) {
    SCOPED_TRACE(rest ? "resting" : "not resting");
    auto* o = E().CreateObject("piece");
    auto* renderer = o->AddComponent<SpriteRenderer>();
    auto* animator = o->AddComponent<Animator>();
    animator->RestWhenConstant(rest);
    AnimationClip idle{"idle", 1, true, {}, {}};
    idle.SetCurve(AnimProperty::Alpha, {{{0, 0.25f}}});
    AnimationClip pop{"pop", 0.2f, false, {}, {}};
    pop.SetCurve(AnimProperty::DisplayScale, {{{0, 1}, {0.2f, 2}}});
    pop.SetCurve(AnimProperty::Alpha, {{{0, 1}}});
    animator->AddState(idle);
    animator->AddState(pop, "idle");
    animator->AddTrigger("pop", "pop");
    animator->Play("idle");
    RunFrames(2);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.25f);
    // This stands for a write by someone else. A resting animator leaves the 0.5 alone, while the
    // default one puts 0.25 back in the next frame.
    renderer->color.a = 0.5f;
    RunFrames(2);
    EXPECT_FLOAT_EQ(renderer->color.a, rest ? 0.5f : 0.25f);
    animator->SetTrigger("pop");
    RunFrames(1);
    EXPECT_FLOAT_EQ(renderer->color.a, 1) << "a new state wakes it";
    RunFor(0.3);
    EXPECT_EQ(animator->currentState(), "idle");
    // idle has no scale curve, so the last value written by pop stays.
    EXPECT_FLOAT_EQ(renderer->displayScale, 2);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.25f) << "back in the constant state, written again";
    renderer->color.a = 0.5f;
    // Hiding and showing the object also wakes a resting animator, so the 0.5 written just above
    // is replaced in both rounds.
    o->SetActive(false);
    o->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.25f) << "shown again, it writes its state again";
    E().Destroy(o);
    RunFrames(1);
  }
}
