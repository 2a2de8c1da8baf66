/*
 * Draws real frames through SDL's dummy video driver and reads them back as pixels by way of PNG
 * files. SetUp writes the sprite files, Open builds the window backend and hands it to the engine,
 * the Add helpers fill the scene, and Frame draws, saves and reloads the result. Open has to run
 * before the helpers that follow it, because they dereference the engine and window pointers it
 * sets. The engine owns the backend, and window_ only borrows it.
 */
#include "window_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"

// GoogleTest finds this by argument-dependent lookup and uses it to print colours in failure
// messages.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The bound is inclusive and applies to each channel alone: with tolerance 6, 20 matches 26 but
// not 27.
bool NearWithin(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Picture::Picture(const std::string& path) {
  if (SDL_Surface* raw = IMG_Load(path.c_str())) {
    // RGBA32 puts the bytes in memory as R, G, B, A on either endianness, which At relies on when
    // it reads p[0] to p[2].
    surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
  }
}

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Picture::width() const { return surface_ ? surface_->w : 0; }
int Picture::height() const { return surface_ ? surface_->h : 0; }

Rgb Picture::At(int x, int y) const {
  // No stored channel can be -1, so a read outside the picture never equals a real pixel under ==.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-1, -1, -1};
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2]};
}

void WritePng(const std::string& path, int w, int h, Rgb left, Rgb right) {
  // IMG_SavePNG does not create folders, so the 1x and 2x directories are made here.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // A failed ASSERT returns from this function only; the calling test carries on.
  ASSERT_NE(s, nullptr);
  // The right half takes the odd column: a width of 41 splits into 20 and 21.
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, 255));
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, 255));
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

void WindowTest::SetUp() {
  // Software drawing without a display: the same pixels on every machine.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  sprites_ = dir_.File("sprites");
  WritePng(sprites_ + "/1x/red.png", 40, 40, kRed, kRed);
  WritePng(sprites_ + "/1x/blue.png", 40, 40, kBlue, kBlue);
  WritePng(sprites_ + "/1x/white.png", 40, 40, {255, 255, 255}, {255, 255, 255});
  WritePng(sprites_ + "/1x/split.png", 40, 40, kRed, kGreen);
  // The two densities differ in colour, so a drawn pixel tells which file was picked.
  WritePng(sprites_ + "/1x/dense.png", 40, 40, kRed, kRed);
  WritePng(sprites_ + "/2x/dense.png", 80, 80, kBlue, kBlue);
}

void WindowTest::TearDown() {
  // The engine goes first because it owns the backend, whose SDL objects must be released before
  // SDL_Quit. From here window_ dangles.
  engine_.reset();
  SDL_Quit();
}

void WindowTest::Open(int w, int h) {
  engine::WindowSettings settings;
  settings.width = w;
  settings.height = h;
  settings.spritesDir = sprites_;
  settings.vsync = false;
  settings.paceFrames = false;
  std::string error;
  auto backend = engine::SdlBackend::Create(settings, error);
  ASSERT_NE(backend, nullptr) << error;
  // Taken before the move below, which leaves backend null.
  window_ = backend.get();
  engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{}, std::move(backend));
}

engine::Camera* WindowTest::AddCamera(float size, float x, float y) {
  auto* o = E().CreateObject("Main Camera");
  o->tag = "MainCamera";
  o->transform().localPosition = {x, y, -10};
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographicSize = size;
  camera->background = {kBackground.r / 255.0f, kBackground.g / 255.0f, kBackground.b / 255.0f, 1};
  return camera;
}

engine::GameObject* WindowTest::AddSprite(const std::string& sprite, float x, float y, int order,
                                          engine::GameObject* parent) {
  auto* o = E().CreateObject(sprite, parent);
  o->transform().localPosition = {x, y, 0};
  o->AddComponent<engine::SpriteRenderer>(sprite, order);
  return o;
}

std::unique_ptr<Picture> WindowTest::Frame() {
  E().Frame();
  const std::string path = dir_.File("shot" + std::to_string(shots_++) + ".png");
  // EXPECT, since ASSERT can't be used in a function that returns a value. After a failed capture
  // the Picture returned is simply not loaded.
  EXPECT_TRUE(Window().CaptureScreenshot(path));
  return std::make_unique<Picture>(path);
}
