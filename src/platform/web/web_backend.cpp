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
    // Its phases: the page's events, the game's update, the drawing (see plumtuck_mark).
    const m = Module.plumtuckMarks;
    if (m && m[1] !== undefined && m[2] !== undefined && m[3] !== undefined) {
      const phases = Module.plumtuckPhaseMs || (Module.plumtuckPhaseMs = []);
      phases.push({events: m[1] - m[0], update: m[2] - m[1], draw: m[3] - m[2], after: now - m[3]});
      if (phases.length > 600) phases.shift();
    }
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
  const start = performance.now();
  if (Module.plumtuckFrameStart !== undefined) {  // from one frame's start to the next
    const gaps = Module.plumtuckFrameGapMs || (Module.plumtuckFrameGapMs = []);
    gaps.push(start - Module.plumtuckFrameStart);
    if (gaps.length > 600) gaps.shift();
  }
  Module.plumtuckFrameStart = start;
  Module.plumtuckMarks = [Module.plumtuckFrameStart];
  return document.hidden ? 1 : 0;
});

// The time a phase of the frame ended: 1 the events read, 2 the update done, 3 the drawing.
EM_JS(void, plumtuck_mark, (int phase), {
  if (Module.plumtuckMarks) Module.plumtuckMarks[phase] = performance.now();
});

// The browser's back button: the page turns each press into a count.
EM_JS(int, plumtuck_take_back_presses, (), {
  const n = Module.plumtuckBackPresses || 0;
  Module.plumtuckBackPresses = 0;
  return n;
});

// The page writes the data folder back to IndexedDB; the game waits until it is there.
// Returns whether it failed (the page says why in the console).
EM_ASYNC_JS(int, plumtuck_write_back, (), {
  if (!Module.plumtuckSyncData) return 0;
  const err = await new Promise(resolve => Module.plumtuckSyncData(resolve));
  return err ? 1 : 0;
});

// A picture the game saved for the player (a shared screenshot): the page offers it through
// the browser's share sheet where there is one, else as a download.
EM_JS(void, plumtuck_offer_file, (const char* path), {
  if (Module.plumtuckOfferFile) Module.plumtuckOfferFile(UTF8ToString(path));
});

// The canvas's WebGL context keeps its drawing buffer once shown, so that a frame draws only
// what changed since the last one (drawing every pixel of a phone's screen each frame is the
// bulk of a frame's cost where the browser draws WebGL on the CPU); it is opaque (the clear
// colour covers it) and has no depth, stencil nor multisampling, which flat pictures never use.
EM_JS(void, plumtuck_keep_drawing_buffer, (), {
  const canvas = Module.canvas;
  if (!canvas || canvas.plumtuckKeepsDrawing) return;
  const getContext = canvas.getContext.bind(canvas);
  canvas.getContext = (type, attributes) => getContext(type, Object.assign({}, attributes || {}, {
    preserveDrawingBuffer: true, alpha: false, depth: false, stencil: false, antialias: false}));
  canvas.plumtuckKeepsDrawing = true;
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
  // SDL would hand the browser its turn at each present as well (an empty timeout, so one
  // unwinding of the stack more per frame); the animation frame is the game's only wait.
  setenv("SDL_EMSCRIPTEN_ASYNCIFY", "0", 1);
  plumtuck_keep_drawing_buffer();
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
  page.keepsDrawing = true;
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
  const bool open = window_->PollEvents(engine);
  plumtuck_mark(1);
  return open;
}

void WebBackend::Draw(Engine& engine) {
  plumtuck_mark(2);
  const Settings& store = engine.settings();
  // A new store (the game started again) is sent once at its first frame: opening it may have
  // moved a damaged file aside or made a fresh one.
  if (&store != store_) {
    store_ = &store;
    flushesSent_ = ~store.flushes();
  }
  // What this frame saved is in IndexedDB before the frame is shown: a grant the player sees
  // survives the browser killed right after.
  if (store.flushes() != flushesSent_) {
    flushesSent_ = store.flushes();
    if (plumtuck_write_back() != 0)
      Log::Warning("The progress could not be written to the browser's storage; it is kept until the next save");
  }
  if (!hidden_) window_->Draw(engine);
  plumtuck_mark(3);
}

}  // namespace engine
