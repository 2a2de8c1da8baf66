// Window events as the engine sees them: the mouse and the first touch as
// the one pointer in lower-left-origin pixels, the back key, focus as pause,
// and closing the window.
#include <SDL.h>

#include "platform/component.h"
#include "window_fixture.h"

using namespace engine;

namespace {

void PushMouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void PushMouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

void PushWheel(int y, float preciseY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.which = which;
  e.wheel.y = y;
  e.wheel.preciseY = preciseY;
  e.wheel.direction = direction;
  SDL_PushEvent(&e);
}

void PushWindowEvent(SDL_Window* window, Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = event;
  SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  SDL_PushEvent(&e);
}

struct PauseRecorder : Component {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class EventsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Open(100, 200);
    ASSERT_EQ(E().screenSize(), (Vector2{100, 200}));
  }
  const Input& In() { return E().input; }
};

TEST_F(EventsTest, MouseIsThePointerWithTheOriginAtTheLowerLeft) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  E().Frame();
  EXPECT_TRUE(In().GetMouseButtonDown());
  EXPECT_EQ(In().mousePosition(), (Vector2{10, 180}));

  PushMouseMotion(30, 150);
  E().Frame();
  EXPECT_TRUE(In().GetMouseButton());
  EXPECT_EQ(In().mousePosition(), (Vector2{30, 50}));

  PushMouseButton(SDL_MOUSEBUTTONDOWN, 60, 60, SDL_BUTTON_RIGHT);  // only the left button presses
  PushMouseButton(SDL_MOUSEBUTTONUP, 40, 160);
  E().Frame();
  EXPECT_FALSE(In().GetMouseButtonDown());
  EXPECT_TRUE(In().GetMouseButtonUp());
  EXPECT_EQ(In().mousePosition(), (Vector2{40, 40}));
}

TEST_F(EventsTest, FirstTouchIsThePointerAndOtherFingersAreIgnored) {
  PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  // The mouse events SDL makes up for a touch must not move the pointer a second time.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 90, 190, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  E().Frame();
  EXPECT_TRUE(In().GetMouseButtonDown());
  EXPECT_EQ(In().mousePosition(), (Vector2{25, 150}));

  PushFinger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
  PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  PushFinger(SDL_FINGERUP, 8, 0.8f, 0.8f);
  E().Frame();
  EXPECT_TRUE(In().GetMouseButton()) << "the second finger lifting does not release the pointer";
  EXPECT_EQ(In().mousePosition(), (Vector2{50, 100}));

  PushFinger(SDL_FINGERUP, 7, 0.5f, 0.75f);
  E().Frame();
  EXPECT_TRUE(In().GetMouseButtonUp());
  EXPECT_EQ(In().mousePosition(), (Vector2{50, 50}));
}

TEST_F(EventsTest, WheelRolledAwayFromThePlayerIsUp) {
  PushWheel(1, 1);
  PushWheel(0, 0.5f);  // a fraction of a notch, as touchpads send
  E().Frame();
  EXPECT_EQ(In().mouseScrollDelta(), (Vector2{0, 1.5f}));
  // The system's natural scrolling reports the roll reversed; SDL says so and it is undone.
  PushWheel(-1, -1, SDL_MOUSEWHEEL_FLIPPED);
  E().Frame();
  EXPECT_EQ(In().mouseScrollDelta(), (Vector2{0, 1}));
  PushWheel(-2, 0);  // an event without the fractional amount counts its whole notches
  E().Frame();
  EXPECT_EQ(In().mouseScrollDelta(), (Vector2{0, -2}));
  PushWheel(3, 3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);  // made up by SDL from a touch
  E().Frame();
  EXPECT_EQ(In().mouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(EventsTest, EscapeAndTheBackKeyAreTheBackKey) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    PushKey(key);
    E().Frame();
    EXPECT_TRUE(In().backKeyDown()) << SDL_GetKeyName(key);
  }
  PushKey(SDLK_ESCAPE, 1);  // a key held down repeating is one press
  PushKey(SDLK_SPACE);
  E().Frame();
  EXPECT_FALSE(In().backKeyDown());
}

TEST_F(EventsTest, FocusLostAndRegainedPauseAndResumeOnce) {
  auto* recorder = E().CreateObject("Recorder")->AddComponent<PauseRecorder>();
  E().Frame();  // hooks reach started components
  PushWindowEvent(Window().window(), SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(Window().window(), SDL_WINDOWEVENT_FOCUS_LOST);
  E().Frame();
  PushWindowEvent(Window().window(), SDL_WINDOWEVENT_FOCUS_GAINED);
  E().Frame();
  EXPECT_EQ(recorder->calls, (std::vector<bool>{true, false}));
}

// The quit hooks are the caller's to run (Engine::Quit), once its loop ends.
TEST_F(EventsTest, ClosingTheWindowEndsTheGame) {
  EXPECT_TRUE(Window().PollEvents(E()));
  PushWindowEvent(Window().window(), SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(Window().PollEvents(E()));
  EXPECT_TRUE(Window().windowClosed());
  EXPECT_TRUE(E().app.quitRequested());
}

}  // namespace
