// The pictures the build draws, as the game ships them (palette PNGs): where two pictures
// meet on the screen, or a picture meets the plain colour the screen continues it with,
// there is no visible seam.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "board/regions.h"
#include "meta/title_art.h"

namespace {

const std::filesystem::path kSprites = std::string(PLUMTUCK_BINARY_DIR) + "/generated/sprites";

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb FromHex(unsigned rgb) { return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)}; }

int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

std::string Show(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// One row of a picture: its mean colour, and how far its farthest pixel strays from it.
struct Row {
  Rgb mean;
  int spread = 0;
};

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* raw = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int height() const { return surface_->h; }

  Row RowAt(int y) const {
    const auto* px = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    long sum[3] = {0, 0, 0};
    for (int x = 0; x < surface_->w; ++x)
      for (int ch = 0; ch < 3; ++ch) sum[ch] += px[x * 4 + ch];
    const long n = surface_->w;
    Row row{{static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)}, 0};
    for (int x = 0; x < surface_->w; ++x)
      row.spread = std::max(row.spread, Distance(row.mean, {px[x * 4], px[x * 4 + 1], px[x * 4 + 2]}));
    return row;
  }
  Row Top() const { return RowAt(0); }
  Row Bottom() const { return RowAt(surface_->h - 1); }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Quantising to a palette with dithering moves a pixel by a few levels; a seam is far more.
constexpr int kSameColour = 10;

class ShippedArt : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kSprites / GetParam() / "map_meadow.png"))
      GTEST_SKIP() << "no sprites in " << kSprites / GetParam() << " (build the art target)";
  }
  std::filesystem::path File(const std::string& name) const { return kSprites / GetParam() / (name + ".png"); }
};

}  // namespace

// The map stacks the regions' pictures, each one's top edge on the next one's bottom edge:
// those two rows are one even colour, so no cut shows and no tree is halved by it.
TEST_P(ShippedArt, TheMapsRegionsMeetInOneColour) {
  for (size_t i = 0; i + 1 < regions::kRegions.size(); ++i) {
    const std::string lower = "map_" + std::string(regions::kRegions[i].id);
    const std::string upper = "map_" + std::string(regions::kRegions[i + 1].id);
    const Picture below(File(lower)), above(File(upper));
    ASSERT_TRUE(below.ok() && above.ok()) << lower << " or " << upper;
    const Row top = below.Top(), bottom = above.Bottom();
    EXPECT_LE(Distance(top.mean, bottom.mean), kSameColour)
        << lower << "'s top " << Show(top.mean) << " meets " << upper << "'s bottom " << Show(bottom.mean);
    EXPECT_LE(top.spread, kSameColour) << "something crosses the top edge of " << lower;
    EXPECT_LE(bottom.spread, kSameColour) << "something crosses the bottom edge of " << upper;
  }
}

// On a screen taller than the start screen's backdrop, plain panels of its sky and its grass
// go on above and below it: its edges are exactly those colours.
TEST_P(ShippedArt, TheTitleBackdropEndsInTheColoursThatContinueIt) {
  const Picture back(File("title_back"));
  ASSERT_TRUE(back.ok());
  for (auto [row, colour, edge] : {std::tuple{back.Top(), title_art::kSkyTop, "top"},
                                   std::tuple{back.Bottom(), title_art::kGround, "bottom"}}) {
    EXPECT_LE(Distance(row.mean, FromHex(colour)), kSameColour) << edge << " edge " << Show(row.mean);
    EXPECT_LE(row.spread, kSameColour) << "something crosses the " << edge << " edge";
  }
}

INSTANTIATE_TEST_SUITE_P(Densities, ShippedArt, ::testing::Values("1x", "2x"));
