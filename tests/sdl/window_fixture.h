#pragma once
// A real SDL window on the dummy video driver (software drawing, no display)
// with an engine on it, pictures made for the test, and a way to read back
// what the window shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "support/test_support.h"

struct SDL_Surface;
namespace engine {
class Camera;
}

/// One pixel's colour, 0…255.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
void PrintTo(const Rgb& c, std::ostream* os);

/// Colours within `tolerance` per channel (blending and filtering round).
bool NearWithin(Rgb a, Rgb b, int tolerance);
inline bool Near(Rgb a, Rgb b) { return NearWithin(a, b, 6); }

inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBackground{20, 20, 20};

/// A PNG read back; pixels by top-left-origin coordinates, as an image viewer shows them.
class Picture {
 public:
  explicit Picture(const std::string& path);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool loaded() const { return surface_ != nullptr; }
  int width() const;
  int height() const;
  Rgb At(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
};

/// Writes a `w`×`h` PNG at `path`: left half `left`, right half `right`.
void WritePng(const std::string& path, int w, int h, Rgb left, Rgb right);

class WindowTest : public ::testing::Test {
 protected:
  /// Sprites written for every test (1x, 100 pixels per world unit; 40 px = 0.4 units):
  /// "red", "blue", "white"; "split" (left half red, right half green);
  /// "dense" (1x red at 40 px, 2x blue at 80 px: the same size in the world).
  void SetUp() override;
  void TearDown() override;
  /// Opens a w×h window and an engine on it; the camera sees 1×1 world units on 100×100.
  void Open(int w = 100, int h = 100);
  /// A camera tagged as the main one, at (x, y) with the given size, on the test's background.
  engine::Camera* AddCamera(float size = 0.5f, float x = 0, float y = 0);
  engine::GameObject* AddSprite(const std::string& sprite, float x, float y, int order = 0,
                                engine::GameObject* parent = nullptr);
  /// Runs one frame (drawn by the window) and reads the window back.
  std::unique_ptr<Picture> Frame();

  engine::Engine& E() { return *engine_; }
  engine::SdlBackend& Window() { return *window_; }

  TempDir dir_;
  std::string sprites_;
  std::unique_ptr<engine::Engine> engine_;
  engine::SdlBackend* window_ = nullptr;
  int shots_ = 0;
};
