// The icon: the purple diamond piece on a rounded tile of evening sky. It is
// drawn once large and scaled down, so the small sizes keep the big one's
// soft shadows instead of shadows blurred for a few pixels.
#include "app_icon.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "canvas.h"
#include "piece_style.h"

namespace artgen {

namespace {

constexpr int kPurple = 4;         // the diamond: the plum of the game's name
constexpr double kTileUnits = 2.0;  // the tile is drawn in a box from -1 to 1
constexpr int kMasterPixels = 512;

void DrawIcon(Canvas& c) {
  cairo_t* cr = c.cr();
  const double s = c.width() / kTileUnits;
  cairo_scale(cr, s, s);
  const auto tile = [](cairo_t* t) { RoundedRect(t, -0.94, -0.94, 1.88, 1.88, 0.38); };
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, -0.94, 0, 0.94);
  AddStop(sky, 0, Hex(0x5FC3F0));
  AddStop(sky, 1, Hex(0x2A4FB8));
  cairo_new_path(cr);
  tile(cr);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  Bevel(cr, tile, 0.06, 0.35, 0.3);
  FillRadialDisc(cr, 0, 0.05, 0.82, {{0, Rgb{1, 1, 1}, 0.35}, {1, Rgb{1, 1, 1}, 0.0}});

  cairo_save(cr);
  cairo_scale(cr, 0.95, 0.95);
  const PieceShape shape = ShapeOf(kPurple);
  PieceShadow(c, shape.outline);
  PieceBody(c, shape, PieceColor(kPurple));
  PieceShine(c, shape);
  cairo_restore(cr);
}

}  // namespace

bool WriteAppIcons(const std::string& dir, std::string& error) {
  // 512 pixels at density 2: the shadows' blur is reckoned in that density's pixels.
  Canvas master(kMasterPixels / (2 * kPixelsPerUnit), kMasterPixels / (2 * kPixelsPerUnit), 2);
  DrawIcon(master);
  cairo_surface_t* big = master.TakeSurface();
  bool ok = true;
  for (const int size : kIconSizes) {
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(icon);
    const double k = static_cast<double>(size) / cairo_image_surface_get_width(big);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, big, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    const std::filesystem::path folder =
        std::filesystem::path(dir) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / "plumtuck.png";
    if (ec) {
      error = "cannot create " + folder.string() + ": " + ec.message();
      ok = false;
    } else if (const cairo_status_t st = cairo_surface_write_to_png(icon, file.c_str()); st != CAIRO_STATUS_SUCCESS) {
      error = "cannot write " + file.string() + ": " + cairo_status_to_string(st);
      ok = false;
    }
    cairo_surface_destroy(icon);
    if (!ok) break;
  }
  cairo_surface_destroy(big);
  return ok;
}

}  // namespace artgen
