// Timed routines: their waits on the game clock and their life with their object.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "support/test_support.h"

using namespace engine;

namespace {

class Host : public Component {
 public:
  int steps = 0;
  uint64_t endedAtFrame = 0;
  double endedAtTime = -1;
  std::vector<std::string> log;

  Routine WaitSeconds(double s) {
    co_await Wait(s);
    endedAtFrame = gameObject()->engine().time.frameCount();
    endedAtTime = gameObject()->engine().time.time();
  }
  Routine CountFrames() {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine Inner(std::string tag) {
    log.push_back(tag + ".begin");
    co_await NextFrame();
    log.push_back(tag + ".end");
  }
  Routine Outer() {
    log.push_back("outer.begin");
    co_await Inner("inner");
    log.push_back("outer.after");
  }
  Routine WaitFor(RoutineHandle other) {
    co_await other;
    log.push_back("other ended");
  }
  Routine WaitUntilFlag(bool* flag) {
    co_await Until([flag] { return *flag; });
    log.push_back("flag seen");
  }
  // Waits `first` (if any), then logs `tag` after every fixed step (or frame).
  Routine LogEachStep(std::string tag, WaitKind first, bool fixed) {
    if (first == WaitKind::NextFrame) co_await NextFrame();
    if (first == WaitKind::FixedStep) co_await FixedStep();
    while (true) {
      if (fixed) co_await FixedStep();
      else co_await NextFrame();
      log.push_back(tag);
    }
  }
  Routine HideSelfThenContinue() {
    gameObject()->SetActive(false);
    co_await NextFrame();
    log.push_back("resumed after hiding");
  }
};

}  // namespace

class RoutineTest : public EngineTest {
 protected:
  Host* MakeHost() { return E().CreateObject("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
  Host* h = MakeHost();
  h->StartRoutine(h->CountFrames());
  EXPECT_EQ(h->steps, 1);
  RunFrames(3);
  EXPECT_EQ(h->steps, 4);
}

TEST_F(RoutineTest, OneSecondAtScaleNineTenthsEndsAfterOneSecondOfGameTime) {
  E().time.SetTimeScale(0.9f);
  Host* h = MakeHost();
  RunFrames(7);  // start mid-run
  const double start = E().time.time();
  const uint64_t startFrame = E().time.frameCount();
  h->StartRoutine(h->WaitSeconds(1.0));
  RunFrames(200);
  // 0.015 s of game time a frame: the 67th frame is the first with a full second behind it.
  EXPECT_EQ(h->endedAtFrame - startFrame, 67u);
  EXPECT_GE(h->endedAtTime - start, 1.0);
  EXPECT_LT(h->endedAtTime - start, 1.0 + 0.015);
}

TEST_F(RoutineTest, WaitOfOneSecondAtScaleOneTakesFiftyFixedSteps) {
  Backend().SetFrameSeconds(0.02);
  Host* h = MakeHost();
  RunFrames(1000);  // however long the game has run
  const uint64_t steps = E().time.fixedStepCount();
  h->StartRoutine(h->WaitSeconds(1.0));
  while (h->endedAtTime < 0) RunFrames(1);
  EXPECT_EQ(E().time.fixedStepCount() - steps, 50u);
}

TEST_F(RoutineTest, ZeroWaitResumesInTheNextFrame) {
  Host* h = MakeHost();
  const uint64_t frame = E().time.frameCount();
  h->StartRoutine(h->WaitSeconds(0));
  RunFrames(1);
  EXPECT_EQ(h->endedAtFrame, frame + 1);
}

TEST_F(RoutineTest, PauseFreezesSecondsButNotNextFrameWaits) {
  Host* h = MakeHost();
  h->StartRoutine(h->WaitSeconds(0.5));
  Host* f = MakeHost();
  f->StartRoutine(f->CountFrames());
  E().time.SetTimeScale(0);
  RunFrames(120);
  EXPECT_LT(h->endedAtTime, 0) << "no wait in game seconds ends while paused";
  EXPECT_EQ(f->steps, 121);
  E().time.SetTimeScale(1);
  RunFor(0.6);
  EXPECT_GE(h->endedAtTime, 0.5);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
  Host* h = MakeHost();
  h->StartRoutine(h->Outer());
  EXPECT_EQ(h->log, (std::vector<std::string>{"outer.begin", "inner.begin"}));
  RunFrames(1);
  EXPECT_EQ(h->log, (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.after"}));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineAndACondition) {
  Host* h = MakeHost();
  RoutineHandle waiting = h->StartRoutine(h->WaitSeconds(0.1));
  h->StartRoutine(h->WaitFor(waiting));
  bool flag = false;
  h->StartRoutine(h->WaitUntilFlag(&flag));
  RunFor(0.05);
  EXPECT_TRUE(waiting.Running());
  EXPECT_TRUE(h->log.empty());
  RunFor(0.1);
  EXPECT_FALSE(waiting.Running());
  EXPECT_EQ(h->log, (std::vector<std::string>{"other ended"}));
  flag = true;
  RunFrames(1);
  EXPECT_EQ(h->log.back(), "flag seen");
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectWithoutResuming) {
  Host* h = MakeHost();
  RoutineHandle r = h->StartRoutine(h->CountFrames());
  RunFrames(2);
  E().Destroy(h->gameObject());
  RunFrames(1);  // the object goes at the end of this frame
  EXPECT_FALSE(r.Running());
  EXPECT_EQ(E().scheduler().Count(), 0u);
  RunFrames(5);  // nothing resumes a dead routine (ASan would catch a use after free)
}

TEST_F(RoutineTest, HidingEndsRoutinesAndShowingAgainRestartsNone) {
  Host* h = MakeHost();
  RoutineHandle r = h->StartRoutine(h->CountFrames());
  RunFrames(2);
  const int steps = h->steps;
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(r.Running());
  h->gameObject()->SetActive(true);
  RunFrames(3);
  EXPECT_EQ(h->steps, steps);
  // A routine that hides its own object stops at its wait, never resuming.
  RoutineHandle self = h->StartRoutine(h->HideSelfThenContinue());
  EXPECT_FALSE(self.Running());
  h->gameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(h->log.empty());
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
  Host* h = MakeHost();
  RoutineHandle a = h->StartRoutine(h->CountFrames());
  RoutineHandle b = h->StartRoutine(h->WaitSeconds(0.05));
  h->StopRoutine(a);
  EXPECT_FALSE(a.Running());
  RunFor(0.1);
  EXPECT_GT(h->endedAtTime, 0);
  EXPECT_EQ(h->steps, 1);  // the stopped one never ran again
}

// Routines ready at the same point resume in the order they were started, whatever the
// order in which they began to wait.
TEST_F(RoutineTest, ReadyRoutinesResumeInStartOrderNotInTheOrderTheyBeganWaiting) {
  struct Case { const char* name; WaitKind firstWait; bool fixed; };
  for (const Case& c : {Case{"fixed steps after a frame", WaitKind::NextFrame, true},
                        Case{"frames after a fixed step", WaitKind::FixedStep, false}}) {
    SCOPED_TRACE(c.name);
    Host* h = MakeHost();
    // The first begins its steps' waits in another pass than the second, after it.
    (void)h->StartRoutine(h->LogEachStep("first", c.firstWait, c.fixed));
    (void)h->StartRoutine(h->LogEachStep("second", WaitKind::None, c.fixed));
    RunFor(0.2);
    h->log.clear();
    RunFor(0.2);
    ASSERT_GE(h->log.size(), 4u);
    for (size_t i = 0; i + 1 < h->log.size(); i += 2) {
      EXPECT_EQ(h->log[i], "first") << i;
      EXPECT_EQ(h->log[i + 1], "second") << i;
    }
    E().Destroy(h->gameObject());
    RunFrames(1);
  }
}

namespace {

// A stepper that logs "stepper" into its host's log at every step.
bool LogStep(Component& c) {
  static_cast<Host&>(c).log.push_back("stepper");
  return true;
}

// Logs each fixed step, and at the given step stops the stepper it holds.
class Stopper : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  RoutineHandle target;
  std::string tag;
  int stopAt = -1;
  Routine Run() {
    for (int step = 0;; ++step) {
      co_await FixedStep();
      log->push_back(tag);
      if (step == stopAt) StopRoutine(target);
    }
  }
};

}  // namespace

// A stepper runs at once, then after each fixed step in start order among the routines
// waiting for one: a routine started before it goes first, one started after it goes after.
// Stopped by either, it misses its step only when stopped before its turn.
TEST_F(RoutineTest, SteppersTakeTheirTurnInStartOrderWithFixedStepRoutines) {
  for (bool stoppedByTheLater : {false, true}) {
    SCOPED_TRACE(stoppedByTheLater ? "stopped by the later routine" : "stopped by the earlier routine");
    Host* h = MakeHost();
    auto* before = h->gameObject()->AddComponent<Stopper>();
    auto* after = h->gameObject()->AddComponent<Stopper>();
    before->log = after->log = &h->log;
    before->tag = "before";
    after->tag = "after";
    (void)before->StartRoutine(before->Run());
    RoutineHandle stepper = h->StartStepper(&LogStep);
    EXPECT_EQ(h->log, std::vector<std::string>{"stepper"}) << "the first step runs at once";
    EXPECT_TRUE(stepper.Running());
    (void)after->StartRoutine(after->Run());
    (stoppedByTheLater ? after : before)->target = stepper;
    (stoppedByTheLater ? after : before)->stopAt = 1;
    h->log.clear();
    const uint64_t start = E().time.fixedStepCount();
    while (E().time.fixedStepCount() < start + 3) RunFrames(1);  // at most one step a frame
    std::vector<std::string> expected = {"before", "stepper", "after", "before"};
    if (stoppedByTheLater) expected.push_back("stepper");
    expected.push_back("after");
    expected.insert(expected.end(), {"before", "after"});
    EXPECT_EQ(h->log, expected);
    EXPECT_FALSE(stepper.Running());
    E().Destroy(h->gameObject());
    RunFrames(1);
  }
}

TEST_F(RoutineTest, AStepperEndsWhenItSaysSoOrItsObjectIsHiddenOrDestroyed) {
  Host* h = MakeHost();
  RoutineHandle twice = h->StartStepper([](Component& c) { return ++static_cast<Host&>(c).steps < 2; });
  RoutineHandle logging = h->StartStepper(&LogStep);
  RunFor(0.2);
  EXPECT_EQ(h->steps, 2);
  EXPECT_FALSE(twice.Running());
  EXPECT_TRUE(logging.Running());
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(logging.Running());
  const size_t steps = h->log.size();
  h->gameObject()->SetActive(true);
  RunFor(0.2);
  EXPECT_EQ(h->log.size(), steps) << "showing the object again restarts nothing";
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(h->StartStepper(&LogStep).Running()) << "not on a hidden object";
  h->gameObject()->SetActive(true);
  RoutineHandle last = h->StartStepper(&LogStep);
  E().Destroy(h->gameObject());
  RunFrames(1);
  EXPECT_FALSE(last.Running());
  EXPECT_EQ(E().scheduler().Count(), 0u);
}
