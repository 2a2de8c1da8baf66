#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/log.h"

namespace engine {

namespace {

// Gives the browser its turn until the next animation frame, or until the page is hidden or
// shown (a hidden page gets no animation frames, and the game must hear that it is paused).
// Returns whether the page is hidden.
// The time each frame took from its animation frame to its end is kept (the last 600) for
// the page's figures.
EM_ASYNC_JS(int, plumtuck_wait_for_frame, (), {
  const now = performance.now();
  if (Module.plumtuckFrameStart !== undefined) {
    const times = Module.plumtuckFrameMs || (Module.plumtuckFrameMs = []);
    times.push(now - Module.plumtuckFrameStart);
    if (times.length > 600) times.shift();
  }
  await new Promise(resolve => {
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      document.removeEventListener('visibilitychange', finish);
      resolve();
    };
    requestAnimationFrame(finish);
    document.addEventListener('visibilitychange', finish);
  });
  Module.plumtuckFrameStart = performance.now();
  return document.hidden ? 1 : 0;
});

// The browser's back button: the page turns each press into a count.
EM_JS(int, plumtuck_take_back_presses, (), {
  const n = Module.plumtuckBackPresses || 0;
  Module.plumtuckBackPresses = 0;
  return n;
});

// The page writes the data folder back to IndexedDB.
EM_JS(void, plumtuck_sync_data, (), {
  if (Module.plumtuckSyncData) Module.plumtuckSyncData();
});

// A picture the game saved for the player (a shared screenshot): the page offers it through
// the browser's share sheet where there is one, else as a download.
EM_JS(void, plumtuck_offer_file, (const char* path), {
  if (Module.plumtuckOfferFile) Module.plumtuckOfferFile(UTF8ToString(path));
});

}  // namespace

bool WebBackend::CaptureScreenshot(const std::string& path) {
  if (!window_->CaptureScreenshot(path)) return false;
  plumtuck_offer_file(path.c_str());
  return true;
}

std::unique_ptr<WebBackend> WebBackend::Create(const WindowSettings& settings, std::string& error) {
  // WebGL, always: with no renderer named the window would take a machine without /dev/dri
  // for one without a GPU and draw in software, through a 2D canvas.
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  WindowSettings page = settings;
  // The page's style sizes the canvas to fill it. SDL takes that size, and keeps following
  // it as the page resizes, only when it differs from the size asked for here, which a
  // 1 x 1 window never matches; the canvas's pixels are that size times the device's pixel
  // ratio (the window allows high DPI), and the engine hears each change as a resize.
  page.width = 1;
  page.height = 1;
  page.vsync = false;       // the animation frame paces the game
  page.paceFrames = false;
  page.needsDisplay = false;
  page.iconFile.clear();  // the page's icons are its manifest's
  auto window = SdlBackend::Create(page, error);
  if (!window) return nullptr;
  return std::unique_ptr<WebBackend>(new WebBackend(std::move(window)));
}

bool WebBackend::PollEvents(Engine& engine) {
  const bool hidden = plumtuck_wait_for_frame() != 0;
  if (hidden != hidden_) {
    hidden_ = hidden;
    Log::Info(hidden ? "The page was hidden: the game pauses" : "The page shows again: the game resumes");
    engine.Pause(hidden);
  }
  for (int n = plumtuck_take_back_presses(); n > 0; --n) engine.input.QueueBackKey();
  return window_->PollEvents(engine);
}

void WebBackend::Draw(Engine& engine) {
  if (!hidden_) window_->Draw(engine);
  const Settings& store = engine.settings();
  // A new store (the game started again) is sent once at its first frame: opening it may have
  // moved a damaged file aside or made a fresh one.
  if (&store != store_) {
    store_ = &store;
    flushesSent_ = ~store.flushes();
  }
  if (store.flushes() != flushesSent_) {
    flushesSent_ = store.flushes();
    plumtuck_sync_data();
  }
}

}  // namespace engine
