// Frames drawn and shown in parts: where two frames differ, pictures put on
// whole pixels, and a window drawn in parts showing exactly what a whole
// frame would.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/sdl/changed_areas.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/still_layer.h"
#include "platform/sprite_renderer.h"
#include "window_fixture.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 200;

DrawCommand At(float x, float y, float w = 20, float h = 20, uint64_t id = 1) {
  DrawCommand c;
  c.texture.id = id;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  return c;
}

DrawList Listing(std::vector<DrawCommand> commands) {
  DrawList l;
  l.Clear(1, 2, 3);
  l.commands = std::move(commands);
  return l;
}

}  // namespace

namespace engine {
void PrintTo(const PixelRect& r, std::ostream* os) { *os << "(" << r.x << ", " << r.y << " " << r.w << "x" << r.h << ")"; }
}  // namespace engine

namespace {

std::vector<PixelRect> Sorted(std::vector<PixelRect> v) {
  std::sort(v.begin(), v.end(), [](const PixelRect& a, const PixelRect& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return v;
}

struct MatchCase {
  const char* name;
  std::vector<DrawCommand> before, after;
  std::vector<PixelRect> areas;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

// Three pictures in a row, well apart; only what changed is marked, not what was pushed along the list.
const DrawCommand kA = At(10, 10, 20, 20, 1), kB = At(60, 10, 20, 20, 2), kC = At(110, 10, 20, 20, 3);

const MatchCase kMatchCases[] = {
    {"a move marks where it was and where it is", {kA, kB, kC}, {kA, At(60, 50, 20, 20, 2), kC},
     {{60, 10, 20, 20}, {60, 50, 20, 20}}},
    {"one added in the middle marks only itself", {kA, kB, kC}, {kA, At(10, 100, 30, 30, 9), kB, kC},
     {{10, 100, 30, 30}}},
    {"one taken out marks only itself", {kA, kB, kC}, {kA, kC}, {{60, 10, 20, 20}}},
    {"overlapping marks join into one", {kA, kB}, {At(15, 15, 20, 20, 1), kB}, {{10, 10, 25, 25}}},
    {"a move past the edge marks only what shows, widened as it is not all drawn", {kA}, {At(190, 190, 20, 20, 1)},
     {{10, 10, 20, 20}, {188, 188, 12, 12}}},
    {"equal lists mark nothing", {kA, kB}, {kA, kB}, {}},
};

class MatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTest, OnlyWhatChangedIsMarked) {
  const MatchCase& c = GetParam();
  std::vector<PixelRect> areas;
  ASSERT_TRUE(ChangedAreas::Find(Listing(c.before), Listing(c.after), 0, kW, kH, ChangedAreas::Clipping::Exact, areas));
  EXPECT_EQ(Sorted(areas), Sorted(c.areas));
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchTest, ::testing::ValuesIn(kMatchCases), [](const auto& c) {
  std::string name;
  for (const char* p = c.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST(ChangedAreasTest, TooMuchChangeOrANewBackgroundDrawsTheWholeFrame) {
  std::vector<PixelRect> areas;
  DrawList recoloured = Listing({kA});
  recoloured.clearR = 9;
  EXPECT_FALSE(ChangedAreas::Find(Listing({kA}), recoloured, 0, kW, kH, ChangedAreas::Clipping::Exact, areas));
  EXPECT_FALSE(ChangedAreas::Find(Listing({kA}), Listing({At(0, 0, 150, 150, 1)}), 0, kW, kH,
                                  ChangedAreas::Clipping::Exact, areas))
      << "more than half the window";
  std::vector<DrawCommand> many, moved;
  for (int i = 0; i < 100; ++i) {
    many.push_back(At(static_cast<float>(i % 10) * 20, static_cast<float>(i / 10) * 20, 2, 2, 1));
    moved.push_back(At(static_cast<float>(i % 10) * 20 + 1, static_cast<float>(i / 10) * 20, 2, 2, 1));
  }
  EXPECT_FALSE(ChangedAreas::Find(Listing(many), Listing(moved), 0, kW, kH, ChangedAreas::Clipping::Exact, areas))
      << "a hundred small moves";
}

TEST(ChangedAreasTest, WhereTheClipResamplesAnAreaGrowsToHoldEachPictureReachingIntoIt) {
  // A small change over a larger picture that did not change, and a still backdrop under both.
  const DrawCommand backdrop = At(0, 0, 200, 200, 7), large = At(40, 40, 60, 60, 2);
  const DrawList before = Listing({backdrop, large, At(50, 50, 10, 10, 1)});
  const DrawList after = Listing({backdrop, large, At(52, 50, 10, 10, 1)});
  std::vector<PixelRect> areas;
  ASSERT_TRUE(ChangedAreas::Find(before, after, 1, kW, kH, ChangedAreas::Clipping::Resamples, areas));
  EXPECT_EQ(areas, (std::vector<PixelRect>{{40, 40, 60, 60}})) << "the large picture, not the kept backdrop";
  ASSERT_TRUE(ChangedAreas::Find(before, after, 1, kW, kH, ChangedAreas::Clipping::Exact, areas));
  EXPECT_EQ(areas, (std::vector<PixelRect>{{50, 50, 12, 10}})) << "a clip that only crops needs no more";
  EXPECT_FALSE(ChangedAreas::Find(before, after, 0, kW, kH, ChangedAreas::Clipping::Resamples, areas))
      << "not kept, the backdrop would be drawn again whole";
}

TEST(ReachTest, WholePixelsAreExactAndTheRestIsWidened) {
  EXPECT_EQ(Reach(At(10, 20, 30, 40), kW, kH), (PixelRect{10, 20, 30, 40}));
  EXPECT_EQ(Reach(At(10.5f, 20, 30, 40), kW, kH), (PixelRect{8, 18, 35, 44}));
  DrawCommand turned = At(90, 90, 20, 20);
  turned.angle = 45;  // the box around it is 28.3 pixels wide
  EXPECT_EQ(Reach(turned, kW, kH), (PixelRect{83, 83, 34, 34}));
  EXPECT_EQ(Reach(At(190, -5, 20, 20), kW, kH), (PixelRect{188, 0, 12, 17})) << "cut to the window";
}

// A picture of noise: a copy sampled even slightly differently shows in its pixels.
SDL_Surface* Noise(int w, int h, uint32_t seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  std::mt19937 random(seed);
  auto* p = static_cast<uint32_t*>(s->pixels);
  for (int i = 0; i < w * h; ++i) p[i] = random() | 0xc0000000u;  // partly see-through
  return s;
}

TEST(SnapToPixelsTest, NeighbouringCopiesShareTheirEdgeInSoftware) {
  // A row of cells, each as wide as the step between them, at fractional places.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(white, nullptr, 0xffffffffu);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, white);
  DrawList list;
  list.Clear(0, 0, 0);
  constexpr float kStep = 23.7f;
  for (int i = 0; i < 7; ++i) {
    DrawCommand c = At(10.4f + kStep * static_cast<float>(i), 50.6f, kStep, kStep);
    c.texture.texture = texture;
    list.commands.push_back(c);
  }
  auto gaps = [&](const DrawList& l) {
    l.Submit(renderer);
    SDL_RenderFlush(renderer);
    const auto* row = static_cast<const uint32_t*>(target->pixels) + 60 * kW;
    int dark = 0;
    for (int x = 12; x < 170; ++x) dark += (row[x] & 0xffffffu) != 0xffffffu;
    return dark;
  };
  EXPECT_GT(gaps(list), 0) << "as placed, SDL's cut leaves gaps between some cells";
  SnapToPixels(list.commands, PixelSnap::Truncate, kW, kH);
  EXPECT_EQ(gaps(list), 0) << "on whole pixels, each cell starts where the last one ends";
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(white);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(OneColourTest, OnlyAPictureOfOneColourCountsAndItsTintIsKept) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Surface* flat = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(flat, nullptr, 0x80102030u);  // see-through: its alpha must be read as it is
  SDL_Surface* noise = Noise(30, 20, 4);
  SDL_Surface* almost = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(almost, nullptr, 0xff102030u);
  const SDL_Rect corner{29, 19, 1, 1};
  SDL_FillRect(almost, &corner, 0xff102031u);
  TextureRef plain{SDL_CreateTextureFromSurface(renderer, flat), NextTextureId()};
  TextureRef noisy{SDL_CreateTextureFromSurface(renderer, noise), NextTextureId()};
  TextureRef nearly{SDL_CreateTextureFromSurface(renderer, almost), NextTextureId()};
  SDL_SetTextureColorMod(plain.texture, 10, 20, 30);
  SDL_SetTextureAlphaMod(plain.texture, 40);
  OneColour one(renderer);
  EXPECT_TRUE(one.Of(plain));
  EXPECT_FALSE(one.Of(noisy));
  EXPECT_FALSE(one.Of(nearly)) << "one pixel off in a corner";
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(plain.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(plain.texture, &a);
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{10, 20, 30, 40})) << "the copy's tint as it was";
  for (TextureRef t : {plain, noisy, nearly}) SDL_DestroyTexture(t.texture);
  SDL_DestroyRenderer(renderer);
  for (SDL_Surface* s : {flat, noise, almost, target}) SDL_FreeSurface(s);
}

// What the window shows now, without drawing anything again.
std::vector<uint32_t> Shown(SdlBackend& window, int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  SDL_Renderer* renderer = SDL_GetRenderer(window.window());
  EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
  return pixels;
}

std::vector<uint32_t> PixelsOf(const std::string& png) {
  std::vector<uint32_t> pixels;
  SDL_Surface* raw = IMG_Load(png.c_str());
  if (!raw) return pixels;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    pixels.insert(pixels.end(), row, row + s->w);
  }
  SDL_FreeSurface(s);
  return pixels;
}

class PartsTest : public WindowTest {
 protected:
  static constexpr int kSide = 200;

  /// Plays 60 frames of pictures that pulse, glide, turn and come and go in a `kSide`² window
  /// opened already, over a stack of `still` pictures (enough to be kept as the still part, or
  /// not); each frame, what the window shows is compared with the same list drawn again whole.
  /// Returns how many frames differed.
  int PlayPulsingScene(int still = 20) {
    {
      SDL_Surface* noise = Noise(40, 40, 3);
      EXPECT_EQ(IMG_SavePNG(noise, (sprites_ + "/1x/noise.png").c_str()), 0);
      SDL_FreeSurface(noise);
    }
    AddCamera(1);  // 100 pixels a unit: a 40-pixel picture is 0.4 units
    // A still stack, then pictures of noise that pulse at their own pace (two of them
    // overlapping), a see-through veil of one colour stretched far past the window over them,
    // and over it one that glides across another, one that turns, and one that comes and goes.
    for (int i = 0; i < still; ++i) AddSprite("white", -0.75f, 0.75f);
    std::vector<GameObject*> pulsing;
    for (const auto& [x, y] : {std::pair{-0.5f, -0.5f}, {-0.2f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.4f}})
      pulsing.push_back(AddSprite("noise", x, y));
    auto* veil = AddSprite("white", 0.13f, 0.07f, 1);
    veil->transform().localScale = {13.7f, 11.3f, 1};
    veil->GetComponent<SpriteRenderer>()->color = {0.1f, 0.2f, 0.3f, 0.6f};
    auto* glider = AddSprite("split", -0.8f, 0.4f, 1);
    auto* turner = AddSprite("noise", 0.5f, 0.5f, 1);
    auto* blinker = AddSprite("noise", 0.1f, 0.1f, 1);
    int differing = 0;
    for (int frame = 0; frame < 60; ++frame) {
      for (size_t i = 0; i < pulsing.size(); ++i) {
        const float s =
            0.95f + 0.05f * std::sin(0.15f * static_cast<float>(frame) * (1 + 0.2f * static_cast<float>(i)));
        pulsing[i]->transform().localScale = {s, 2 - s, 1};
      }
      glider->transform().localPosition.x = -0.8f + 0.013f * static_cast<float>(frame);
      turner->transform().localRotation = static_cast<float>(frame) * 7;
      blinker->SetActive(frame % 9 < 5);
      E().Frame();
      const std::vector<uint32_t> shown = Shown(Window(), kSide, kSide);
      const std::string whole = dir_.File("whole" + std::to_string(frame) + ".png");
      EXPECT_TRUE(Window().CaptureScreenshot(whole));  // the same list drawn again whole
      differing += PixelsOf(whole) != shown;
    }
    return differing;
  }
};

TEST_F(PartsTest, AFrameDrawnInPartsShowsWhatTheWholeFrameWould) {
  Open(kSide, kSide);
  EXPECT_EQ(PlayPulsingScene(), 0) << "frames whose parts differ from the whole frame";
  EXPECT_EQ(Window().presenter().way(), Presenter::Way::WindowSurface);
  EXPECT_GT(Window().framesInParts(), 40u) << "most frames were drawn in parts";
  EXPECT_LT(Window().pixelsDrawn(), Window().framesRendered() * kSide * kSide / 2);
}

TEST_F(PartsTest, WithoutAKeptStillPartToo) {
  Open(kSide, kSide);
  EXPECT_EQ(PlayPulsingScene(3), 0) << "frames whose parts differ from the whole frame";
  EXPECT_EQ(Window().stillLayer().keptCommands(), 0u);
  EXPECT_GT(Window().framesInParts(), 40u);
}

// The same under OpenGL on an X display without a GPU (Mesa's llvmpipe), where the back buffer
// keeps the frame and only its changed parts are copied to the window. The test runs itself
// again under a virtual X display.
TEST_F(PartsTest, UnderOpenGLWithoutAGpuToo) {
  if (!std::getenv("PLUMTUCK_PARTS_UNDER_X")) {
    for (const char* tool : {"xvfb-run", "xauth"})
      if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << tool << " is missing (Debian packages xvfb, xauth)";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string log = dir_.File("under_x.txt");
    // Mesa leaks at exit; the window's own code is checked by the dummy-driver tests.
    const int status = std::system(("env PLUMTUCK_PARTS_UNDER_X=1 SDL_AUDIODRIVER=dummy "
                                    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a -s '-screen 0 640x640x24' '" +
                                    self + "' --gtest_filter=PartsTest.UnderOpenGLWithoutAGpuToo >'" + log + "' 2>&1")
                                       .c_str());
    std::ifstream f(log);
    const std::string output((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (output.find("Xvfb failed to start") != std::string::npos) GTEST_SKIP() << "no X display here:\n" << output;
    if (output.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << output;
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return;
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "opengl", 1);
  Open(kSide, kSide);
  if (Window().presenter().way() != Presenter::Way::GlxSubBuffer)
    GTEST_SKIP() << "OpenGL here presents " << Window().presenter().name() << " (" << Window().rendererName() << ")";
  EXPECT_EQ(PlayPulsingScene(), 0) << "frames whose parts differ from the whole frame";
  EXPECT_GT(Window().framesInParts(), 40u);
}

TEST_F(WindowTest, AKeptStillPartCutShortGrowsBackOnceTheChangeSettles) {
  Open();
  AddCamera();
  std::vector<SpriteRenderer*> still;
  for (int i = 0; i < 30; ++i) still.push_back(AddSprite("white", -0.25f, 0)->GetComponent<SpriteRenderer>());
  auto* mover = AddSprite("red", 0.25f, 0);
  auto step = [&](int i) {
    mover->transform().localPosition.y = 0.01f * static_cast<float>(i % 20);
    E().Frame();
  };
  for (int i = 0; i < 3; ++i) step(i);
  ASSERT_EQ(Window().stillLayer().keptCommands(), 30u);
  still.back()->color = {0, 1, 0, 1};  // faded in, say, and stays so
  step(3);
  step(4);
  EXPECT_EQ(Window().stillLayer().keptCommands(), 29u) << "kept up to the change";
  for (int i = 5; i < 5 + StillLayer::kSettleFrames; ++i) step(i);
  EXPECT_EQ(Window().stillLayer().keptCommands(), 30u) << "the longer run again, once it held";
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(25, 50), kGreen);
}

}  // namespace
