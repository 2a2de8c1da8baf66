/*
 * Sets up a cairo picture in field units and paints the shadows, glows, lit fills, bevels and
 * highlights used on it. Canvas owns its surface and context until TakeSurface hands the surface
 * over. Shadows and glows are painted on a separate Layer with the same transform, blurred there
 * as raw pixels and then laid onto the canvas; the other effects draw straight into the context.
 * Outlines travel as functions that are replayed whenever a step needs them. The shape helpers at
 * the end mostly just append to the current path, leaving the fill or stroke to the caller.
 */
#include "canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace artgen {

Canvas::Canvas(double widthUnits, double heightUnits, int density)
    : width_(widthUnits), height_(heightUnits), density_(density) {
  // Sizes are rounded to whole pixels: 1.2 units at density 2 give 240.
  const int w = static_cast<int>(std::lround(widthUnits * pixelsPerUnit()));
  const int h = static_cast<int>(std::lround(heightUnits * pixelsPerUnit()));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr_ = cairo_create(surface_);
  // The scale comes first, so the translation is in units. For a picture 1.2 wide at density 2 the
  // origin lands on pixel 120.
  cairo_scale(cr_, pixelsPerUnit(), pixelsPerUnit());
  cairo_translate(cr_, widthUnits / 2, heightUnits / 2);
  // Round joins and caps are the starting state for the picture; code that wants square ends has
  // to set them itself.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// Both pointers are null once TakeSurface has run, so a surface given away is not destroyed here.
Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

// Ends the context first, then flushes so the caller can read the finished pixels. Call it once
// and last: afterwards cr() and surface() return null.
cairo_surface_t* Canvas::TakeSurface() {
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_t* s = surface_;
  surface_ = nullptr;
  cairo_surface_flush(s);
  return s;
}

namespace {

// One box pass along rows (horizontal) or columns of all four channels;
// outside the picture counts as transparent.
void BoxPass(uint8_t* data, int w, int h, int stride, int radius, bool horizontal) {
  const int n = horizontal ? w : h;
  const int lines = horizontal ? h : w;
  // Entry i holds the sum of the first i pixels for each channel. A window's sum is then one
  // subtraction, so the cost doesn't grow with the radius.
  std::vector<uint32_t> prefix(static_cast<size_t>(n + 1) * 4);
  const double norm = 1.0 / (2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> uint8_t* {
      return horizontal ? data + line * stride + i * 4 : data + i * stride + line * 4;
    };
    for (int ch = 0; ch < 4; ++ch) prefix[ch] = 0;
    // The whole line is summed before any pixel is overwritten, which is what makes blurring in
    // place possible.
    for (int i = 0; i < n; ++i) {
      const uint8_t* px = at(i);
      for (int ch = 0; ch < 4; ++ch) prefix[(i + 1) * 4 + ch] = prefix[i * 4 + ch] + px[ch];
    }
    for (int i = 0; i < n; ++i) {
      // The window is cut at the borders but still divided by its full width, so edges fade. With
      // radius 1 the row 90, 0, 0 becomes 30, 30, 0.
      const int lo = std::max(0, i - radius);
      const int hi = std::min(n, i + radius + 1);
      uint8_t* px = at(i);
      for (int ch = 0; ch < 4; ++ch) {
        const double sum = prefix[hi * 4 + ch] - prefix[lo * 4 + ch];
        px[ch] = static_cast<uint8_t>(std::clamp(std::lround(sum * norm), 0L, 255L));
      }
    }
  }
}

// A fresh transparent surface with the same size and transform as `c`.
struct Layer {
  explicit Layer(const Canvas& like) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(like.surface()),
                                         cairo_image_surface_get_height(like.surface()));
    cr = cairo_create(surface);
    cairo_matrix_t m;
    // Copies the current transform, including any scale the picture applied itself. Line width,
    // caps and clip are not copied, so code painting on a layer must set what it needs.
    cairo_get_matrix(like.cr(), &m);
    cairo_set_matrix(cr, &m);
  }
  ~Layer() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void PaintOnto(Canvas& c, double alpha) {
    cairo_surface_flush(surface);
    cairo_t* dst = c.cr();
    cairo_save(dst);
    // The layer is already in device pixels. Under the canvas's transform it would be scaled up a
    // second time.
    cairo_identity_matrix(dst);
    cairo_set_source_surface(dst, surface, 0, 0);
    cairo_paint_with_alpha(dst, alpha);
    cairo_restore(dst);
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

}  // namespace

void BlurSurface(cairo_surface_t* surface, double radiusPx) {
  // Three box passes of radius r approximate a Gaussian of sigma ~ r.
  const int r = std::max(1, static_cast<int>(std::lround(radiusPx / 1.7)));
  // Cairo must finish its own drawing before the pixels are touched directly, and must be told of
  // the change afterwards by the mark_dirty call.
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(data, w, h, stride, r, true);
    BoxPass(data, w, h, stride, r, false);
  }
  cairo_surface_mark_dirty(surface);
}

void SoftShadow(Canvas& c, const PathFn& path, double dx, double dy, double blur, double alpha, Rgb colour) {
  Layer layer(c);
  // The shift has to precede the path, as cairo transforms points when they are added.
  cairo_translate(layer.cr, dx, dy);
  path(layer.cr);
  SetSource(layer.cr, colour);
  cairo_fill(layer.cr);
  // Converting from units keeps the softness the same at each density. A scale set by the picture
  // itself does not affect it.
  BlurSurface(layer.surface, blur * c.pixelsPerUnit());
  // The shape is filled opaque and the alpha applied once here, after the blur.
  layer.PaintOnto(c, alpha);
}

void SoftShadowOf(Canvas& c, const std::function<void(cairo_t*)>& paint, double dx, double dy, double blur,
                  double alpha) {
  Layer layer(c);
  cairo_translate(layer.cr, dx, dy);
  paint(layer.cr);
  BlurSurface(layer.surface, blur * c.pixelsPerUnit());
  layer.PaintOnto(c, alpha);
}

void Glow(Canvas& c, const PathFn& path, double blur, Rgb colour, double alpha) {
  Layer layer(c);
  path(layer.cr);
  SetSource(layer.cr, colour);
  cairo_fill(layer.cr);
  BlurSurface(layer.surface, blur * c.pixelsPerUnit());
  layer.PaintOnto(c, alpha);
}

void FillLit(cairo_t* cr, const PathFn& path, Rgb base, double radius, double light, double shade) {
  // The gradient is placed around the origin, not around the path, so an off-centre shape needs a
  // translated context. For radius 0.7 the highlight sits at (-0.245, -0.315) and the shade is
  // full 1.085 from (-0.07, -0.07).
  cairo_pattern_t* g =
      cairo_pattern_create_radial(-0.35 * radius, -0.45 * radius, 0.05 * radius, -0.1 * radius, -0.1 * radius,
                                  1.55 * radius);
  AddStop(g, 0.0, Lighten(base, light));
  AddStop(g, 0.45, base);
  AddStop(g, 1.0, Darken(base, shade));
  cairo_new_path(cr);
  path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Bevel(cairo_t* cr, const PathFn& path, double depth, double lightAlpha, double darkAlpha) {
  // The part of the outline not covered by a shifted copy is a crescent.
  auto crescent = [&](double dx, double dy, double r, double g, double b, double a) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Under the even-odd rule the huge rectangle plus the shifted outline fills what lies outside
    // the shifted copy. The clip to the unshifted outline leaves just the crescent.
    cairo_rectangle(cr, -50, -50, 100, 100);
    // Only the path is shifted. The inner restore drops the translation, while the points already
    // added stay where they are.
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    path(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill(cr);
    cairo_restore(cr);
  };
  // Moving the copy down and right uncovers the top-left edge, which gets white; the opposite move
  // uncovers the bottom-right edge for black.
  crescent(depth, depth, 1, 1, 1, lightAlpha);
  crescent(-depth, -depth, 0, 0, 0, darkAlpha);
}

void Gloss(cairo_t* cr, const PathFn& path, double cx, double cy, double rx, double ry, double tiltDeg,
           double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tiltDeg * M_PI / 180.0);
  // Turns the unit circle and its gradient into the tilted ellipse. Both radii must be nonzero, or
  // cairo rejects the matrix and the context stays in an error state.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -1, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void FillRadialDisc(cairo_t* cr, double x, double y, double r, std::initializer_list<GradientStop> stops) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  for (const GradientStop& s : stops) AddStop(g, s.offset, s.colour, s.alpha);
  // Discards any path still pending on the context, so finish other outlines before calling this
  // or Sparkle.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
  const Rgb white{1, 1, 1};
  FillRadialDisc(cr, x, y, r, {{0.0, white, alpha}, {0.55, white, alpha * 0.8}, {1.0, white, 0}});
}

void Twinkle(cairo_t* cr, double x, double y, double r, double alpha, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_new_path(cr);
  const double k = 0.16 * r;  // waist of the four spikes
  // Both control points of a side sit at the waist, pulling the curve inwards. For r = 1 the first
  // side passes through about (0.245, -0.245).
  cairo_move_to(cr, 0, -r);
  cairo_curve_to(cr, k, -k, k, -k, r, 0);
  cairo_curve_to(cr, k, k, k, k, 0, r);
  cairo_curve_to(cr, -k, k, -k, k, -r, 0);
  cairo_curve_to(cr, -k, -k, -k, -k, 0, -r);
  cairo_close_path(cr);
  SetSource(cr, colour, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void UseBoldFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is limited to half the shorter side, where the ends become half circles. Cairo
  // joins the four arcs with straight lines.
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void RoundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double radius) {
  const size_t n = pts.size();
  assert(n >= 3 && "a polygon needs three corners");
  auto lerp = [](Point a, Point b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
  auto dist = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i) {
    const Point prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    // Turns the radius into a fraction of the edge, at most one half, so two corners sharing an
    // edge can meet but not cross. An edge of 0.2 with radius 0.15 gives 0.5. Neighbouring points
    // must differ, because their distance is the divisor.
    const double tin = std::min(radius, dist(prev, cur) / 2) / dist(prev, cur);
    const double tout = std::min(radius, dist(cur, next) / 2) / dist(cur, next);
    const Point a = lerp(cur, prev, tin), b = lerp(cur, next, tout);
    if (i == 0)
      cairo_move_to(cr, a.x, a.y);
    else
      cairo_line_to(cr, a.x, a.y);
    // A quadratic corner through the vertex as control point, as a cubic.
    const Point c1 = lerp(a, cur, 2.0 / 3.0), c2 = lerp(b, cur, 2.0 / 3.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
  }
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the scale doesn't, so a later stroke keeps an even width.
  cairo_restore(cr);
}

double Dice::Uniform(double lo, double hi) {
  // xorshift32: small, stable across compilers and standard libraries.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state is below 2^32, so the fraction stays under 1 and the result starts from lo and stops
  // short of hi, apart from rounding.
  return lo + (hi - lo) * (state_ / 4294967296.0);
}

}  // namespace artgen
