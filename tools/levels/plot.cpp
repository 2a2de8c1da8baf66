/*
 * Draws the win rates and stars of a map's levels as a PNG with cairo. DrawCurve sets up a Frame,
 * which turns levels and rates into pixels, collects the coordinates and the sums per region in
 * one pass over the points, and then paints from back to front: region tints, axes, interval
 * bands, lines and dots, group means, title and legend. Later strokes cover earlier ones, so this
 * order decides what stays visible. The helpers share one cairo context, and Text draws in
 * whatever colour was set last.
 */
#include "plot.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "map_regions.h"

namespace {

// Cairo's y grows downwards, so a rate of 1 lies at `top` and 0 at `bottom`. Levels may be
// fractional, which the bands and steps use to reach half a level to each side.
struct Frame {
  double left, top, right, bottom;  // the plotting area in pixels
  int first, last;                  // levels on the x axis
  double X(double level) const {
    // At least 1, so a plot of a single level does not divide by zero; that level lands on the
    // left edge.
    const double span = std::max(1, last - first);
    return left + (level - first) / span * (right - left);
  }
  double YRate(double rate) const { return bottom - rate * (bottom - top); }
  // Three stars share the height of 100%, so 1.5 stars lie level with 50%.
  double YStars(double stars) const { return YRate(stars / 3.0); }
};

void Text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX, bool bold = false) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // An alignX of 0 starts the text at x, 0.5 centres it and 1 ends it there; y is the baseline.
  cairo_move_to(cr, x - e.x_advance * alignX, y);
  cairo_show_text(cr, s.c_str());
}

void Rgb(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

constexpr double kRate[3] = {0.20, 0.36, 0.62};   // win rate: blue
constexpr double kStars[3] = {0.90, 0.50, 0.05};  // stars: orange
constexpr double kSecond[3] = {0.10, 0.55, 0.25}; // the second bot's win rate: green

// The band between the lows and the highs, in a pale version of `rgb`.
void Band(cairo_t* cr, const std::vector<std::pair<double, double>>& lows,
          const std::vector<std::pair<double, double>>& highs, const double rgb[3]) {
  if (lows.size() < 2 || lows.size() != highs.size()) return;
  cairo_set_source_rgba(cr, rgb[0], rgb[1], rgb[2], 0.18);
  cairo_move_to(cr, lows[0].first, lows[0].second);
  for (size_t i = 1; i < lows.size(); ++i) cairo_line_to(cr, lows[i].first, lows[i].second);
  // Goes back along the highs, so the outline closes without crossing itself. The test comes
  // before the decrement takes effect, which lets the unsigned index stop after 0.
  for (size_t i = highs.size(); i-- > 0;) cairo_line_to(cr, highs[i].first, highs[i].second);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void RegionBands(cairo_t* cr, const Frame& f) {
  // Starts at the first level of the region that holds f.first: 25 gives (24 / 20) * 20 + 1 = 21.
  for (int start = ((f.first - 1) / kLevelsPerRegion) * kLevelsPerRegion + 1; start <= f.last;
       start += kLevelsPerRegion) {
    const MapRegion& region = kMapRegions[static_cast<size_t>(RegionOf(start))];
    // Half a level on each side makes neighbours meet, regions 0 and 1 at 20.5. At the ends of the
    // plot this reaches outside the frame, so the next line clips it.
    const double x0 = f.X(std::max(start, f.first) - 0.5), x1 = f.X(std::min(start + kLevelsPerRegion - 1, f.last) + 0.5);
    const double l = std::max(f.left, x0), r = std::min(f.right, x1);
    Rgb(cr, region.tint[0], region.tint[1], region.tint[2]);
    cairo_rectangle(cr, l, f.top, r - l, f.bottom - f.top);
    cairo_fill(cr);
    Rgb(cr, 0.25, 0.25, 0.25);
    Text(cr, (l + r) / 2, f.top - 8, region.name, 12, 0.5);
  }
}

void Axes(cairo_t* cr, const Frame& f) {
  cairo_set_line_width(cr, 1);
  for (int i = 0; i <= 5; ++i) {
    const double y = f.YRate(i / 5.0);
    Rgb(cr, 0.55, 0.55, 0.55);
    // The half pixel centres the one-pixel line on a pixel row, so it is not blurred over two.
    cairo_move_to(cr, f.left, std::round(y) + 0.5);
    cairo_line_to(cr, f.right, std::round(y) + 0.5);
    cairo_stroke(cr);
    Rgb(cr, kRate[0], kRate[1], kRate[2]);
    Text(cr, f.left - 8, y + 4, std::to_string(i * 20) + "%", 12, 1);
  }
  for (int s = 0; s <= 3; ++s) {
    Rgb(cr, kStars[0], kStars[1], kStars[2]);
    Text(cr, f.right + 8, f.YStars(s) + 4, std::to_string(s), 12, 0);
  }
  Rgb(cr, 0.2, 0.2, 0.2);
  // Keeps the labels apart: 200 levels are marked every 20, 40 levels every 5, and 20 levels one
  // by one.
  const int step = f.last - f.first > 60 ? 20 : f.last - f.first > 20 ? 5 : 1;
  for (int level = f.first; level <= f.last; ++level) {
    // The first level is labelled even off the step, so a map from 1 to 200 shows 1, 20, 40 and so
    // on.
    if (level != f.first && level % step != 0) continue;
    const double x = f.X(level);
    cairo_move_to(cr, std::round(x) + 0.5, f.bottom);
    cairo_line_to(cr, std::round(x) + 0.5, f.bottom + 5);
    cairo_stroke(cr);
    Text(cr, x, f.bottom + 19, std::to_string(level), 12, 0.5);
  }
  cairo_rectangle(cr, f.left + 0.5, f.top + 0.5, f.right - f.left, f.bottom - f.top);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, const double rgb[3], double width) {
  // A single point passes this test but strokes nothing visible; the dots drawn by DrawCurve still
  // show it.
  if (pts.empty()) return;
  Rgb(cr, rgb[0], rgb[1], rgb[2]);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
  cairo_stroke(cr);
}

}  // namespace

bool DrawCurve(const std::vector<CurvePoint>& points, const std::string& note, const std::string& pngPath,
               const std::string& firstName, const std::string& secondName, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  Rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  // The margins hold the labels, title and legend. Without points the range stays at level 1, and
  // an empty plot is still written.
  Frame f{70, 64, width - 60.0, height - 92.0, 1, 1};
  if (!points.empty()) {
    // The range comes from the two ends of the list, so the points must be in level order.
    f.first = points.front().level;
    f.last = points.back().level;
  }
  RegionBands(cr, f);
  Axes(cr, f);

  // Each level, thin; each group of 20 (its mean), as a thick step.
  std::vector<std::pair<double, double>> rate, stars, lows, highs, second, secondLows, secondHighs;
  std::map<int, std::pair<double, int>> groups, secondGroups;
  bool bands = false, hasSecond = false;
  for (const CurvePoint& p : points) {
    const double x = f.X(p.level);
    rate.emplace_back(x, f.YRate(p.winRate));
    stars.emplace_back(x, f.YStars(p.stars));
    lows.emplace_back(x, f.YRate(p.low));
    highs.emplace_back(x, f.YRate(p.high));
    // One interval with some width is enough to draw the band and name it in the legend.
    bands = bands || p.high > p.low;
    // Sums rates, not wins, so each level weighs the same in its group's mean however often it was
    // played.
    auto& g = groups[RegionOf(p.level)];
    g.first += p.winRate;
    ++g.second;
    // Levels without a second rate are skipped, and the second line runs straight across such
    // gaps.
    if (!p.second) continue;
    hasSecond = true;
    second.emplace_back(x, f.YRate(p.secondRate));
    secondLows.emplace_back(x, f.YRate(p.secondLow));
    secondHighs.emplace_back(x, f.YRate(p.secondHigh));
    auto& s2 = secondGroups[RegionOf(p.level)];
    s2.first += p.secondRate;
    ++s2.second;
  }
  if (bands) Band(cr, lows, highs, kRate);
  if (hasSecond) Band(cr, secondLows, secondHighs, kSecond);
  Line(cr, stars, kStars, 1.5);
  Line(cr, rate, kRate, 1.2);
  if (hasSecond) {
    Line(cr, second, kSecond, 1.2);
    Rgb(cr, kSecond[0], kSecond[1], kSecond[2]);
    for (const auto& pt : second) {
      cairo_arc(cr, pt.first, pt.second, 2.2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  Rgb(cr, kRate[0], kRate[1], kRate[2]);
  for (const auto& pt : rate) {
    cairo_arc(cr, pt.first, pt.second, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  const double mean[3] = {0.05, 0.12, 0.30};
  for (const auto& [region, sum] : groups) {
    // Cuts the step to the levels shown: on a plot of levels 1 to 30, region 1 spans 21 to 30.
    const int a = std::max(f.first, region * kLevelsPerRegion + 1), b = std::min(f.last, (region + 1) * kLevelsPerRegion);
    // The count is at least 1, because a group is created only when a point is added to it.
    const double y = f.YRate(sum.first / sum.second);
    Line(cr, {{f.X(a - 0.5), y}, {f.X(b + 0.5), y}}, mean, 3.5);
  }
  const double secondMean[3] = {0.02, 0.30, 0.10};
  for (const auto& [region, sum] : secondGroups) {
    const int a = std::max(f.first, region * kLevelsPerRegion + 1), b = std::min(f.last, (region + 1) * kLevelsPerRegion);
    const double y = f.YRate(sum.first / sum.second);
    Line(cr, {{f.X(a - 0.5), y}, {f.X(b + 0.5), y}}, secondMean, 3.5);
  }

  // Title and legend.
  Rgb(cr, 0.1, 0.1, 0.1);
  Text(cr, f.left, 26, "Win rate and stars along the map", 18, 0, true);
  Text(cr, f.left, height - 52.0, "level", 12, 0);
  Text(cr, f.right, 26, note, 12, 1);
  double x = f.left + 60;
  const double y = height - 30.0;
  // Draws one legend entry and moves x past it, so entries follow each other in call order. The
  // width is measured after Text, while the font and size it set are still in force.
  auto key = [&](const double rgb[3], double w, const std::string& label) {
    Line(cr, {{x, y - 4}, {x + 30, y - 4}}, rgb, w);
    Rgb(cr, 0.15, 0.15, 0.15);
    Text(cr, x + 38, y, label, 13, 0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    x += 38 + e.x_advance + 40;
  };
  key(kRate, 1.5, firstName + (bands ? " (band: 95% interval)" : ""));
  if (hasSecond) key(kSecond, 1.5, secondName);
  key(mean, 3.5, "mean of each group of 20");
  key(kStars, 1.5, "mean stars when won (right axis)");

  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
  // The context and the surface must both be gone before the reset below, which cairo permits only
  // when none of its objects are in use.
  cairo_surface_destroy(surface);
  // Cairo's font caches (and fontconfig's under them) are let go, so a leak check sees none.
  cairo_debug_reset_static_data();
  // Comes after cairo's reset, since cairo's font caches still hold fontconfig objects until then.
  FcFini();
  return ok;
}
