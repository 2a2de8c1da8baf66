// The frame's order and the game clock under time scales.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "support/test_support.h"

using namespace engine;

namespace {

// Runs the engine frame by frame and checks two things: the order in which hooks and coroutine
// waits run, and how far the game clock and its fixed steps advance under different frame lengths
// and time scales. A Tracer appends its name and the hook to the vector behind this pointer, so a
// test must point it at its own vector before adding components and clear it before that vector
// goes away. The clock tests compare exact microseconds and step counts, with a Counter confirming
// that the hooks keep pace.
std::vector<std::string>* g_trace = nullptr;

class Tracer : public Component {
 public:
  explicit Tracer(std::string n) : name_(std::move(n)) {}
  void Awake() override { Mark("Awake"); }
  void OnEnable() override { Mark("OnEnable"); }
  void Start() override {
    Mark("Start");
    StartRoutine(Waits());
  }
  void FixedUpdate() override { Mark("FixedUpdate"); }
  void Update() override { Mark("Update"); }
  void LateUpdate() override { Mark("LateUpdate"); }
  void Animate(float) override { Mark("Animate"); }
  void OnDisable() override { Mark("OnDisable"); }
  void OnDestroy() override { Mark("OnDestroy"); }

 private:
  void Mark(const char* what) {
    // A null pointer turns recording off, so a Tracer that outlives a test's local vector writes
    // nowhere.
    if (g_trace) g_trace->push_back(name_ + "." + what);
  }
  // Started from Start, so the first wait ends in that same frame's fixed step, the second after
  // the next frame's Update and the third after that frame's LateUpdate. Each mark shows where its
  // wait resumes.
  Routine Waits() {
    co_await FixedStep();
    Mark("afterFixedStep");
    co_await NextFrame();
    Mark("afterNextFrame");
    co_await EndOfFrame();
    Mark("afterEndOfFrame");
  }
  std::string name_;
};

class Counter : public Component {
 public:
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
  int fixed = 0;
  int updates = 0;
};

}  // namespace

class FrameTest : public EngineTest {};

TEST_F(FrameTest, HooksAndWaitsRunInTheFrameOrder) {
  std::vector<std::string> trace;
  g_trace = &trace;
  // With steps of 0.02 s this holds for the three frames run here, at 0.025, 0.05 and 0.075 s. A
  // fourth frame would reach 0.1 s and take two steps, the fourth and fifth.
  Backend().SetFrameSeconds(0.025);  // one fixed step in each frame
  auto* o = E().CreateObject("a");
  o->AddComponent<Tracer>("a");
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));  // at once on creation

  trace.clear();
  RunFrames(1);  // Start comes first, before the frame's fixed step
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.afterFixedStep", "a.Update", "a.Animate",
                                             "a.LateUpdate"}));
  trace.clear();
  RunFrames(1);  // "next frame" from a fixed step is the frame after it
  EXPECT_EQ(trace, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.afterNextFrame", "a.Animate",
                                             "a.LateUpdate", "a.afterEndOfFrame"}));

  trace.clear();
  E().Destroy(o);
  EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
  RunFrames(1);
  // Stops here if the trace is too short, because size() - 2 is unsigned and would wrap around.
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace[trace.size() - 2], "a.OnDisable");
  EXPECT_EQ(trace.back(), "a.OnDestroy");
  g_trace = nullptr;
}

TEST_F(FrameTest, StartRunsInCreationOrderBeforeTheFirstUpdate) {
  std::vector<std::string> trace;
  g_trace = &trace;
  // Created as b then a, so creation order cannot be mistaken for name order.
  E().CreateObject("b")->AddComponent<Tracer>("b");
  E().CreateObject("a")->AddComponent<Tracer>("a");
  trace.clear();
  RunFrames(1);
  // 1/60 s: no fixed step falls in the first frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"b.Start", "a.Start", "b.Update", "a.Update", "b.Animate", "a.Animate",
                                             "b.LateUpdate", "a.LateUpdate"}));
  g_trace = nullptr;
}

// Expected results after the given number of 0.02 s frames. At scale 0.9, 100 frames of 20000 us
// give 1800000 us of game time, which is 90 steps of 20000 us.
struct ScaleCase {
  float scale;
  int frames;
  int64_t gameUs;
  int fixedSteps;
};

class FixedStepScales : public EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FixedStepScales, FixedStepsFollowGameTime) {
  const ScaleCase c = GetParam();
  Backend().SetFrameSeconds(0.02);
  auto* counter = E().CreateObject("c")->AddComponent<Counter>();
  E().time.SetTimeScale(c.scale);
  RunFrames(c.frames);
  EXPECT_EQ(E().time.timeUs(), c.gameUs);
  EXPECT_EQ(E().time.fixedStepCount(), static_cast<uint64_t>(c.fixedSteps));
  // Update follows frames, not game time, so it still runs 100 times at scale 0.
  EXPECT_EQ(counter->updates, c.frames);
  EXPECT_EQ(counter->fixed, c.fixedSteps);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepScales,
                         ::testing::Values(ScaleCase{1.0f, 100, 2000000, 100},   // one step a frame
                                           ScaleCase{0.9f, 100, 1800000, 90},    // 0.018 s a frame
                                           ScaleCase{0.0f, 100, 0, 0},           // paused: none at all
                                           ScaleCase{2.0f, 50, 2000000, 100}));  // two steps a frame

TEST_F(FrameTest, LongFramesAreClampedToATenthOfASecond) {
  Backend().SetFrameSeconds(5.0);
  RunFrames(1);
  EXPECT_EQ(E().time.timeUs(), 100000);
  EXPECT_EQ(E().time.fixedStepCount(), 5u);
  // Only game time is clamped: 5 s of real time gives 100000 us of game time, or five steps.
  EXPECT_DOUBLE_EQ(E().time.realtimeSinceStartup(), 5.0);
}

TEST_F(FrameTest, SixtyFramesASecondKeepExactTimeOverAnHour) {
  // 1/60 s is not a whole number of microseconds; the carried fraction keeps the clock exact.
  RunFrames(60 * 3600);
  // Dropping the fraction would count 16666 us a frame and fall about 0.144 s short over 216000
  // frames, far outside this 10 us tolerance.
  EXPECT_NEAR(E().time.time(), 3600.0, 1e-5);
  EXPECT_EQ(E().time.fixedStepCount(), 180000u);
}
