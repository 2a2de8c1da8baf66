// plumtuck: the game. By default it opens the window; --headless runs the
// game for a few seconds without one and prints where it stands.
#define SDL_MAIN_HANDLED  // our own main(), not SDL's
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "data_location.h"
#include "debug_hud.h"
#include "demo_board.h"
#include "game/level_manager.h"
#include "game/bot.h"
#include "game/class_state.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "game/view_sizes.h"
#include "meta/stored_keys.h"
#include "options.h"
#include "script_driver.h"
#include "version.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/web_backend.h"
#endif
#include "services/analytics.h"
#include "services/services.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// What the game ships, found once: installed beside the executable, else in the build tree.
const DataFolders& Data() {
  static const DataFolders found = LocateData(ExecutablePath(), PLUMTUCK_DATA_FROM_BIN, PLUMTUCK_ASSETS_DIR,
                                                PLUMTUCK_GENERATED_DIR);
  return found;
}

std::string AssetsDir() { return Data().assets; }

// The sprites, sounds and icons the build generated.
std::string GeneratedDir() { return Data().generated; }

std::string WindowIconFile() { return GeneratedDir() + "/icons/128x128/apps/plumtuck.png"; }

// The window: the page's canvas in a browser, else a window on the desktop. `sdl` is its
// drawing, for the figures and the screenshot.
std::unique_ptr<engine::Backend> OpenWindow(const engine::WindowSettings& settings, std::string& error,
                                            engine::SdlBackend*& sdl) {
#ifdef __EMSCRIPTEN__
  auto backend = engine::WebBackend::Create(settings, error);
  sdl = backend ? &backend->window() : nullptr;
#else
  auto backend = engine::SdlBackend::Create(settings, error);
  sdl = backend.get();
#endif
  return backend;
}

void PrintState(const LevelManager* lm) {
  if (!lm) {
    std::cout << "{\"state\":null}\n";
    return;
  }
  std::cout << "{\"state\":" << JsonQuote(GameStateName(lm->gameStatus())) << ",\"level\":" << lm->currentLevel
            << ",\"target\":" << static_cast<int>(lm->target) << ",\"limitType\":" << static_cast<int>(lm->limitType)
            << ",\"Limit\":" << lm->Limit << ",\"maxCols\":" << lm->maxCols << ",\"maxRows\":" << lm->maxRows
            << ",\"Score\":" << LevelManager::Score << "}\n";
}

// With --level: false, and says why, when the level asked for is not being played: its file
// could not be loaded (the game fell back to the map), or the run ended before it was prepared.
bool LevelStarted(const Options& opt) {
  if (opt.level < 1) return true;
  const LevelManager* lm = LevelManager::THIS;
  if (!lm) {
    std::cerr << "plumtuck: level " << opt.level << " was not prepared: the " << opt.seconds
              << " s of play asked for ended before it was loaded (give --seconds more time)\n";
    return false;
  }
  if (lm->gameStatus() == GameState::Map) {
    std::cerr << "plumtuck: level " << opt.level << " could not be loaded (the log says why)\n";
    return false;
  }
  return true;
}

void StartGame(engine::Engine& e, const Options& opt) {
  if (!opt.levelsDir.empty()) e.resources.MapFolder("Levels", opt.levelsDir);
  RegisterScenes(e);
  if (opt.level > 0) {  // straight into the level, through the level-testing shortcut
    e.settings().SetInt(StoredKeys::OpenLevel, opt.level);
    e.settings().SetInt(StoredKeys::OpenLevelTest, opt.level);
  }
  e.LoadScene(opt.level > 0 ? "game" : "main");
}

// Plays the scripted swaps as pointer drags, printing the board after each.
int RunScriptedMoves(engine::Engine& e, const Options& opt) {
  std::string error;
  auto moves = ParseMoves(opt.moves, error);
  if (!moves) {
    std::cerr << "plumtuck: --moves: " << error << "\n";
    return 2;
  }
  if (!RunUntilPlayable(e, 30)) {
    std::cerr << "plumtuck: the level did not become playable\n";
    PrintState(LevelManager::THIS);
    return 1;
  }
  // A move from or onto a cell off the board could only be a mistake: refuse the list before playing any of it.
  const LevelManager& board = *LevelManager::THIS;
  for (const ScriptedMove& m : *moves)
    if (!board.GetSquare(m.fromCol, m.fromRow) || !board.GetSquare(m.toCol, m.toRow)) {
      std::cerr << "plumtuck: --moves: the move " << m.fromCol << "," << m.fromRow << ">" << m.toCol << "," << m.toRow
                << " leaves the board of level " << board.currentLevel << " (" << board.maxCols << " columns, "
                << board.maxRows << " rows: cells 0,0 to " << board.maxCols - 1 << "," << board.maxRows - 1
                << "); no move was played\n";
      return 2;
    }
  if (opt.dump) std::cout << MoveJson(0, nullptr, false, *LevelManager::THIS) << "\n";
  int k = 0;
  for (const ScriptedMove& m : *moves) {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm || lm->gameStatus() != GameState::Playing) {
      // The level has ended (or waits for the player in a window): a drag now would land on that window.
      std::cerr << "plumtuck: the level is " << (lm ? GameStateName(lm->gameStatus()) : "gone") << " after move " << k
                << "; the other " << moves->size() - static_cast<size_t>(k) << " moves were not played\n";
      break;
    }
    const bool accepted = PlayScriptedMove(e, m);
    if (!LevelManager::THIS) break;
    std::cout << MoveJson(++k, &m, accepted, *LevelManager::THIS) << "\n";
  }
  return 0;
}

int RunHeadless(const Options& opt, engine::Engine::Config config) {
  const engine::Vector2 screen = opt.windowGiven ? engine::Vector2(static_cast<float>(opt.windowWidth),
                                                                   static_cast<float>(opt.windowHeight))
                                                 : engine::Vector2(1080, 1920);
  engine::Engine e(std::move(config), std::make_unique<engine::HeadlessBackend>(screen));
  if (opt.bot) {
    BotResult result;
    const BotKind kind = opt.strongBot ? BotKind::Strong : BotKind::Weak;
    if (opt.throughWindows) {  // the level started as a player starts it: on the map, through "MenuPlay"
      Options onTheMap = opt;
      onTheMap.level = 0;
      StartGame(e, onTheMap);
      e.LoadScene("game");
      result = PlayLevelWithBot(e, opt.level, 3600, kind);
    } else {
      StartGame(e, opt);
      result = PlayWithBot(e, 3600, {}, kind);
    }
    std::cout << BotResultJson(opt.level, e.config().seed, result) << "\n";
    e.Quit();
    e.settings().Save();
    return result.finished ? 0 : 1;
  }
  StartGame(e, opt);
  if (opt.movesGiven) {
    const int status = RunScriptedMoves(e, opt);
    e.Quit();
    e.settings().Save();
    return status;
  }
  e.RunFor(opt.seconds);
  PrintState(LevelManager::THIS);
  const bool started = LevelStarted(opt);
  e.Quit();
  e.settings().Save();
  return started ? 0 : 1;
}

int RunWindow(const Options& opt, engine::Engine::Config config, SteadyClock::time_point started) {
  engine::WindowSettings settings;
  settings.width = opt.windowWidth;
  settings.height = opt.windowHeight;
  settings.spritesDir = GeneratedDir() + "/sprites";
  settings.iconFile = WindowIconFile();
  settings.needsDisplay = opt.screenshot.empty();  // a screenshot needs no one to look at the window
  std::string error;
  engine::SdlBackend* window = nullptr;
  auto backend = OpenWindow(settings, error, window);
  if (!backend) {
    std::cerr << "plumtuck: no display to open a window on (" << error
              << "); use --headless to run without one\n";
    return 1;
  }
  int status = 0;
  {
    engine::Engine e(std::move(config), std::move(backend));
    e.SetAudioDevice(engine::SdlAudioDevice::Open(GeneratedDir() + "/sounds"));
    if (opt.demoBoard) {
      BuildDemoBoard(e, CameraSizesFor(AspectRatio(e.screenSize())).board);
    } else {
      StartGame(e, opt);
    }
    if (opt.debugHud) AddDebugHud(e);

    // Play until the window closes, or for --seconds (of game time at normal speed).
    const bool timed = opt.secondsGiven || !opt.screenshot.empty();
    double played = 0;
    bool shownFirst = false;
    while (!e.app.quitRequested()) {
      // A scene asked for is built at the end of the first frame: the first frame that shows it is the next.
      const bool sceneReady = opt.demoBoard || !e.activeScene().empty();
      e.Frame();
      if (sceneReady && !shownFirst) {
        shownFirst = true;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - started);
        engine::Log::Info("First frame of the game drawn " + std::to_string(ms.count()) + " ms after start (" +
                          window->rendererName() + " renderer, " + std::to_string(static_cast<int>(e.screenSize().x)) +
                          "x" + std::to_string(static_cast<int>(e.screenSize().y)) + " pixels)");
      }
      played += e.time.unscaledDeltaTime();
      if (timed && played >= opt.seconds) break;
    }
    const double seconds = e.time.realtimeSinceStartup();
    engine::Log::Info(std::to_string(window->framesDrawn()) + " frames in " + std::to_string(seconds) + " s, " +
                      std::to_string(window->framesRendered()) + " of them changed");
    if (timed) PrintState(LevelManager::THIS);  // as --headless does, for scripts and tests
    if (!opt.screenshot.empty() && !window->windowClosed()) {
      if (!window->CaptureScreenshot(opt.screenshot)) {
        std::cerr << "plumtuck: could not save the screenshot " << opt.screenshot << " (the log says why)\n";
        status = 1;
      }
    } else if (!opt.screenshot.empty()) {
      std::cerr << "plumtuck: the window was closed before the screenshot\n";
      status = 1;
    }
    // A window the player closed before the level was prepared is no failure.
    if ((timed || LevelManager::THIS) && !LevelStarted(opt)) status = 1;
    e.Quit();
    e.settings().Save();
  }
  SDL_Quit();
  return status;
}

// The app for the script driver: started afresh on every restart, as a new process would be,
// with the class-level values of the last run forgotten and the same data folder.
std::unique_ptr<engine::Engine> LaunchForScript(const Options& opt, const engine::Engine::Config& config,
                                                const std::string& dataDir, bool first, std::string& error) {
  ResetClassLevelState();
  Services::Reset(dataDir + "/analytics.jsonl");
  std::unique_ptr<engine::Engine> e;
  if (opt.headless) {
    const engine::Vector2 screen = opt.windowGiven ? engine::Vector2(static_cast<float>(opt.windowWidth),
                                                                     static_cast<float>(opt.windowHeight))
                                                   : engine::Vector2(1080, 1920);
    e = std::make_unique<engine::Engine>(config, std::make_unique<engine::HeadlessBackend>(screen));
  } else {
    engine::WindowSettings settings;
    settings.width = opt.windowWidth;
    settings.height = opt.windowHeight;
    settings.spritesDir = GeneratedDir() + "/sprites";
    settings.needsDisplay = true;  // a script in the window is meant to be seen (or SDL_VIDEODRIVER says otherwise)
    settings.iconFile = WindowIconFile();
    engine::SdlBackend* window = nullptr;
    auto backend = OpenWindow(settings, error, window);
    if (!backend) {
      error = "no display to open a window on (" + error + "); use --headless to run without one";
      return nullptr;
    }
    e = std::make_unique<engine::Engine>(config, std::move(backend));
    e->SetAudioDevice(engine::SdlAudioDevice::Open(GeneratedDir() + "/sounds"));
  }
  Options start = opt;
  if (!first) start.level = 0;  // a restart opens the start screen, as the player would
  StartGame(*e, start);
  return e;
}

// The years --start-time takes: the game's clock counts in nanoseconds, which reach 2262, and a
// script may still move it on by years.
constexpr int kFirstStartYear = 1970, kLastStartYear = 2199;

// The script's own "# levels:" and "# env:" lines, as tests/scripts/run.sh reads them, so a flow
// script plays the same when run directly. A --levels on the command line comes first.
bool ApplyScriptHeader(Options& opt, const std::string& text) {
  std::string error;
  const auto header = ReadScriptHeader(text, error);
  if (!header) {
    std::cerr << "plumtuck: script " << error << "\n";
    return false;
  }
  for (const auto& [name, value] : header->env) ::setenv(name.c_str(), value.c_str(), 1);
  if (!header->levels.empty() && opt.levelsDir.empty()) {
    const std::filesystem::path script = opt.script == "-" ? std::filesystem::path("-") : std::filesystem::path(opt.script);
    opt.levelsDir = (script.parent_path() / "levels" / header->levels).string();
  }
  return true;
}

int RunScript(const Options& opt, const engine::Engine::Config& config, const std::string& dataDir,
              const std::string& text) {
  std::istringstream in(text);
  std::string error;
  const auto commands = ParseScript(in, error);
  if (!commands) {
    std::cerr << "plumtuck: script " << error << "\n";
    return 3;
  }
  ScriptDriver::TimePoint wall = std::chrono::system_clock::now();
  if (!opt.startTime.empty()) {
    const auto parsed = engine::Clock::Parse(opt.startTime);
    const int year = parsed ? std::stoi(opt.startTime.substr(0, 4)) : 0;
    if (!parsed || year < kFirstStartYear || year > kLastStartYear) {
      std::cerr << "plumtuck: --start-time needs a local time \"YYYY-MM-DD HH:MM:SS\" from " << kFirstStartYear
                << "-01-01 00:00:00 to " << kLastStartYear << "-12-31 23:59:59, not \"" << opt.startTime << "\"\n";
      return 2;
    }
    wall = *parsed;
  }
  int status = 0;
  {
    ScriptDriver driver(
        [&](bool first, std::string& why) { return LaunchForScript(opt, config, dataDir, first, why); }, wall,
        opt.headless);
    driver.ResumeAfter(opt.scriptFrom);
    status = driver.Run(*commands, std::cout, std::cerr);
  }
  if (!opt.headless) SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const SteadyClock::time_point started = SteadyClock::now();
  std::string error;
  auto parsed = ParseOptions(argc, argv, error);
  if (!parsed) {
    std::cerr << "plumtuck: " << error << "\n" << UsageText();
    return 2;
  }
  Options opt = *parsed;
  if (opt.help) {
    std::cout << UsageText();
    return 0;
  }
  if (opt.version) {
    std::cout << VersionText();
    return 0;
  }
  // A script is read whole before anything starts: its header lines may name the levels and
  // set the environment the game starts with.
  std::string scriptText;
  if (opt.scriptGiven) {
    auto text = ReadScriptText(opt.script, std::cin, error);
    if (!text) {
      std::cerr << "plumtuck: " << error << "\n";
      return 1;
    }
    scriptText = std::move(*text);
    if (!ApplyScriptHeader(opt, scriptText)) return 3;
  }

  if (!opt.levelsDir.empty()) {
    if (const std::string why = engine::FolderReadError(opt.levelsDir); !why.empty()) {
      std::cerr << "plumtuck: cannot read the levels folder " << opt.levelsDir << ": " << why << "\n";
      return 1;
    }
  }
  const std::string dataDir = opt.dataDir.empty() ? DefaultDataDir() : opt.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::cerr << "plumtuck: cannot use the data folder " << dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  engine::Log::SetFile(dataDir + "/plumtuck.log");
  engine::Log::Info("Game data from " + AssetsDir() + ", sprites and sounds from " + GeneratedDir());
  Services::Reset(dataDir + "/analytics.jsonl");

  const uint64_t seed = opt.seedGiven ? opt.seed
                                      : static_cast<uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count());
  // The seed in the log, so that any run, seeded or not, can be played again.
  engine::Log::Info("Random seed " + std::to_string(seed) +
                    (opt.seedGiven ? std::string(" (--seed)") : " (from the clock: --seed " + std::to_string(seed) +
                                                                    " plays this run again)"));
  engine::Engine::Config config{dataDir, AssetsDir(), seed};
  if (opt.scriptGiven) {
    const int status = RunScript(opt, config, dataDir, scriptText);
#ifdef __EMSCRIPTEN__
    // The page's timers and sound keep its runtime alive: its end is said in so many words.
    emscripten_force_exit(status);
#endif
    return status;
  }
  return opt.headless ? RunHeadless(opt, std::move(config)) : RunWindow(opt, std::move(config), started);
}
