#include "platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/sdl_color.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_cache.h"
#include "platform/text_wrap.h"
#include "platform/ui.h"

namespace engine {
namespace {

// A command covering an element's screen rectangle (origin lower left) in SDL's coordinates (origin top left).
DrawCommand Covering(Rect r, Vector2 screen, Color color) {
  DrawCommand c;
  c.x = r.x;
  // The top edge measured from above: on a screen 600 high, a rectangle at y = 100 with height 50
  // starts at 600 - 100 - 50 = 450.
  c.y = screen.y - r.y - r.h;
  c.w = r.w;
  c.h = r.h;
  const SDL_Color tint = ToSdl(color);
  c.r = tint.r;
  c.g = tint.g;
  c.b = tint.b;
  c.a = tint.a;
  return c;
}

}  // namespace

void UiRenderer::Record(const Engine& engine, Vector2 screen, DrawList& out) {
  canvases_.clear();
  for (const auto& o : engine.objects()) {
    // The whole chain of parents is tested here because RecordTree starts at the canvas and checks
    // only activeSelf from there down.
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (const auto* c = o->GetComponent<Canvas>(); c && c->enabled()) canvases_.push_back(c);
  }
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (const Canvas* c : canvases_) RecordTree(*c->gameObject(), screen, true, out);
}

void UiRenderer::RecordTree(const GameObject& object, Vector2 screen, bool isRoot, DrawList& out) {
  if (!object.activeSelf() || object.destroyed()) return;
  // Recording it here as well would draw it twice. The test ignores whether that canvas is
  // enabled, so a disabled nested canvas hides its whole subtree.
  if (!isRoot && object.GetComponent<Canvas>()) return;  // a canvas of its own: drawn in its turn
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) RecordImage(*image, screen, out);
    else if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) RecordLabel(*label, screen, out);
  }
  // Children follow their parent's own components and so cover them; later siblings cover earlier
  // ones.
  for (const GameObject* child : object.children()) RecordTree(*child, screen, false, out);
}

void UiRenderer::RecordImage(const Image& image, Vector2 screen, DrawList& out) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.color.a <= 0 || fill <= 0) return;
  DrawCommand c = Covering(image.ScreenRect(screen), screen, image.color);
  if (c.w <= 0 || c.h <= 0) return;
  if (image.sprite.empty()) {
    c.kind = DrawCommand::Kind::RoundedRect;
    c.radius = std::min(c.w, c.h) * 0.18f;
    // Narrowed after the radius is taken, so the corners do not change as a bar fills: 200 by 40
    // keeps radius 7.2 when a fill of 0.5 makes it 100 wide.
    c.w *= fill;
    out.commands.push_back(c);
    return;
  }
  float unitsW = 0, unitsH = 0;
  if (!sprites_.UnitsOf(image.sprite, unitsW, unitsH) || unitsW <= 0) return;
  // The density follows the width on screen: a sprite 2 units wide shown 300 pixels wide needs 150
  // pixels per unit, more than the 1x picture's 100, so the 2x one is asked for.
  const SpriteTexture* tex = sprites_.Get(image.sprite, c.w / unitsW);
  if (!tex) return;
  c.texture = {tex->texture, tex->id};
  // A turned picture (the fortune wheel) turns about its centre; the canvas itself never turns.
  c.angle = -static_cast<double>(image.transform().rotation());
  if (fill < 1) {  // the fill shows the left part of the picture, unstretched
    c.wholeSource = false;
    // At least one column, as a tiny fill would round to an empty source. At 0.25 a picture 200
    // wide gives its first 50 columns to a quarter of the width.
    c.srcW = std::max(1, static_cast<int>(std::lround(tex->width * fill)));
    c.srcH = tex->height;
    c.w *= fill;
  }
  out.commands.push_back(c);
}

void UiRenderer::RecordLabel(const TextLabel& label, Vector2 screen, DrawList& out) {
  if (label.text.empty() || label.color.a <= 0) return;
  const Canvas* canvas = label.canvas();
  if (!canvas) return;
  const float k = canvas->ScaleFor(screen);
  const int px = static_cast<int>(std::lround(label.fontSize * label.scale * k));
  if (px <= 0) return;
  const Rect rect = label.ScreenRect(screen);
  // The element's own scale (pop-ups, pulses) stretches the rendered text
  // rather than rendering it again at every size.
  const float stretch = label.size.y > 0 ? rect.h / (label.size.y * k) : 1.0f;
  if (stretch <= 0) return;
  const bool outlined = label.outlineColor.a > 0;
  const int outlinePx = outlined ? std::max(1, static_cast<int>(std::lround(px / 14.0))) : 0;
  // A wrapping label breaks its lines to the box's width, in the pixels the text is rendered at.
  const std::string wrapped =
      label.wrap ? WrapLines(label.text, rect.w / stretch - 2.0f * static_cast<float>(outlinePx),
                             [this, px](std::string_view line) { return text_.LineWidth(line, px); })
                 : std::string();
  const TextTexture* t = text_.Get(label.wrap ? wrapped : label.text, px, label.color, label.outlineColor, outlinePx);
  if (!t) return;
  float w = static_cast<float>(t->width) * stretch, h = static_cast<float>(t->height) * stretch;
  if (label.shrinkToFit && w > rect.w && w > 0) {
    h *= rect.w / w;
    w = rect.w;
  }
  const Rect centred{rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
  if (t->outline) {
    DrawCommand edge = Covering(centred, screen, {1, 1, 1, label.outlineColor.a * label.color.a});
    edge.texture = {t->outline, t->outlineId};
    out.commands.push_back(edge);
  }
  DrawCommand fill = Covering(centred, screen, {1, 1, 1, label.color.a});
  fill.texture = {t->fill, t->fillId};
  out.commands.push_back(fill);
}

}  // namespace engine
