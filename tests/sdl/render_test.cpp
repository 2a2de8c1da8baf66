// What the window draws: the world's sprites in order, placed and turned by
// their transforms and the camera, and the interface over them.
#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/sdl/still_layer.h"
#include "platform/sprite_renderer.h"
#include "platform/ui.h"
#include "window_fixture.h"

using namespace engine;

namespace {

// A case's description as a test name.
std::string CaseName(const char* text) {
  std::string name;
  for (const char* c = text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// The camera sees 1×1 units on 100×100 pixels: a 0.4-unit sprite is 40 pixels.
// Red stands at x = -0.1 and blue at x = +0.1, so they overlap on the middle
// 20 pixels; the pixel at the window's centre shows which one is in front.
struct OrderCase {
  const char* name;
  int redLayer, redOrder;
  float redZ;
  int blueLayer, blueOrder;
  float blueZ;
  bool redCreatedFirst;
  Rgb front;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

const OrderCase kOrderCases[] = {
    {"equal: the later one is in front", 0, 0, 0, 0, 0, 0, true, kBlue},
    {"equal, other creation order", 0, 0, 0, 0, 0, 0, false, kRed},
    {"higher order in front of later creation", 0, 1, 0, 0, 0, 0, true, kRed},
    {"layer beats order", 1, 0, 0, 0, 9, 0, true, kRed},
    {"nearer depth in front of later creation", 0, 0, 0, 0, 0, 1, true, kRed},
    {"farther depth behind", 0, 0, 2, 0, 0, 1, false, kBlue},
    {"order beats depth", 0, 1, 5, 0, 0, 0, true, kRed},
};

class DrawOrderTest : public WindowTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, FrontSpriteShowsWhereTheyOverlap) {
  const OrderCase& c = GetParam();
  Open();
  AddCamera();
  auto add = [&](bool red) {
    auto* o = AddSprite(red ? "red" : "blue", red ? -0.1f : 0.1f, 0);
    o->transform().localPosition.z = red ? c.redZ : c.blueZ;
    auto* s = o->GetComponent<SpriteRenderer>();
    s->sortingLayer = red ? c.redLayer : c.blueLayer;
    s->sortingOrder = red ? c.redOrder : c.blueOrder;
  };
  add(c.redCreatedFirst);
  add(!c.redCreatedFirst);
  auto shot = Frame();
  ASSERT_TRUE(shot->loaded());
  EXPECT_PRED2(Near, shot->At(50, 50), c.front) << c.name;
  EXPECT_PRED2(Near, shot->At(25, 50), kRed) << "red alone";
  EXPECT_PRED2(Near, shot->At(75, 50), kBlue) << "blue alone";
  EXPECT_PRED2(Near, shot->At(5, 50), kBackground) << "the camera's background";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& c) { return CaseName(c.param.name); });

// The "split" sprite is red on its left half and green on its right.
struct TransformCase {
  const char* name;
  float rotation;
  float scaleX;
  bool flipX;
  Rgb left, right, top, bottom;  // at 10 px left, right, above and below the centre
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

const TransformCase kTransformCases[] = {
    {"as drawn", 0, 1, false, kRed, kGreen, kBackground, kBackground},
    {"negative scale mirrors", 0, -1, false, kGreen, kRed, kBackground, kBackground},
    {"flip mirrors", 0, 1, true, kGreen, kRed, kBackground, kBackground},
    {"flip and negative scale cancel", 0, -1, true, kRed, kGreen, kBackground, kBackground},
    {"half a turn", 180, 1, false, kGreen, kRed, kBackground, kBackground},
    {"a quarter turn counter-clockwise puts the left side at the bottom", 90, 1, false, kBackground,
     kBackground, kGreen, kRed},
};

class SpriteTransformTest : public WindowTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransformTest, PictureFollowsRotationScaleAndFlip) {
  const TransformCase& c = GetParam();
  Open();
  AddCamera();
  // The sprite is 40×10 after scaling, so above and below it is background when not turned.
  auto* o = AddSprite("split", 0, 0);
  o->transform().localRotation = c.rotation;
  o->transform().localScale = {c.scaleX, 0.25f, 1};
  o->GetComponent<SpriteRenderer>()->flipX = c.flipX;
  auto shot = Frame();
  ASSERT_TRUE(shot->loaded());
  if (c.rotation == 90) {  // 10 wide and 40 tall once turned
    EXPECT_PRED2(Near, shot->At(50, 40), c.top) << c.name;
    EXPECT_PRED2(Near, shot->At(50, 60), c.bottom) << c.name;
    EXPECT_PRED2(Near, shot->At(40, 50), c.left) << c.name;
  } else {
    EXPECT_PRED2(Near, shot->At(40, 50), c.left) << c.name;
    EXPECT_PRED2(Near, shot->At(60, 50), c.right) << c.name;
    EXPECT_PRED2(Near, shot->At(50, 40), c.top) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteTransformTest, ::testing::ValuesIn(kTransformCases),
                         [](const auto& c) { return CaseName(c.param.name); });

TEST_F(WindowTest, CameraAndParentsPlaceAndSizeSprites) {
  Open();
  // Size 1: two units on 100 pixels; the camera looks at (0.2, 0.1).
  AddCamera(1.0f, 0.2f, 0.1f);
  // The parent halves its child and moves it: the child's 0.4-unit picture is
  // 0.2 units (10 px) wide around world (0.2, 0.1 + 0.2): 10 px above the centre.
  auto* parent = E().CreateObject("Field");
  parent->transform().localPosition = {0.2f, 0.1f, 0};
  parent->transform().localScale = {0.5f, 0.5f, 1};
  AddSprite("split", 0, 0.4f, 0, parent);
  auto shot = Frame();
  ASSERT_TRUE(shot->loaded());
  EXPECT_PRED2(Near, shot->At(47, 40), kRed);
  EXPECT_PRED2(Near, shot->At(53, 40), kGreen);
  EXPECT_PRED2(Near, shot->At(43, 40), kBackground);
  EXPECT_PRED2(Near, shot->At(57, 40), kBackground);
  EXPECT_PRED2(Near, shot->At(50, 50), kBackground);
}

TEST_F(WindowTest, ColourTintsAndAlphaBlends) {
  Open();
  AddCamera();
  AddSprite("red", -0.1f, 0);
  auto* white = AddSprite("white", 0.1f, 0);
  white->GetComponent<SpriteRenderer>()->color = {0, 0, 1, 0.5f};  // half-transparent blue
  auto shot = Frame();
  EXPECT_PRED3(NearWithin, shot->At(50, 50), (Rgb{128, 0, 128}), 8) << "half blue over red";
  EXPECT_PRED3(NearWithin, shot->At(75, 50), (Rgb{10, 10, 138}), 8) << "half blue over the background";
}

TEST_F(WindowTest, SharperPictureOnceTheSmallOneWouldBeEnlarged) {
  Open();
  AddCamera();  // 100 pixels a unit: the 1x picture exactly
  auto* o = AddSprite("dense", 0, 0);
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(50, 50), kRed) << "1x at its own size";
  EXPECT_PRED2(Near, shot->At(22, 50), kBackground) << "0.4 units wide";
  o->transform().localScale = {2, 2, 1};
  shot = Frame();
  EXPECT_PRED2(Near, shot->At(50, 50), kBlue) << "2x when enlarged";
  EXPECT_PRED2(Near, shot->At(15, 50), kBlue) << "the 2x picture has the same world size: 0.8 units at scale 2";
  EXPECT_PRED2(Near, shot->At(5, 50), kBackground);
}

TEST_F(WindowTest, StillFramesAreNotDrawnAgainButEveryChangeIs) {
  Open();
  AddCamera();
  auto* sprite = AddSprite("white", 0, 0)->GetComponent<SpriteRenderer>();
  Frame();
  Frame();
  EXPECT_EQ(Window().framesDrawn(), 2u);
  EXPECT_EQ(Window().framesRendered(), 1u) << "the second frame was the same";
  sprite->color = {0, 1, 0, 1};
  auto shot = Frame();
  EXPECT_EQ(Window().framesRendered(), 2u);
  EXPECT_PRED2(Near, shot->At(50, 50), kGreen) << "a changed colour shows";
  sprite->transform().localPosition.x = 0.3f;
  shot = Frame();
  EXPECT_PRED2(Near, shot->At(50, 50), kBackground) << "a move shows";
  EXPECT_PRED2(Near, shot->At(85, 50), kGreen);
  EXPECT_EQ(Window().framesRendered(), 3u);
}

TEST_F(WindowTest, MissingSpriteDrawsNothingAndIsLoggedOnce) {
  Open();
  AddCamera();
  AddSprite("no_such_picture", 0, 0);
  AddSprite("no_such_picture", 0.1f, 0);
  Frame();
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(50, 50), kBackground);
  int lines = 0;
  for (const auto& line : Log::Lines()) lines += line.find("no_such_picture") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// A picture far larger than the window, reaching past its left and top edges: the window
// draws only the part that shows, and that part must be the right part, flipped or not.
struct PastTheEdgeCase {
  const char* name;
  bool acrossX;  // "split" (red | green) when true, else "stacked" (red over green)
  bool flipX, flipY;
  Rgb before, after;  // either side of the seam at 80 pixels from the left or the top
};
const PastTheEdgeCase kPastTheEdgeCases[] = {
    {"as drawn", true, false, false, kRed, kGreen},
    {"mirrored left to right", true, true, false, kGreen, kRed},
    {"stacked as drawn", false, false, false, kRed, kGreen},
    {"stacked upside down", false, false, true, kGreen, kRed},
};

class PastTheEdgeTest : public WindowTest, public ::testing::WithParamInterface<PastTheEdgeCase> {};

TEST_P(PastTheEdgeTest, OnlyThePartOnScreenIsDrawnInItsPlace) {
  const PastTheEdgeCase& c = GetParam();
  {  // red over green, 40 × 40
    SDL_Surface* stacked = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(stacked, nullptr);
    const SDL_Rect top{0, 0, 40, 20}, bottom{0, 20, 40, 20};
    SDL_FillRect(stacked, &top, SDL_MapRGBA(stacked->format, 255, 0, 0, 255));
    SDL_FillRect(stacked, &bottom, SDL_MapRGBA(stacked->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(stacked, (sprites_ + "/1x/stacked.png").c_str()), 0);
    SDL_FreeSurface(stacked);
  }
  Open();
  AddCamera();
  // 40 px scaled by 5: 200 px around (80, 80), so from -20 to 180 across and down.
  auto* o = AddSprite(c.acrossX ? "split" : "stacked", 0.3f, -0.3f);
  o->transform().localScale = {5, 5, 1};
  o->GetComponent<SpriteRenderer>()->flipX = c.flipX;
  o->GetComponent<SpriteRenderer>()->flipY = c.flipY;
  auto shot = Frame();
  ASSERT_TRUE(shot->loaded());
  auto at = [&](int along, int across) { return c.acrossX ? shot->At(along, across) : shot->At(across, along); };
  for (int across : {2, 50, 97}) {
    EXPECT_PRED2(Near, at(2, across), c.before) << c.name << ": at the window's edge, " << across;
    EXPECT_PRED2(Near, at(74, across), c.before) << c.name << ": before the seam, " << across;
    EXPECT_PRED2(Near, at(86, across), c.after) << c.name << ": after the seam, " << across;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PastTheEdgeTest, ::testing::ValuesIn(kPastTheEdgeCases),
                         [](const auto& c) { return CaseName(c.param.name); });

TEST_F(WindowTest, PicturesDecodedAheadDrawAsTheOthersAndAMissingOneIsStillLogged) {
  Open();
  AddCamera();
  Window().PrefetchSprites({"split", "no_such_picture", "../outside"});
  AddSprite("split", 0, 0);
  AddSprite("no_such_picture", 0.3f, 0);
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(45, 50), kRed);
  EXPECT_PRED2(Near, shot->At(55, 50), kGreen);
  EXPECT_PRED2(Near, shot->At(85, 50), kBackground);
  int lines = 0;
  for (const auto& line : Log::Lines()) lines += line.find("no_such_picture") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// The interface: canvas units are the 1280-unit reference height scaled to the window.
class InterfaceTest : public WindowTest {
 protected:
  static constexpr float kUnitsPerPixel = 1280.0f / 100;
  GameObject* AddCanvas(int sortingOrder) {
    auto* o = E().CreateObject("Canvas");
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }
  Image* AddImage(GameObject* parent, Color color, float pixels, float x = 0, std::string sprite = {}) {
    auto* o = E().CreateObject("Image", parent);
    o->transform().localPosition = {x * kUnitsPerPixel, 0, 0};
    auto* image = o->AddComponent<Image>();
    image->size = {pixels * kUnitsPerPixel, pixels * kUnitsPerPixel};
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
  }
};

TEST_F(InterfaceTest, CanvasesDrawOverTheWorldByOrderThenHierarchy) {
  Open();
  AddCamera();
  AddSprite("red", 0, 0, 100)->transform().localScale = {2, 2, 1};  // 80 pixels
  auto* high = AddCanvas(5);
  auto* low = AddCanvas(1);  // created later, drawn first
  AddImage(high, {0, 0, 1, 1}, 20, -10);
  AddImage(low, {0, 1, 0, 1}, 40);
  auto* parent = AddImage(high, {1, 1, 1, 1}, 10, 15);
  AddImage(parent->gameObject(), {0, 0, 0, 1}, 6);  // a child draws over its parent
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(40, 50), kBlue) << "the higher canvas on top";
  EXPECT_PRED2(Near, shot->At(55, 50), kGreen) << "any canvas over the world";
  EXPECT_PRED2(Near, shot->At(65, 50), (Rgb{0, 0, 0})) << "child over parent";
  EXPECT_PRED2(Near, shot->At(61, 50), (Rgb{255, 255, 255})) << "the parent around it";
  EXPECT_PRED2(Near, shot->At(50, 20), kRed) << "the world where no element is";
}

TEST_F(InterfaceTest, FillAmountCropsFromTheLeft) {
  Open();
  AddCamera();
  auto* canvas = AddCanvas(0);
  AddImage(canvas, {0, 1, 0, 1}, 40, -25)->fillAmount = 0.5f;  // a plain rectangle: x 5…45
  AddImage(canvas, {1, 1, 1, 1}, 40, 25, "split")->fillAmount = 0.5f;  // the picture: x 55…95
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(20, 50), kGreen);
  EXPECT_PRED2(Near, shot->At(35, 50), kBackground) << "the cropped right half";
  EXPECT_PRED2(Near, shot->At(70, 50), kRed) << "the picture's left half, unstretched";
  EXPECT_PRED2(Near, shot->At(85, 50), kBackground) << "its right half cropped";
}

// Label pixels: how many are far from the background, and how tall their block is.
struct Ink {
  int count = 0, reddish = 0, top = 1000, bottom = -1, left = 1000, right = -1;
};

Ink InkOf(const Picture& p) {
  Ink ink;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const Rgb c = p.At(x, y);
      if (NearWithin(c, kBackground, 30)) continue;
      ++ink.count;
      ink.reddish += c.r > 150 && c.g < 90;
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  return ink;
}

TEST_F(InterfaceTest, LabelsDrawTextWithOutlineAndLines) {
  Open(200, 200);
  AddCamera();
  auto* canvas = AddCanvas(0);
  auto* label = E().CreateObject("Label", canvas)->AddComponent<TextLabel>();
  label->size = {1000, 600};
  label->fontSize = 120;  // 18.75 pixels on a 200-pixel-high window
  label->text = "HI";
  const Ink plain = InkOf(*Frame());
  if (plain.count == 0 && Log::Contains("No font found")) GTEST_SKIP() << "no DejaVu Sans Bold on this machine";
  EXPECT_GT(plain.count, 50) << "the text is drawn";
  EXPECT_EQ(plain.reddish, 0);
  EXPECT_NEAR((plain.top + plain.bottom) / 2.0, 100, 5) << "centred in its rectangle";

  label->outlineColor = {1, 0, 0, 1};
  const Ink outlined = InkOf(*Frame());
  EXPECT_GT(outlined.reddish, 20) << "an outline in its colour";
  EXPECT_GT(outlined.count, plain.count);

  label->outlineColor = Color::Clear();
  label->text = "HI\nHI";
  const Ink twoLines = InkOf(*Frame());
  EXPECT_GT(twoLines.bottom - twoLines.top, 2 * (plain.bottom - plain.top)) << "two lines, one under the other";
  EXPECT_NEAR((twoLines.top + twoLines.bottom) / 2.0, 100, 5);
}

TEST_F(InterfaceTest, ALabelThatShrinksToFitKeepsItsTextInsideItsBox) {
  Open(200, 200);
  AddCamera();
  auto* canvas = AddCanvas(0);
  auto* label = E().CreateObject("Label", canvas)->AddComponent<TextLabel>();
  label->size = {400, 300};  // 62.5 pixels wide on a 200-pixel-high window
  label->fontSize = 120;
  label->text = "HIHIHIHIHI";
  const Ink wide = InkOf(*Frame());
  if (wide.count == 0 && Log::Contains("No font found")) GTEST_SKIP() << "no DejaVu Sans Bold on this machine";
  EXPECT_GT(wide.right - wide.left, 70) << "by default the text runs past its box";
  label->shrinkToFit = true;
  const Ink fitted = InkOf(*Frame());
  EXPECT_LE(fitted.right - fitted.left, 63) << "shrunk to the box's width";
  EXPECT_GT(fitted.right - fitted.left, 55) << "and no smaller";
  EXPECT_NEAR((fitted.left + fitted.right) / 2.0, 100, 3) << "still centred";
  EXPECT_LT(fitted.bottom - fitted.top, wide.bottom - wide.top) << "its height shrinks with it";
}

}  // namespace

TEST_F(WindowTest, WhatStaysStillIsDrawnOnceAndAChangeInItShows) {
  Open();
  AddCamera();
  // A stack of still pictures on the left (the top one shows) and one that moves on the right.
  std::vector<SpriteRenderer*> still;
  for (int i = 0; i < 20; ++i) still.push_back(AddSprite("white", -0.25f, 0)->GetComponent<SpriteRenderer>());
  auto* mover = AddSprite("red", 0.25f, -0.2f);
  Frame();
  for (int i = 1; i <= 4; ++i) {
    mover->transform().localPosition.y = -0.2f + 0.1f * static_cast<float>(i);
    auto shot = Frame();
    EXPECT_PRED2(Near, shot->At(25, 50), (Rgb{255, 255, 255}));
    EXPECT_PRED2(Near, shot->At(75, 50 - 10 * (i - 2)), kRed) << "frame " << i;
  }
  EXPECT_EQ(Window().stillLayer().keptCommands(), 20u);
  EXPECT_EQ(Window().stillLayer().builds(), 1u) << "kept once, then reused";

  still.back()->color = {0, 1, 0, 1};
  mover->transform().localPosition.y = 0;
  auto shot = Frame();
  EXPECT_PRED2(Near, shot->At(25, 50), kGreen) << "a change in the still part shows";
  EXPECT_PRED2(Near, shot->At(75, 50), kRed);
  EXPECT_EQ(Window().stillLayer().keptCommands(), 19u) << "the run up to the change is kept instead";
}

TEST_F(WindowTest, TheFirstFramePresentedIsTheFirstWithSomethingToShow) {
  Open();
  E().Frame();  // no camera, no interface yet: as before the first scene is built
  E().Frame();
  EXPECT_EQ(Window().framesDrawn(), 2u);
  EXPECT_EQ(Window().framesRendered(), 0u) << "an empty window is not presented";
  AddCamera();
  AddSprite("red", 0, 0);
  auto shot = Frame();
  EXPECT_EQ(Window().framesRendered(), 1u);
  EXPECT_PRED2(Near, shot->At(50, 50), kRed);
}
