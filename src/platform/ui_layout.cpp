/*
 * Checks an interface by geometry alone. The active canvases are flattened into one list in draw
 * order, each element gets its screen rectangle, and each button or readable label is then
 * compared with the screen's edges and with the elements later in the list. Being later in the
 * list means being drawn on top, so the cover test depends on that order.
 */
#include "platform/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine.h"
#include "platform/ui.h"

namespace engine {
namespace {

constexpr float kSlack = 1;  // pixels of rounding an edge may show

// An inactive or destroyed object hides its whole subtree, while a disabled element drops out
// alone and its children are still visited. Parents are added before their children, so children
// count as drawn over them.
void Collect(const GameObject& object, bool isRoot, std::vector<UiElement*>& out) {
  if (!object.activeSelf() || object.destroyed()) return;
  if (!isRoot && object.GetComponent<Canvas>()) return;  // a canvas of its own: drawn in its turn
  for (const auto& c : object.components())
    if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->enabled()) out.push_back(e);
  for (const GameObject* child : object.children()) Collect(*child, false, out);
}

// Tells whether the element itself puts pixels on the screen. A Button has no picture of its own
// here, so it gives false.
bool Drawn(const UiElement& e) {
  if (const auto* image = dynamic_cast<const Image*>(&e)) return image->color.a > 0 && image->fillAmount > 0;
  if (const auto* label = dynamic_cast<const TextLabel*>(&e)) return !label->text.empty() && label->color.a > 0;
  return false;
}

// A shown button, or a label with words to read.
bool Checked(const UiElement& e) {
  if (e.size.x <= 0 || e.size.y <= 0) return false;
  if (dynamic_cast<const Button*>(&e)) return true;
  return dynamic_cast<const TextLabel*>(&e) && Drawn(e);
}

bool Within(const GameObject* o, const GameObject* ancestor) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

bool CoversScreen(Rect r, Vector2 screen) {
  return r.x <= kSlack && r.y <= kSlack && r.x + r.w >= screen.x - kSlack && r.y + r.h >= screen.y - kSlack;
}

std::string PathOf(const GameObject* o) {
  std::string path = o->name;
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

std::string Describe(Rect r) {
  char text[96];
  std::snprintf(text, sizeof text, "[%.0f..%.0f x %.0f..%.0f]", r.x, r.x + r.w, r.y, r.y + r.h);
  return text;
}

}  // namespace

std::vector<UiElement*> UiElementsInDrawOrder(const Engine& engine) {
  std::vector<const Canvas*> canvases;
  for (const auto& o : engine.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (const auto* c = o->GetComponent<Canvas>(); c && c->enabled()) canvases.push_back(c);
  }
  // The sort must be stable: canvases with equal sortingOrder keep the order in which the engine
  // lists their objects.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiElement*> out;
  for (const Canvas* c : canvases) Collect(*c->gameObject(), true, out);
  return out;
}

std::vector<LayoutFault> CheckLayout(const Engine& engine) {
  const Vector2 screen = engine.screenSize();
  const std::vector<UiElement*> order = UiElementsInDrawOrder(engine);
  // Runs parallel to order: rects[i] belongs to order[i], so both must be indexed together.
  std::vector<Rect> rects;
  rects.reserve(order.size());
  for (const UiElement* e : order) rects.push_back(e->ScreenRect(screen));

  std::vector<LayoutFault> faults;
  for (size_t i = 0; i < order.size(); ++i) {
    const UiElement& e = *order[i];
    if (!Checked(e)) continue;
    const Rect r = rects[i];
    const Canvas* canvas = e.canvas();
    const bool scrolls = canvas && canvas->scrolls;
    if (scrolls && (r.y + r.h < 0 || r.y > screen.y)) continue;  // scrolled out of the view
    // On a screen 720 wide, a right edge at 720.8 passes as rounding and one at 721.5 is outside.
    // The vertical test is waived on a scrolling canvas.
    const bool outside = r.x < -kSlack || r.x + r.w > screen.x + kSlack ||
                         (!scrolls && (r.y < -kSlack || r.y + r.h > screen.y + kSlack));
    const Vector2 centre = {r.x + r.w / 2, r.y + r.h / 2};
    const bool centreShown = centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
    // What is drawn over its centre, later and not a part of it; a backdrop over the whole
    // screen puts it behind a window, which is no fault.
    const UiElement* over = nullptr;
    bool behindWindow = false;
    // The search goes on after a cover is found, since a backdrop further on overrides it. It is
    // skipped when the centre is off the screen, where a cover would mean nothing.
    for (size_t j = i + 1; centreShown && j < order.size() && !behindWindow; ++j) {
      const UiElement& o = *order[j];
      if (!Drawn(o) && !dynamic_cast<const Button*>(&o)) continue;
      // A button's own label, or the panel that holds the button, is part of the same piece and
      // does not count as a cover.
      if (Within(o.gameObject(), e.gameObject()) || Within(e.gameObject(), o.gameObject())) continue;
      if (!rects[j].Contains(centre)) continue;
      // An undrawn Button can act as a full-screen backdrop, but a smaller one is not reported as
      // a cover because it hides nothing.
      if (CoversScreen(rects[j], screen)) behindWindow = true;
      else if (!over && Drawn(o)) over = &o;
    }
    // This drops the element's edge fault as well as its cover fault.
    if (behindWindow) continue;
    const std::string path = PathOf(e.gameObject());
    // One element can yield two faults, this one first.
    if (outside) faults.push_back({path, "leaves the screen: " + Describe(r) + " on " + std::to_string(int(screen.x)) +
                                             "x" + std::to_string(int(screen.y))});
    if (over) faults.push_back({path, "is covered at its centre by " + PathOf(over->gameObject())});
  }
  return faults;
}

}  // namespace engine
