/*
 * Lays the 1x pictures out as a labelled grid, twice on one square surface. MakeContactSheet calls
 * DrawHalf for the upper dark half and the lower light one. Both passes share one cairo context
 * and read names and pictures by the same index, so the two lists must run in parallel.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

void DrawHalf(cairo_t* cr, const Catalogue& sprites, const std::vector<cairo_surface_t*>& oneX, double top,
              bool dark) {
  const double size = kContactSheetSize, half = size / 2;
  cairo_pattern_t* bg = cairo_pattern_create_linear(0, top, 0, top + half);
  if (dark) {
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.13, 0.14, 0.22);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.08, 0.09, 0.14);
  } else {
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.95, 0.96, 0.98);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.86, 0.88, 0.92);
  }
  cairo_rectangle(cr, 0, top, size, half);
  cairo_set_source(cr, bg);
  cairo_fill(cr);
  cairo_pattern_destroy(bg);

  const int n = static_cast<int>(sprites.size());
  // Rounds up so a part-filled last row still gets its height: 40 sprites give (40 + 8) / 9 = 5
  // rows of 102.4 pixels. The minimum of one row keeps the division below valid for an empty
  // catalogue.
  const int cols = 9, rows = std::max(1, (n + cols - 1) / cols);
  const double cw = size / cols, ch = half / rows, label = 12;
  for (int i = 0; i < n; ++i) {
    const double x = (i % cols) * cw, y = top + (i / cols) * ch;
    cairo_surface_t* s = oneX[i];
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Capped at 1, so small pictures keep their true size and only large ones shrink.
    const double fit = std::min({1.0, (cw - 8) / w, (ch - label - 6) / h});
    cairo_save(cr);
    cairo_translate(cr, x + cw / 2, y + (ch - label) / 2 + 1);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, s, -w / 2, -h / 2);
    // The filter belongs to the current source pattern, so it has to follow the call that sets it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    UseBoldFont(cr, 9);
    cairo_text_extents_t e;
    cairo_text_extents(cr, sprites[i].name.c_str(), &e);
    cairo_move_to(cr, x + (cw - e.x_advance) / 2, y + ch - 4);
    if (dark)
      cairo_set_source_rgb(cr, 0.85, 0.87, 0.95);
    else
      cairo_set_source_rgb(cr, 0.15, 0.17, 0.25);
    cairo_show_text(cr, sprites[i].name.c_str());
  }
}

}  // namespace

cairo_surface_t* MakeContactSheet(const Catalogue& sprites, const std::vector<cairo_surface_t*>& oneX) {
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kContactSheetSize, kContactSheetSize);
  cairo_t* cr = cairo_create(sheet);
  DrawHalf(cr, sprites, oneX, 0, true);
  DrawHalf(cr, sprites, oneX, kContactSheetSize / 2.0, false);
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  return sheet;
}

}  // namespace artgen
