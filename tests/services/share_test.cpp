// Sharing: the message, the picture's name, and a share that waits for the
// frame to be drawn and ignores presses while it prepares.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "services/services.h"
#include "services/share.h"
#include "support/test_support.h"

TEST(ShareText, CarriesTheHighestLevelEvenWhenItIsZero) {
  EXPECT_EQ(ShareMessage(0, "link://p", "\n"),
            "Plumtuck \nI'm on Level 0\nBeat My Score in Plumtuck\nGet Plumtuck here: \nlink://p");
  EXPECT_EQ(ShareMessage(37, "L", "\r\n"), "Plumtuck \r\nI'm on Level 37\r\nBeat My Score in Plumtuck\r\nGet Plumtuck here: \r\nL");
}

TEST(ShareText, ThePictureIsNamedByLocalDateAndTime) {
  EXPECT_EQ(ShareFileName(*engine::Clock::Parse("2026-03-02 09:05:07")), "2026-03-02-090507.png");
  EXPECT_EQ(ShareFileName(*engine::Clock::Parse("2026-12-31 23:59:59")), "2026-12-31-235959.png");
}

class ShareScreenShotTest : public EngineTest {};

TEST_F(ShareScreenShotTest, SharesOnceAfterTheFrameWithTheStoredLevel) {
  Services::Reset();
  E().clock.SetTestTime(*engine::Clock::Parse("2026-03-02 10:00:00"));
  E().settings().SetInt("UnlockLevel", 12);
  auto* share = E().CreateObject("Share")->AddComponent<ShareScreenShot>();
  share->unlockLevelKey = "UnlockLevel";
  share->storeLink = "link";
  auto& sheet = static_cast<OfflineShareSheet&>(*Services::Get().share);
  share->ShareScreen();
  share->ShareScreen();  // ignored: the first is still being prepared
  EXPECT_TRUE(share->preparing());
  EXPECT_EQ(sheet.shares, 0) << "nothing is shared before the frame is drawn";
  RunFrames(2);
  EXPECT_FALSE(share->preparing());
  ASSERT_EQ(sheet.shares, 1);
  EXPECT_EQ(sheet.title, "Plumtuck");
  EXPECT_EQ(sheet.text, ShareMessage(12, "link"));
  // Headless there is no screen to capture: the message goes without the picture, and says so.
  EXPECT_EQ(sheet.file, "");
  EXPECT_TRUE(engine::Log::Contains("2026-03-02-100000.png"));
}
