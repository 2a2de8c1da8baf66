// A part that hides its object a set time after each showing (pooled effects, banners).
#include "pieces/effects/disable_by_time.h"
#include "platform/engine.h"
#include "support/test_support.h"

using DisableByTimeTest = EngineTest;

TEST_F(DisableByTimeTest, HidesItsObjectAfterItsTimeEachTimeItIsShown) {
  auto* banner = E().CreateObject("Banner", nullptr, false);
  banner->AddComponent<DisableByTime>()->disableTime = 1.0f;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    banner->SetActive(true);
    RunFor(0.9);
    EXPECT_TRUE(banner->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(banner->activeSelf());
  }
  // Hidden early and shown again, it waits its whole time anew.
  banner->SetActive(true);
  RunFor(0.6);
  banner->SetActive(false);
  banner->SetActive(true);
  RunFor(0.6);
  EXPECT_TRUE(banner->activeSelf());
  RunFor(0.5);
  EXPECT_FALSE(banner->activeSelf());
}
