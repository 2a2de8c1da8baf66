/*
 * Callers layer a piece with these helpers in order: shadow, body, any decoration such as stripes,
 * then shine, so that each covers the last.
 */
#include "piece_style.h"

namespace artgen {

void PieceShadow(Canvas& c, const PathFn& outline) { SoftShadow(c, outline, 0.035, 0.06, 0.05, 0.45); }

void Clipped(cairo_t* cr, const PathFn& outline, const std::function<void()>& inside) {
  cairo_save(cr);
  cairo_new_path(cr);
  outline(cr);
  cairo_clip(cr);
  inside();
  cairo_restore(cr);
}

void PieceBody(Canvas& c, const PieceShape& shape, Rgb base) {
  cairo_t* cr = c.cr();
  FillLit(cr, shape.outline, base, shape.radius);
  // Facets are optional; the wrapped piece's cushion passes nullptr.
  if (shape.facets) Clipped(cr, shape.outline, [&] { shape.facets(cr, base); });
  // Widths are stated for radius 0.8 and scale with the shape: radius 0.66 gives about 0.045.
  Bevel(cr, shape.outline, 0.055 * shape.radius / 0.8, 0.3, 0.2);
  cairo_new_path(cr);
  shape.outline(cr);
  SetSource(cr, Darken(base, 0.55), 0.95);
  cairo_set_line_width(cr, 0.045 * shape.radius / 0.8);
  cairo_stroke(cr);
}

void PieceShine(Canvas& c, const PieceShape& shape) {
  cairo_t* cr = c.cr();
  Gloss(cr, shape.outline, shape.gloss.x, shape.gloss.y, shape.glossRx, shape.glossRy, shape.glossTilt, 0.8);
  Sparkle(cr, shape.spark.x, shape.spark.y, 0.075 * shape.radius / 0.8, 0.95);
}

}  // namespace artgen
