// The sprite cache on its own, over a software renderer drawing into a surface.
#include "platform/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "support/test_support.h"
#include "window_fixture.h"

namespace {

// A palette picture, as the build ships the sprites: left half colour 0, right half colour 1.
void WritePalettePng(const std::string& path, SDL_Color left, SDL_Color right) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(s, nullptr);
  const SDL_Color colours[2] = {left, right};
  SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
  SDL_Rect l{0, 0, 20, 20}, r{20, 0, 20, 20};
  SDL_FillRect(s, &l, 0);
  SDL_FillRect(s, &r, 1);
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class SpriteCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    for (const char* name : {"a", "b", "c"}) WritePng(dir_.File(std::string("1x/") + name + ".png"), 40, 20, kRed, kBlue);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  TempDir dir_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// The map asks for the next backdrops up; once it asks for others, or for none (the board
// shows), what was decoded and never drawn is let go, and still draws when asked for later.
TEST_F(SpriteCacheTest, PicturesDecodedAheadAndNoLongerWantedAreLetGoYetStillLoadLater) {
  engine::SpriteCache cache(renderer_, dir_.path());
  cache.Prefetch({"a", "b"});
  EXPECT_EQ(cache.PrefetchedCount(), 2u);
  cache.Prefetch({"b", "c"});  // "a" is let go, "b" stays on its way
  EXPECT_EQ(cache.PrefetchedCount(), 2u);
  const engine::SpriteTexture* b = cache.Get("b", 100);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(cache.PrefetchedCount(), 1u);  // drawn: no longer waiting
  cache.Prefetch({});
  EXPECT_EQ(cache.PrefetchedCount(), 0u);
  for (const char* name : {"a", "b", "c"}) {
    const engine::SpriteTexture* t = cache.Get(name, 100);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->width, 40);
    EXPECT_EQ(t->height, 20);
    EXPECT_FLOAT_EQ(t->unitsW, 0.4f);
  }
  EXPECT_EQ(cache.Get("b", 100), b);  // a drawn picture is never let go
  cache.Prefetch({"a"});  // loaded already: nothing to decode
  EXPECT_EQ(cache.PrefetchedCount(), 0u);
  EXPECT_FALSE(engine::Log::Contains("Missing sprite"));
}

// Decodes let go while still running are freed once done, or when the cache goes
// (the leak checker of the test build watches this one).
TEST_F(SpriteCacheTest, DecodesLetGoWhileRunningAreFreed) {
  engine::SpriteCache cache(renderer_, dir_.path());
  for (int round = 0; round < 20; ++round) {
    cache.Prefetch({"a", "b", "c"});
    cache.Prefetch({});
  }
  EXPECT_EQ(cache.PrefetchedCount(), 0u);
  ASSERT_NE(cache.Get("c", 100), nullptr);
}

// Palette pictures: one with only opaque colours is copied without blending, one with a
// see-through colour is blended.
TEST_F(SpriteCacheTest, PalettePicturesAreCopiedWhenOpaqueAndBlendedWhenNot) {
  WritePalettePng(dir_.File("1x/solid.png"), {255, 0, 0, 255}, {0, 0, 255, 255});
  WritePalettePng(dir_.File("1x/glass.png"), {255, 0, 0, 255}, {0, 0, 255, 128});
  engine::SpriteCache cache(renderer_, dir_.path());
  cache.Prefetch({"glass"});  // decoded on the worker or on the spot: the same answer
  for (const auto& [name, expected] : {std::pair{"solid", SDL_BLENDMODE_NONE}, std::pair{"glass", SDL_BLENDMODE_BLEND}}) {
    const engine::SpriteTexture* t = cache.Get(name, 100);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->width, 40) << name;
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    ASSERT_EQ(SDL_GetTextureBlendMode(t->texture, &mode), 0);
    EXPECT_EQ(mode, expected) << name;
  }
}

}  // namespace
