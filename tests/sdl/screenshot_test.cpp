// The screenshot: the last drawn frame as a PNG of the window's pixels.
#include <filesystem>

#include "platform/log.h"
#include "platform/ui.h"
#include "window_fixture.h"

using namespace engine;

namespace {

TEST_F(WindowTest, ScreenshotWritesTheLastFrameAsPng) {
  Open(120, 90);
  const std::string path = dir_.File("before.png");
  EXPECT_FALSE(Window().CaptureScreenshot(path)) << "nothing drawn yet";
  EXPECT_FALSE(std::filesystem::exists(path));

  AddCamera();
  AddSprite("red", 0, 0);
  E().Frame();
  const std::string shot = dir_.File("frame.png");
  ASSERT_TRUE(Window().CaptureScreenshot(shot));
  Picture p(shot);
  ASSERT_TRUE(p.loaded());
  EXPECT_EQ(p.width(), 120);
  EXPECT_EQ(p.height(), 90);
  EXPECT_PRED2(Near, p.At(2, 2), kBackground);
  // The camera's size is half the height: 90 pixels a unit here, so 36 pixels of red.
  EXPECT_PRED2(Near, p.At(60, 45), kRed);
  EXPECT_PRED2(Near, p.At(60 - 20, 45), kBackground);
}

TEST_F(WindowTest, ScreenshotIntoAMissingFolderFailsAndSaysWhy) {
  Open(64, 64);
  AddCamera();
  E().Frame();
  const std::string path = dir_.File("no/such/folder/shot.png");
  EXPECT_FALSE(Window().CaptureScreenshot(path));
  EXPECT_TRUE(Log::Contains("Could not save the screenshot " + path));
}

}  // namespace
