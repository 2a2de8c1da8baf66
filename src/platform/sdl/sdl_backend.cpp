#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/changed_areas.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/sdl_color.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/still_layer.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/ui_renderer.h"

namespace engine {

namespace {

// Software OpenGL (llvmpipe, the driver of machines without a GPU) allocates
// and frees megabytes every frame. By default glibc hands that memory back to
// the system each time and faults it in again on the next frame, which costs
// several milliseconds of the main thread per frame: keep it instead.
void KeepFrameBuffersAllocated() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Whether SDL_VIDEODRIVER (one name, or several separated by commas) names `driver`.
bool DriverChosen(std::string_view driver) {
  const char* env = SDL_getenv("SDL_VIDEODRIVER");
  std::string_view list = env ? env : "";
  while (!list.empty()) {
    const size_t comma = list.find(',');
    if (SameName(list.substr(0, comma), driver)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// SDL's drivers that draw into memory only: a window on them is seen by no one.
bool Windowless(std::string_view driver) { return SameName(driver, "offscreen") || SameName(driver, "dummy"); }

// A GPU shows as a DRM render node. Without one, OpenGL is Mesa's llvmpipe: the CPU
// draws either way, and SDL's own software renderer does it in a fifth of the memory.
bool GpuPresent() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// Software drawing: asked for by SDL_RENDER_DRIVER=software, or chosen when no GPU is
// present and no renderer was named.
bool DrawInSoftware() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (hint && *hint) return SameName(hint, "software");
  return !GpuPresent();
}

// The title bar's and task switcher's picture; without it the desktop shows its default.
void SetWindowIcon(SDL_Window* window, const std::string& file) {
  if (file.empty()) return;
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) {
    Log::Info("No window icon (" + file + ": " + IMG_GetError() + ")");
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowSettings& settings, std::string& error) {
  KeepFrameBuffersAllocated();
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  // Touches are handled as touches; SDL's pretend mouse events for them would move the pointer twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the phone's back key reaches the game as a key
  const bool software = DrawInSoftware();
  // SDL would otherwise show a software renderer's pictures through an OpenGL texture,
  // which loads the whole GL driver (and, without a GPU, LLVM and its threads).
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // OpenGL without a GPU is llvmpipe, which by default spreads each frame over a thread per
  // core; for a frame this small, waking them all costs more CPU than the drawing they share.
  // Two keep 60 frames a second. A value the player set is kept.
  if (!software && !GpuPresent()) setenv("LP_NUM_THREADS", "2", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  b->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (settings.needsDisplay && driver && Windowless(driver) && !DriverChosen(driver)) {
    error = std::string("no display was found, and a window on SDL's ") + driver +
            " driver would be invisible";
    return nullptr;
  }
  b->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!b->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SetWindowIcon(b->window_, settings.iconFile);
  const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!software) {
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!b->renderer_) {
      Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  b->paceFrames_ = settings.paceFrames;
  b->skipUnchanged_ = settings.skipUnchangedFrames;
  b->sprites_ = std::make_unique<SpriteCache>(b->renderer_, settings.spritesDir);
  b->text_ = std::make_unique<TextCache>(b->renderer_, LocateFont(settings.fontPath));
  b->scene_ = std::make_unique<SceneRenderer>(*b->sprites_);
  b->ui_ = std::make_unique<UiRenderer>(*b->sprites_, *b->text_);
  b->still_ = std::make_unique<StillLayer>(b->renderer_);
  b->presenter_ = Presenter::Choose(b->window_, b->renderer_, GpuPresent(), settings.keepsDrawing);
  // SDL's software renderer puts copies on whole pixels by cutting; others sample between them.
  const bool softwareRenderer = b->rendererName() == "software";
  b->snap_ = softwareRenderer ? PixelSnap::Truncate : PixelSnap::Round;
  b->clipping_ = softwareRenderer ? ChangedAreas::Clipping::Resamples : ChangedAreas::Clipping::Exact;
  b->oneColour_ = std::make_unique<OneColour>(b->renderer_);
  // In software, a picture of one colour over the whole window (a veil, a backdrop) is drawn
  // as that colour stretched over what is drawn: the same pixels however the frame is cut into
  // parts, where the whole picture would be scaled for each part.
  if (softwareRenderer) {
    SdlBackend* self = b.get();
    b->plain_ = [self](const DrawCommand& c) {
      const int w = self->drawnW_, h = self->drawnH_;
      return c.kind == DrawCommand::Kind::Texture && c.angle == 0 && Reach(c, w, h) == PixelRect{0, 0, w, h} &&
             self->oneColour_->Of(c.texture);
    };
  }
  Log::Info("Frames reach the screen as " + b->presenter_.name());
  b->RefreshScreenSize();
  return b;
}

SdlBackend::~SdlBackend() {
  // Textures belong to the renderer: free them before it.
  oneColour_.reset();
  still_.reset();
  ui_.reset();
  scene_.reset();
  text_.reset();
  sprites_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::PrefetchSprites(const std::vector<std::string>& names) { sprites_->Prefetch(names); }

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
  return info.name;
}

double SdlBackend::FrameSeconds() {
  const Clock::time_point now = Clock::now();
  double seconds = 1.0 / 60.0;  // the first frame stands for one frame of play
  if (frameStarted_) seconds = std::chrono::duration<double>(now - frameStart_).count();
  frameStarted_ = true;
  frameStart_ = now;
  return seconds;
}

void SdlBackend::RefreshScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) screen_ = {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlBackend::FromWindow(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const float sx = ww > 0 ? screen_.x / static_cast<float>(ww) : 1;
  const float sy = wh > 0 ? screen_.y / static_cast<float>(wh) : 1;
  return {x * sx, screen_.y - y * sy};
}

Vector2 SdlBackend::FromTouch(float x, float y) const { return {x * screen_.x, screen_.y - y * screen_.y}; }

void SdlBackend::SetPaused(Engine& engine, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  engine.Pause(paused);
}

bool SdlBackend::PollEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, engine);
  RefreshScreenSize();
  return !closed_;
}

void SdlBackend::HandleEvent(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input;
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      engine.app.Quit();  // the caller runs the quit hooks once the loop ends
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closed_ = true;
          engine.app.Quit();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(engine, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(engine, false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          RefreshScreenSize();
          needsRedraw_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED: needsRedraw_ = true; break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      needsRedraw_ = true;
      still_->Drop();
      break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(engine, true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(engine, false); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.QueuePointerDown(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.QueuePointerUp(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.QueuePointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    // A wheel rolled away from the player is up, whatever the system's natural-scrolling setting.
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) {
        // Whole notches for events that carry no fractional amount.
        const SDL_MouseWheelEvent& w = event.wheel;
        const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        const float x = w.preciseX != 0 ? w.preciseX : static_cast<float>(w.x);
        const float y = w.preciseY != 0 ? w.preciseY : static_cast<float>(w.y);
        input.QueueWheel({flip * x, flip * y});
      }
      break;
    // The first finger down is the pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && !fingerDown_) {
        fingerDown_ = true;
        fingerId_ = event.tfinger.fingerId;
        input.QueuePointerDown(FromTouch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && event.tfinger.fingerId == fingerId_)
        input.QueuePointerMove(FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && event.tfinger.fingerId == fingerId_) {
        fingerDown_ = false;
        input.QueuePointerUp(FromTouch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        input.QueueBackKey();
      break;
    default: break;
  }
}

void SdlBackend::Record(Engine& engine, DrawList& out) {
  text_->BeginFrame(frames_);
  const Camera* camera = Camera::main();
  const Color background = camera ? camera->background : Color::Black();
  out.Clear(ToByte(background.r), ToByte(background.g), ToByte(background.b));
  if (camera) scene_->Record(engine, *camera, screen_, out);
  ui_->Record(engine, screen_, out);
  SnapToPixels(out.commands, snap_, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
}

void SdlBackend::Draw(Engine& engine) {
  const int w = static_cast<int>(screen_.x), h = static_cast<int>(screen_.y);
  if (w <= 0 || h <= 0) {  // minimised: nothing to draw, but keep the pace
    if (paceFrames_) Pace(engine.app.targetFrameRate);
    return;
  }
  if (w != drawnW_ || h != drawnH_) needsRedraw_ = true;
  drawnW_ = w;
  drawnH_ = h;
  Record(engine, current_);
  ++frames_;
  // Until the first scene is built there is nothing to show: the window's first present is
  // the first frame with a camera or an interface in it, not an empty one before it.
  const bool blank = !Camera::main() && current_.commands.empty();
  if (blank && rendered_ == 0) {
    if (paceFrames_) Pace(engine.app.targetFrameRate);
    return;
  }
  if (needsRedraw_ || !skipUnchanged_ || !(current_ == previous_)) {
    still_->Prepare(current_, previous_, w, h);
    // The window shows the last list drawn: where it keeps that picture, draw and show
    // only what changed since.
    const size_t still = still_->Holds(current_) ? still_->keptCommands() : 0;
    const bool inParts = presenter_.keepsFrame() && skipUnchanged_ && !needsRedraw_ &&
                         ChangedAreas::Find(previous_, current_, still, w, h, clipping_, areas_, plain_);
    if (!inParts) {
      still_->Draw(current_, plain_);
      presenter_.PresentWhole(w, h);
      ++rendered_;
      pixelsDrawn_ += static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
    } else if (!areas_.empty()) {  // none: the lists differ only where nothing shows
      still_->DrawParts(current_, areas_, plain_);
      presenter_.PresentParts(areas_.data(), areas_.size(), w, h);
      ++rendered_;
      ++inParts_;
      for (const PixelRect& a : areas_) pixelsDrawn_ += static_cast<uint64_t>(a.w) * static_cast<uint64_t>(a.h);
    }
    needsRedraw_ = false;
    std::swap(current_, previous_);
  }
  if (paceFrames_) Pace(engine.app.targetFrameRate);
}

void SdlBackend::Pace(int framesPerSecond) {
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)));
  const Clock::time_point now = Clock::now();
  // Deadlines advance by whole periods so the rate holds on average; after a
  // long stall the clock restarts instead of rushing frames to catch up.
  if (!paceStarted_) {
    paceStarted_ = true;
    nextPresent_ = now;
    return;
  }
  nextPresent_ += period;
  if (nextPresent_ < now - period) nextPresent_ = now;
  else if (nextPresent_ > now) std::this_thread::sleep_until(nextPresent_);
}

bool SdlBackend::CaptureScreenshot(const std::string& path) {
  if (rendered_ == 0) {
    Log::Warning("No frame to capture for " + path);
    return false;
  }
  // The last frame's commands drawn again into the back buffer and read
  // before any present: exactly what the player sees, at no cost per frame.
  still_->Draw(previous_, plain_);
  std::string error;
  const bool ok = SavePng(renderer_, drawnW_, drawnH_, path, error);
  if (!ok) Log::Warning("Could not save the screenshot " + path + ": " + error);
  return ok;
}

}  // namespace engine
