#pragma once
// The game scene with its profile, on a test clock, with the shop windows
// the profile opens and closes standing in as plain closed objects.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <functional>
#include <memory>
#include <string>

#include "game/scenes.h"
#include "meta/init_script.h"
#include "meta/lives_counter.h"
#include "meta/toast.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "support/test_support.h"

/// The process's time zone set to `tz` (POSIX form: "<+14>-14" is UTC+14) while it lives.
class ZoneScope {
 public:
  explicit ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> old_;
};

class ProfileTest : public GameTest {
 protected:
  static engine::Clock::TimePoint T0() { return *engine::Clock::Parse("2026-06-01 12:00:00"); }

  void SetUp() override {
    GameTest::SetUp();
    Start();
  }
  /// The game as after a restart: the same store, a fresh process, the clock at `now`.
  /// `beforeLoad` runs on the new engine before the scene loads (to damage the store, say).
  void RestartAt(engine::Clock::TimePoint now, const std::function<void()>& beforeLoad = {}) {
    Restart();
    RegisterScenes(E());
    E().clock.SetTestTime(now);
    if (beforeLoad) beforeLoad();
    LoadGame();
    StandInWindows();
  }
  /// The game killed (nothing of it runs on the way out: only what was flushed
  /// survives), then started again at `now` on what the kill left.
  void KillAndRestartAt(engine::Clock::TimePoint now) {
    const std::string db = dir_.File("settings.db"), kept = dir_.File("killed.db");
    std::filesystem::copy_file(db, kept, std::filesystem::copy_options::overwrite_existing);
    engine_.reset();  // its saves on the way out are what a kill never makes
    std::filesystem::copy_file(kept, db, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(kept);
    ResetGameClassState();
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{dir_.path(), PLUMTUCK_ASSETS_DIR, 1},
                                               std::make_unique<engine::HeadlessBackend>());
    UseSampleLevels();
    RegisterScenes(E());
    E().clock.SetTestTime(now);
    LoadGame();
    StandInWindows();
  }
  void Start() {
    E().clock.SetTestTime(T0());
    LoadGame();
    StandInWindows();
  }
  InitScript& P() { return *InitScript::Instance; }
  engine::Settings& Store() { return E().settings(); }
  LIFESAddCounter& Counter() {
    auto* counter = E().FindObjectOfType<LIFESAddCounter>();
    EXPECT_NE(counter, nullptr);
    return *counter;
  }
  /// The toast's text while it is shown, else empty.
  std::string ToastText() {
    if (!P().toast || !P().toast->gameObject()->activeSelf()) return {};
    return P().toast->text->text;
  }

 private:
  void StandInWindows() {
    engine::GameObject* canvas = P().menuCanvas.get();
    if (!P().gemsShop) P().gemsShop = E().CreateObject("GemsShop", canvas, false);
    if (!P().liveShop) P().liveShop = E().CreateObject("LiveShop", canvas, false);
  }
};
