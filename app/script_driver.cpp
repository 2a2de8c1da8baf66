#include "script_driver.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "game/level_manager.h"
#include "game/scripted_play.h"
#include "meta/init_script.h"
#include "meta/lives_counter.h"
#include "meta/toast.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "rules/boost_type.h"
#include "services/analytics.h"

namespace {

using Verb = ScriptCommand::Verb;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A number of seconds: digits with an optional fraction, signed only where `signedOk`.
bool ParseSeconds(const std::string& text, bool signedOk, double& out) {
  if (text.empty()) return false;
  if (!signedOk && (text[0] == '+' || text[0] == '-')) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out) && std::fabs(out) <= 100.0 * 365 * 86400;
}

struct VerbInfo {
  const char* name;
  Verb verb;
  const char* usage;
};
constexpr VerbInfo kVerbs[] = {
    {"wait", Verb::Wait, "wait SECONDS"},
    {"until", Verb::Until, "until STATE SECONDS"},
    {"press", Verb::Press, "press NAME[/NAME...]"},
    {"swap", Verb::Swap, "swap COL,ROW>COL,ROW"},
    {"back", Verb::Back, "back"},
    {"pause", Verb::Pause, "pause"},
    {"resume", Verb::Resume, "resume"},
    {"quit", Verb::Quit, "quit"},
    {"restart", Verb::Restart, "restart SECONDS (the time the app stays closed, may be negative)"},
    {"clock", Verb::Clock, "clock +SECONDS or clock -SECONDS"},
    {"state", Verb::State, "state"},
    {"board", Verb::Board, "board"},
    {"shot", Verb::Shot, "shot FILE.png"},
    {"expect", Verb::Expect, "expect FIELD VALUE (a field of the state line: expect Lifes 5, expect Gems >= 10)"},
};

std::string PathOf(const engine::GameObject* o) {
  std::string path = o->name;
  for (const engine::GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

void Descendants(engine::GameObject* o, const std::string& name, std::vector<engine::GameObject*>& out) {
  for (engine::GameObject* child : o->children()) {
    if (child->destroyed()) continue;
    if (child->name == name) out.push_back(child);
    Descendants(child, name, out);
  }
}

bool OnScreen(engine::Vector2 p, engine::Vector2 screen) {
  return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

std::optional<GameState> GameStateByName(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(GameState::WaitForFailed); ++i)
    if (name == GameStateName(static_cast<GameState>(i))) return static_cast<GameState>(i);
  return std::nullopt;
}

std::optional<std::vector<ScriptCommand>> ParseScript(std::istream& in, std::string& error) {
  std::vector<ScriptCommand> commands;
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    std::string text = raw.substr(0, raw.find('#'));
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::vector<std::string> w = Words(text);
    if (w.empty()) continue;
    const size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    const std::string trimmed = text.substr(first, last - first + 1);
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(n) + " (" + trimmed + "): " + why;
      return std::nullopt;
    };
    const VerbInfo* info = nullptr;
    for (const VerbInfo& v : kVerbs)
      if (w[0] == v.name) info = &v;
    if (!info) {
      error = "line " + std::to_string(n) + ": unknown command \"" + w[0] +
              "\" (commands: wait, until, press, swap, back, pause, resume, quit, restart, clock, state, board, expect, shot)";
      return std::nullopt;
    }
    ScriptCommand c;
    c.line = n;
    c.verb = info->verb;
    c.text = trimmed;
    const size_t args = w.size() - 1;
    auto usage = [&] { return fail(std::string("expected \"") + info->usage + "\""); };
    switch (c.verb) {
      case Verb::Wait:
        if (args != 1 || !ParseSeconds(w[1], false, c.seconds)) return usage();
        break;
      case Verb::Until: {
        if (args != 2 || !ParseSeconds(w[2], false, c.seconds)) return usage();
        const auto state = GameStateByName(w[1]);
        if (!state) return fail("\"" + w[1] + "\" is not a game state (Map, PrepareGame, Playing, Pause, ...)");
        c.state = *state;
        break;
      }
      case Verb::Press:
        if (args != 1 || w[1].front() == '/' || w[1].back() == '/' || w[1].find("//") != std::string::npos)
          return usage();
        c.arg = w[1];
        break;
      case Verb::Swap: {
        if (args != 1) return usage();
        std::string why;
        const auto moves = ParseMoves(w[1], why);
        if (!moves || moves->size() != 1) return fail(moves ? std::string("one move per swap") : why);
        c.arg = w[1];
        break;
      }
      case Verb::Restart:
        if (args != 1 || !ParseSeconds(w[1], true, c.seconds)) return usage();
        break;
      case Verb::Clock:
        if (args != 1 || (w[1][0] != '+' && w[1][0] != '-') || !ParseSeconds(w[1], true, c.seconds))
          return usage();
        break;
      case Verb::Shot:
        if (args != 1) return usage();
        c.arg = w[1];
        break;
      case Verb::Expect: {
        if (args < 2) return usage();
        c.arg = w[1];
        // The value is the rest of the line, spaces and all (a list of windows, a toast).
        const size_t at = trimmed.find(w[1], trimmed.find_first_of(" \t")) + w[1].size();
        c.value = trimmed.substr(trimmed.find_first_not_of(" \t", at));
        break;
      }
      default:
        if (args != 0) return usage();
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

engine::GameObject* ResolvePath(engine::Engine& e, const std::string& path, std::string& why) {
  std::vector<std::string> names;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');) names.push_back(part);
  // Every chain of shown objects that spells the path so far; a name is ambiguous only
  // when the whole path still leads to more than one object.
  std::vector<engine::GameObject*> at, hidden;
  for (auto& o : e.objects())
    if (!o->destroyed() && o->name == names[0]) (o->activeInHierarchy() ? at : hidden).push_back(o.get());
  std::string where = "in the scene";
  for (size_t i = 0;; ++i) {
    if (at.empty()) {
      why = hidden.empty() ? "there is no object \"" + names[i] + "\" " + where
                           : "\"" + names[i] + "\" is hidden (" + PathOf(hidden[0]) + ")";
      return nullptr;
    }
    if (i + 1 == names.size()) break;
    std::vector<engine::GameObject*> next, below;
    for (engine::GameObject* o : at) Descendants(o, names[i + 1], below);
    hidden.clear();
    for (engine::GameObject* o : below) (o->activeInHierarchy() ? next : hidden).push_back(o);
    where = "under " + PathOf(at[0]) + (at.size() > 1 ? " (or the other shown " + names[i] + ")" : "");
    at = std::move(next);
  }
  if (at.size() > 1) {
    why = "\"" + path + "\" is ambiguous: it names " + std::to_string(at.size()) + " shown objects (" +
          PathOf(at[0]) + ", " + PathOf(at[1]) + (at.size() > 2 ? ", ..." : "") + ")";
    return nullptr;
  }
  return at[0];
}

ScriptDriver::ScriptDriver(Launcher launcher, TimePoint wallClock, bool headless)
    : launcher_(std::move(launcher)), wall_(wallClock), headless_(headless) {}

ScriptDriver::~ScriptDriver() { Close(); }

bool ScriptDriver::Start(bool first, std::string& why) {
  engine_ = launcher_(first, why);
  if (!engine_) return false;
  // The wall clock is the script's from the very first frame.
  engine_->clock.SetTestTime(wall_);
  paused_ = false;
  quitByGame_ = false;
  // The first scene is built at the end of the first frame: the script begins on it.
  while (engine_ && engine_->activeScene().empty() && engine_->time.frameCount() < 10) Step();
  return true;
}

void ScriptDriver::Close() {
  if (!engine_) return;
  wall_ = engine_->clock.Now();
  engine_->Quit();
  engine_->settings().Save();
  engine_.reset();
  paused_ = false;
}

void ScriptDriver::Step() {
  engine_->Frame();
  // The frames' own time (a long frame in the window counts as the engine clamps it).
  playedUs_ += std::llround(static_cast<double>(engine_->time.unscaledDeltaTime()) * 1e6);
  if (engine_->app.quitRequested()) {  // the game closed itself
    Close();
    quitByGame_ = true;
  }
}

bool ScriptDriver::NeedsRunning(std::string& why) const {
  if (engine_) return true;
  why = quitByGame_ ? "the app has closed itself (the back key on the start screen); restart starts it again"
                    : "the app is closed; restart starts it again";
  return false;
}

bool ScriptDriver::NeedsForeground(std::string& why) const {
  if (!NeedsRunning(why)) return false;
  if (!paused_) return true;
  why = "the app is in the background: no frames run until resume (clock moves the time meanwhile)";
  return false;
}

bool ScriptDriver::Wait(double seconds) {
  const int64_t until = playedUs_ + std::llround(seconds * 1e6);
  while (engine_ && playedUs_ < until) Step();
  return true;
}

bool ScriptDriver::Until(GameState state, double seconds, std::string& why) {
  const int64_t until = playedUs_ + std::llround(seconds * 1e6);
  for (;;) {
    const LevelFlow* flow = LevelFlow::Current();
    if (flow && flow->gameStatus() == state) return true;
    if (playedUs_ >= until) {
      why = std::string("the state did not become ") + GameStateName(state) + " within " + Number(seconds) +
            " s: it is " + (flow ? GameStateName(flow->gameStatus()) : "none") + " (scene \"" +
            engine_->activeScene() + "\")";
      return false;
    }
    Step();
    if (!engine_) {
      why = std::string("the app closed while waiting for ") + GameStateName(state);
      return false;
    }
  }
}

// Where a tap on the object lands: its button's centre, or its world position on the screen.
std::optional<engine::Vector2> TapPoint(const engine::GameObject& o, engine::Vector2 screen) {
  if (auto* button = o.GetComponent<engine::Button>()) {
    const engine::Rect r = button->ScreenRect(screen);
    return engine::Vector2{r.x + r.w / 2, r.y + r.h / 2};
  }
  if (engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector3 s = cam->WorldToScreenPoint(o.transform().position());
    return engine::Vector2{s.x, s.y};
  }
  return std::nullopt;
}

bool ScriptDriver::Press(const std::string& path, std::string& why) {
  engine::GameObject* target = ResolvePath(*engine_, path, why);
  if (!target) {
    why = "cannot press " + path + ": " + why;
    return false;
  }
  // A player taps what holds still: a window that is still popping open moves its buttons
  // between the press and the release. Wait (up to 3 s) for a frame in which it does not move.
  engine::Ref<engine::GameObject> held(target);
  for (int frames = 0;; ++frames) {
    const auto before = TapPoint(*target, engine_->screenSize());
    Step();
    if (!engine_) {
      why = "cannot press " + path + ": the app closed";
      return false;
    }
    target = held.get();
    if (!target || !target->activeInHierarchy()) {
      why = "cannot press " + path + ": it went away before it could be tapped";
      return false;
    }
    const auto after = TapPoint(*target, engine_->screenSize());
    if (before && after && before->x == after->x && before->y == after->y) break;
    if (frames > 180) {
      why = "cannot press " + path + ": it keeps moving";
      return false;
    }
  }
  engine::Engine& e = *engine_;
  const engine::Vector2 screen = e.screenSize();
  engine::Vector2 at;
  if (auto* button = target->GetComponent<engine::Button>()) {
    engine::Canvas* canvas = button->canvas();
    if (!button->isActiveAndEnabled() || !button->raycastTarget || !canvas || !canvas->receivesInput ||
        !canvas->isActiveAndEnabled()) {
      why = "cannot press " + path + ": it takes no input now";
      return false;
    }
    if (!button->interactable) {
      why = "cannot press " + path + ": its button is switched off";
      return false;
    }
    const engine::Rect r = button->ScreenRect(screen);
    at = {r.x + r.w / 2, r.y + r.h / 2};
    if (!OnScreen(at, screen)) {
      why = "cannot press " + path + ": its centre is off the screen";
      return false;
    }
    engine::UiElement* top = e.input.ElementAt(at);
    if (top != button) {
      why = "cannot press " + path + ": it is covered by " + (top ? PathOf(top->gameObject()) : "nothing?");
      return false;
    }
  } else if (auto* collider = target->GetComponent<engine::Collider2D>()) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !collider->isActiveAndEnabled()) {
      why = "cannot press " + path + ": it takes no input now";
      return false;
    }
    const engine::Vector3 p = target->transform().position();
    const engine::Vector3 s = cam->WorldToScreenPoint(p);
    at = {s.x, s.y};
    if (!OnScreen(at, screen)) {
      why = "cannot press " + path + ": its centre is off the screen";
      return false;
    }
    if (engine::UiElement* top = e.input.ElementAt(at)) {
      why = "cannot press " + path + ": it is covered by " + PathOf(top->gameObject());
      return false;
    }
    if (engine::Collider2D* hit = engine::Collider2D::OverlapPointAll({p.x, p.y}); hit != collider) {
      why = "cannot press " + path + ": it is covered by " + (hit ? PathOf(hit->gameObject()) : "nothing?");
      return false;
    }
  } else {
    why = "cannot press " + path + ": it takes no input (no button)";
    return false;
  }
  // A tap, as the window would deliver it: down in one frame, up in the next.
  e.input.QueuePointerDown(at);
  Step();
  if (!engine_) return true;
  engine_->input.QueuePointerUp(at);
  Step();
  return true;
}

bool ScriptDriver::Swap(const std::string& text, std::string& why) {
  std::string error;
  const ScriptedMove move = ParseMoves(text, error)->front();
  LevelManager* lm = LevelManager::THIS;
  if (!lm || lm->gameStatus() != GameState::Playing || lm->DragBlocked()) {
    why = std::string("cannot swap ") + text + ": the board takes no move now (state " +
          (lm ? GameStateName(lm->gameStatus()) : "none") + (lm && lm->DragBlocked() ? ", input blocked" : "") + ")";
    return false;
  }
  if (!lm->GetSquare(move.fromCol, move.fromRow) || !lm->GetSquare(move.toCol, move.toRow)) {
    why = "cannot swap " + text + ": the cell is not on the board (" + std::to_string(lm->maxCols) + "x" +
          std::to_string(lm->maxRows) + ")";
    return false;
  }
  PlayScriptedMove(*engine_, move);
  if (engine_->app.quitRequested()) {
    Close();
    quitByGame_ = true;
  }
  return true;
}

std::vector<std::pair<std::string, std::string>> ScriptDriver::StateFields() const {
  engine::Engine& e = *engine_;
  auto& store = e.settings();
  const LevelFlow* flow = LevelFlow::Current();
  const bool profile = InitScript::Instance != nullptr;
  auto orNull = [flow](auto value) { return flow ? std::to_string(value) : std::string("null"); };
  std::vector<std::pair<std::string, std::string>> f;
  f.emplace_back("scene", JsonQuote(e.activeScene()));
  f.emplace_back("state", flow ? JsonQuote(GameStateName(flow->gameStatus())) : "null");
  f.emplace_back("level", orNull(flow ? flow->currentLevel() : 0));
  // The profile's values while it lives; from the store on the start screen.
  f.emplace_back("Lifes", std::to_string(profile ? InitScript::Lifes : store.GetInt(StoredKeys::Lifes, 0)));
  f.emplace_back("Gems", std::to_string(profile ? InitScript::Gems : store.GetInt(StoredKeys::Gems, 0)));
  f.emplace_back("RestLifeTimer",
                 Number(profile ? InitScript::RestLifeTimer : store.GetFloat(StoredKeys::RestLifeTimer, 0)));
  const LIFESAddCounter* counter = e.FindObjectOfType<LIFESAddCounter>();
  f.emplace_back("lifeText", counter && counter->label ? JsonQuote(counter->label->text) : "null");
  // The windows: what is shown on the global menu canvas (the start screen has one too).
  std::string windows = "[";
  if (engine::GameObject* canvas = e.Find("CanvasGlobal"))
    for (engine::GameObject* w : canvas->children())
      if (w->activeInHierarchy() && !w->destroyed() && !w->GetComponent<Toast>()) {
        if (windows.size() > 1) windows += ',';
        windows += JsonQuote(w->name);
      }
  f.emplace_back("windows", windows + "]");
  const Toast* toast = e.FindObjectOfType<Toast>();
  f.emplace_back("toast", toast && toast->text ? JsonQuote(toast->text->text) : "null");
  f.emplace_back("Score", orNull(flow ? flow->Score() : 0));
  f.emplace_back("Limit", orNull(flow ? flow->Limit() : 0));
  f.emplace_back("stars", orNull(flow ? flow->stars() : 0));
  std::string boosters = "{";
  for (int i = 0; i <= static_cast<int>(BoostType::Random_color); ++i) {
    const auto type = static_cast<BoostType>(i);
    if (i) boosters += ',';
    boosters += JsonQuote(BoostTypeName(type)) + ":" + std::to_string(store.GetInt(StoredKeys::Booster(type), 0));
  }
  f.emplace_back("boosters", boosters + "}");
  return f;
}

std::string ScriptDriver::StateJson() const {
  std::string out = "{";
  for (const auto& [name, value] : StateFields()) {
    if (out.size() > 1) out += ',';
    out += JsonQuote(name) + ":" + value;
  }
  return out + "}";
}

bool ScriptDriver::Expect(const std::string& field, const std::string& value, std::string& why) const {
  const auto fields = StateFields();
  std::string path = field, sub;
  if (const size_t dot = field.find('.'); dot != std::string::npos) {
    path = field.substr(0, dot);
    sub = field.substr(dot + 1);
  }
  for (const auto& [name, raw] : fields) {
    if (name != path) continue;
    std::string actual = raw;
    if (!sub.empty()) {  // one booster: boosters.Bomb
      const std::string key = JsonQuote(sub) + ":";
      const size_t at = raw.find(key);
      if (at == std::string::npos) break;
      const size_t from = at + key.size();
      actual = raw.substr(from, raw.find_first_of(",}", from) - from);
    }
    // A comparison of numbers: expect RestLifeTimer <= 960.
    for (const char* op : {"<=", ">=", "<", ">"}) {
      const std::string o = op;
      if (value.rfind(o + " ", 0) != 0) continue;
      double want = 0, have = 0;
      if (!ParseSeconds(value.substr(o.size() + 1), true, want) || !ParseSeconds(actual, true, have)) {
        why = field + " is " + actual + ": not a number to compare with " + value;
        return false;
      }
      const bool holds = o == "<=" ? have <= want : o == ">=" ? have >= want : o == "<" ? have < want : have > want;
      if (!holds) why = field + " is " + actual + ", not " + value;
      return holds;
    }
    // A bare word stands for the text it spells: expect state Map.
    const bool quoted = actual.size() >= 2 && actual.front() == '"';
    if (actual == value || (quoted && actual == JsonQuote(value))) return true;
    why = field + " is " + actual + ", not " + value;
    return false;
  }
  why = "the state line has no field " + field;
  return false;
}

bool ScriptDriver::Execute(const ScriptCommand& c, std::ostream& out, std::string& why) {
  switch (c.verb) {
    case Verb::Wait:
      return NeedsForeground(why) && Wait(c.seconds);
    case Verb::Until:
      return NeedsForeground(why) && Until(c.state, c.seconds, why);
    case Verb::Press:
      return NeedsForeground(why) && Press(c.arg, why);
    case Verb::Swap:
      return NeedsForeground(why) && Swap(c.arg, why);
    case Verb::Back:
      if (!NeedsForeground(why)) return false;
      engine_->input.QueueBackKey();
      Step();
      return true;
    case Verb::Pause:
      if (!NeedsRunning(why)) return false;
      if (paused_) {
        why = "the app is already in the background";
        return false;
      }
      engine_->Pause(true);
      paused_ = true;
      return true;
    case Verb::Resume:
      if (!NeedsRunning(why)) return false;
      if (!paused_) {
        why = "the app is not in the background (pause sends it there)";
        return false;
      }
      engine_->Pause(false);
      paused_ = false;
      return true;
    case Verb::Quit:
      if (!NeedsRunning(why)) return false;
      Close();
      return true;
    case Verb::Restart:
      Close();
      wall_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(c.seconds));
      if (!Start(false, why)) {
        why = "the app did not start again: " + why;
        return false;
      }
      return true;
    case Verb::Clock:
      wall_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(c.seconds));
      if (engine_) engine_->clock.Advance(c.seconds);
      return true;
    case Verb::State:
      if (!NeedsRunning(why)) return false;
      out << StateJson() << std::endl;
      return true;
    case Verb::Expect:
      return NeedsRunning(why) && Expect(c.arg, c.value, why);
    case Verb::Board:
      if (!NeedsRunning(why)) return false;
      if (!LevelManager::THIS || LevelManager::THIS->maxCols <= 0 || !LevelManager::THIS->GetSquare(0, 0, true)) {
        why = "there is no board to show";
        return false;
      }
      out << BoardJson(*LevelManager::THIS) << std::endl;
      return true;
    case Verb::Shot:
      if (headless_) {
        why = "shot needs the window: run the script without --headless";
        return false;
      }
      if (!NeedsRunning(why)) return false;
      if (!engine_->backend().CaptureScreenshot(c.arg)) {
        why = "could not save the screenshot " + c.arg + " (the log says why)";
        return false;
      }
      return true;
  }
  return false;
}

int ScriptDriver::Run(const std::vector<ScriptCommand>& commands, std::ostream& out, std::ostream& err) {
  std::string why;
  if (!Start(true, why)) {
    err << "plumtuck: the app did not start: " << why << "\n";
    return 3;
  }
  for (const ScriptCommand& c : commands) {
    if (!Execute(c, out, why)) {
      err << "plumtuck: script line " << c.line << " (" << c.text << "): " << why << "\n";
      Close();
      return 3;
    }
  }
  Close();
  return 0;
}
