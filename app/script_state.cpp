// The state line of the script driver, and expect, which checks one of its fields.
#include <cmath>
#include <algorithm>
#include <sstream>

#include "game/level_display.h"
#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/levels_map.h"
#include "meta/lives_counter.h"
#include "meta/stored_keys.h"
#include "meta/toast.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "rules/boost_icon.h"
#include "rules/boost_type.h"
#include "rules/level_rules.h"
#include "script_driver.h"
#include "services/analytics.h"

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
  // The profile's values while it lives; on the start screen there is none (what the store
  // holds there is not yet counted on to now: time away gives lives back when it loads).
  f.emplace_back("Lifes", profile ? std::to_string(InitScript::profile().lives) : "null");
  f.emplace_back("Gems", profile ? std::to_string(InitScript::profile().gems) : "null");
  f.emplace_back("RestLifeTimer", profile ? ScriptNumber(InitScript::profile().countdown) : "null");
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
  // The video offer ("Image/Video") of the topmost shown window that has one: shown or not.
  std::string video = "null";
  if (engine::GameObject* canvas = e.Find("CanvasGlobal"))
    for (engine::GameObject* w : canvas->children())
      if (w->activeInHierarchy() && !w->destroyed())
        if (engine::GameObject* v = w->transform().Find("Image/Video")) video = v->activeInHierarchy() ? "true" : "false";
  f.emplace_back("video", video);
  // The offline services' overlay in front, if any: "Ad", "NetworkAd", "Store" or "Achievements"
  // (the name its buttons' paths start with), and the title it shows: the achievements' window
  // shows the best scores too, as "Leaderboard".
  std::string overlay = "null", overlayTitle = "null";
  if (engine::GameObject* canvas = e.Find("CanvasGlobal"))
    for (const char* name : {"Ad", "NetworkAd", "Store", "Achievements"})
      if (engine::GameObject* o = canvas->transform().Find(name); o && o->activeInHierarchy()) {
        overlay = JsonQuote(name);
        const engine::GameObject* title = o->transform().Find("Title");
        const auto* label = title ? title->GetComponent<engine::TextLabel>() : nullptr;
        overlayTitle = label ? JsonQuote(label->text) : "null";
      }
  f.emplace_back("overlay", overlay);
  f.emplace_back("overlayTitle", overlayTitle);
  const Toast* toast = e.FindObjectOfType<Toast>();
  f.emplace_back("toast", toast && toast->text ? JsonQuote(toast->text->text) : "null");
  f.emplace_back("Score", orNull(flow ? flow->Score() : 0));
  f.emplace_back("Limit", orNull(flow ? flow->Limit() : 0));
  f.emplace_back("stars", orNull(flow ? flow->stars() : 0));
  std::string boosters = "{";
  for (int i = 0; i <= static_cast<int>(BoostType::Lolli_Pop); ++i) {
    const auto type = static_cast<BoostType>(i);
    if (i) boosters += ',';
    boosters += JsonQuote(BoostTypeName(type)) + ":" + std::to_string(store.GetInt(StoredKeys::Booster(type), 0));
  }
  f.emplace_back("boosters", boosters + "}");
  // The first level's tutorial: "waiting" for its move, "shown" over the board, or "done".
  f.emplace_back("tutorial", !flow                        ? "null"
                             : e.Find("TutorialOverlay") ? "\"shown\""
                             : e.Find("TutorialManager") ? "\"waiting\""
                                                         : "\"done\"");
  // The daily wheel: whether its map button shows, and the spins counted in the last 24 hours.
  const engine::GameObject* wheelButton = e.Find("SpinWheelButton");
  f.emplace_back("spinButton", wheelButton && wheelButton->activeSelf() ? "true" : "false");
  f.emplace_back("Spinned", std::to_string(store.GetInt(StoredKeys::Spinned, 0)));
  // Kept in the store: ads bought away (1) and the highest level won.
  f.emplace_back("RemoveAds", std::to_string(store.GetInt(StoredKeys::RemoveAds, 0)));
  f.emplace_back("UnlockLevel", std::to_string(store.GetInt(StoredKeys::UnlockLevel, 0)));
  const LevelRules* level = BoostIcon::Level();
  const BoostIcon* armed = level ? level->activatedBoost.get() : nullptr;
  f.emplace_back("armed", armed ? JsonQuote(BoostTypeName(armed->type)) : "null");
  // The level the map's figure stands on.
  const LevelsMap* map = LevelsMap::Instance;
  f.emplace_back("mapLevel", map && map->CharacterLevel ? std::to_string(map->CharacterLevel->Number) : "null");
  // The level nearest the middle of the map's view.
  const engine::Camera* cam = engine::Camera::main();
  const MapLevel* middle = nullptr;
  if (map && cam)
    for (const auto& ref : map->levelBtns)
      if (const MapLevel* l = ref.get();
          l && (!middle || std::fabs(l->PathPivot.y - cam->transform().position().y) <
                               std::fabs(middle->PathPivot.y - cam->transform().position().y)))
        middle = l;
  f.emplace_back("mapView", middle ? std::to_string(middle->Number) : "null");
  // The display's counters as the player sees them, by name; only those shown.
  std::string counters = "{";
  std::vector<std::string> seen;
  for (Counter_* c : e.FindObjectsOfType<Counter_>()) {
    const engine::GameObject* o = c->gameObject();
    if (!o->activeInHierarchy() || !c->txt || std::find(seen.begin(), seen.end(), o->name) != seen.end()) continue;
    seen.push_back(o->name);
    if (counters.size() > 1) counters += ',';
    counters += JsonQuote(o->name) + ":" + JsonQuote(c->txt->text);
  }
  f.emplace_back("counters", counters + "}");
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
      // A counter's text compares as the number it shows: counters.Score > 0.
      const std::string number = actual.size() >= 2 && actual.front() == '"' ? actual.substr(1, actual.size() - 2) : actual;
      if (!ParseScriptNumber(value.substr(o.size() + 1), true, want) || !ParseScriptNumber(number, true, have)) {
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

