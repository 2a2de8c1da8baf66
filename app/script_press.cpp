// press: the object a path names, and a tap on it through the engine's input.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/camera.h"
#include "platform/collider2d.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "script_driver.h"

namespace {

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

// Why a tap on the button would not land, or empty when it would: the same checks as press.
std::string WhyNotTappable(engine::Engine& e, engine::Button& button) {
  engine::Canvas* canvas = button.canvas();
  if (!button.isActiveAndEnabled() || !button.raycastTarget || !canvas || !canvas->receivesInput ||
      !canvas->isActiveAndEnabled())
    return "it takes no input now";
  if (!button.interactable) return "its button is switched off";
  const engine::Vector2 screen = e.screenSize();
  const engine::Rect r = button.ScreenRect(screen);
  const engine::Vector2 at = {r.x + r.w / 2, r.y + r.h / 2};
  if (!OnScreen(at, screen)) return "its centre is off the screen";
  engine::UiElement* top = e.input.ElementAt(at);
  if (top != &button) return "it is covered by " + (top ? PathOf(top->gameObject()) : std::string("nothing?"));
  return {};
}

bool SameWords(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::vector<PressableName> PressableNames(engine::Engine& e) {
  std::vector<PressableName> names;
  for (const auto& o : e.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    engine::Button* button = o->GetComponent<engine::Button>();
    if (!button || !WhyNotTappable(e, *button).empty()) continue;
    // The shortest path press takes for it: its name, then an ancestor's name before it, then the whole path.
    std::string path = o->name, why;
    if (ResolvePath(e, path, why) != o.get()) {
      path.clear();
      for (const engine::GameObject* a = o->parent(); a && path.empty(); a = a->parent())
        if (ResolvePath(e, a->name + "/" + o->name, why) == o.get()) path = a->name + "/" + o->name;
      if (path.empty()) path = PathOf(o.get());
    }
    const engine::TextLabel* label = o->GetComponentInChildren<engine::TextLabel>();
    names.push_back({path, label ? std::optional<std::string>(label->text) : std::nullopt});
  }
  return names;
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

bool ScriptDriver::Press(const std::string& path, std::string& why) {
  engine::GameObject* target = ResolvePath(*engine_, path, why);
  if (!target) {
    why = "cannot press " + path + ": " + why;
    if (why.find(": there is no object \"") != std::string::npos) {
      // Say what could have been meant: a button showing those words, and what can be pressed now.
      const std::vector<PressableName> names = PressableNames(*engine_);
      const std::string last = path.substr(path.rfind('/') + 1);
      for (const PressableName& n : names)
        if (n.label && SameWords(*n.label, last)) {
          why += "; the button showing \"" + *n.label + "\" is " + n.path;
          break;
        }
      constexpr size_t kListed = 24;
      why += names.empty() ? "; nothing can be pressed now" : "; pressable now: ";
      for (size_t i = 0; i < names.size() && i < kListed; ++i) why += (i ? ", " : "") + names[i].path;
      if (names.size() > kListed) why += ", ... (names lists them all)";
    }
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
    if (const std::string whyNot = WhyNotTappable(e, *button); !whyNot.empty()) {
      why = "cannot press " + path + ": " + whyNot;
      return false;
    }
    const engine::Rect r = button->ScreenRect(screen);
    at = {r.x + r.w / 2, r.y + r.h / 2};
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


// The interface element over the middle of the map, when it is not the map's own.
std::string ScriptDriver::MapCover(engine::Vector2 at) const {
  engine::UiElement* top = engine_->input.ElementAt(at);
  if (top && top->canvas() && top->canvas()->gameObject()->name != "MapCanvas") return PathOf(top->gameObject());
  return {};
}

// wheel: the mouse over the middle of the screen rolls a notch a frame (the last one
// the fraction left), then one more frame runs.
bool ScriptDriver::Wheel(double notches, std::string& why) {
  const engine::Vector2 screen = engine_->screenSize();
  const engine::Vector2 at = {screen.x / 2, screen.y / 2};
  if (const std::string cover = MapCover(at); !cover.empty()) {
    why = "cannot roll the wheel: the map is covered by " + cover;
    return false;
  }
  engine_->input.QueuePointerMove(at);
  const float sign = notches > 0 ? 1.0f : -1.0f;
  for (double left = std::fabs(notches); left > 0 && engine_;) {
    const float notch = static_cast<float>(std::min(1.0, left));
    left -= notch;
    engine_->input.QueueWheel({0, sign * notch});
    Step();
  }
  if (engine_) Step();
  return true;
}

// scroll: a finger dragging the map in strokes of up to half the screen, 20 pixels a
// frame, then the glide left to run out. Positive pixels move the view up the map.
bool ScriptDriver::Scroll(double pixels, std::string& why) {
  const engine::Vector2 screen = engine_->screenSize();
  const float stroke = screen.y / 2;
  const float dir = pixels > 0 ? -1.0f : 1.0f;  // the finger goes down to move up the map
  double left = std::fabs(pixels);
  while (left > 0) {
    const float length = static_cast<float>(std::min<double>(left, stroke));
    left -= length;
    engine::Vector2 at = {screen.x / 2, screen.y / 2 - dir * stroke / 2};
    if (const std::string cover = MapCover(at); !cover.empty()) {
      why = "cannot scroll: the map is covered by " + cover;
      return false;
    }
    engine_->input.QueuePointerDown(at);
    Step();
    for (float done = 0; done < length && engine_;) {
      const float step = std::min(20.0f, length - done);
      done += step;
      at.y += dir * step;
      engine_->input.QueuePointerMove(at);
      Step();
    }
    if (!engine_) return true;
    engine_->input.QueuePointerUp(at);
    Step();
  }
  // Let the glide run out: the view stands still for two frames in a row.
  float last = NAN;
  for (int frames = 0, still = 0; frames < 600 && engine_ && still < 2; ++frames) {
    Step();
    engine::Camera* cam = engine_ ? engine::Camera::main() : nullptr;
    const float y = cam ? cam->transform().position().y : 0;
    still = (y == last) ? still + 1 : 0;
    last = y;
  }
  return true;
}
