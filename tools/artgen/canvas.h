// The drawing surface of one picture and the helpers every picture shares:
// soft shadows and glows, rounded outlines, gloss.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "color.h"

namespace artgen {

// Pixels per field unit at density 1 (the "1x" sprites).
inline constexpr double kPixelsPerUnit = 100.0;

// One picture being drawn. Its context works in field units with the origin
// at the picture's centre (the sprite's pivot) and y pointing DOWN, as in the
// image; the game's y points up, so "top" below always means the image's top.
class Canvas {
 public:
  Canvas(double widthUnits, double heightUnits, int density);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  double width() const { return width_; }
  double height() const { return height_; }
  int density() const { return density_; }
  // Device pixels in one field unit for this picture.
  double pixelsPerUnit() const { return kPixelsPerUnit * density_; }
  // Hands the surface to the caller (who must destroy it); the canvas is done.
  cairo_surface_t* TakeSurface();

 private:
  double width_, height_;
  int density_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Appends a path (in the canvas's units) to the context; used for clip areas,
// shadows and fills of the same outline.
using PathFn = std::function<void(cairo_t*)>;

// Blurs a premultiplied ARGB32 surface in place (three box passes, close to a
// Gaussian of the given radius in pixels).
void BlurSurface(cairo_surface_t* surface, double radiusPx);

// A soft shadow of `path` shifted by (dx, dy) units, blurred by `blur` units.
void SoftShadow(Canvas& c, const PathFn& path, double dx, double dy, double blur, double alpha,
                Rgb colour = {0, 0, 0});

// A soft shadow of whatever `paint` draws (it should paint in opaque black),
// for shadows of strokes such as wire bars.
void SoftShadowOf(Canvas& c, const std::function<void(cairo_t*)>& paint, double dx, double dy, double blur,
                  double alpha);

// A blurred halo of `path` filled in `colour`, drawn with additive-looking
// brightness for effects.
void Glow(Canvas& c, const PathFn& path, double blur, Rgb colour, double alpha);

// Fill of `path` with a radial gradient lit from the top left: light rim of the
// highlight, the base colour in the middle, shade at the bottom right.
void FillLit(cairo_t* cr, const PathFn& path, Rgb base, double radius, double light = 0.4,
             double shade = 0.4);

// Inside `path`: a light crescent along the top-left edge and a darker one
// along the bottom-right edge, which reads as a rounded bevel.
void Bevel(cairo_t* cr, const PathFn& path, double depth, double lightAlpha, double darkAlpha);

// A soft white gloss ellipse (centre, radii, tilt in degrees) clipped to `path`.
void Gloss(cairo_t* cr, const PathFn& path, double cx, double cy, double rx, double ry, double tiltDeg,
           double alpha);

// One stop of a gradient: where (0 to 1), its colour and opacity.
struct GradientStop {
  double offset;
  Rgb colour;
  double alpha = 1.0;
};

// A disc of radius `r` at (x, y) filled with a radial gradient from its centre out.
void FillRadialDisc(cairo_t* cr, double x, double y, double r, std::initializer_list<GradientStop> stops);

// A small crisp specular dot.
void Sparkle(cairo_t* cr, double x, double y, double r, double alpha);

// A four-pointed twinkle star (for effects and highlights).
void Twinkle(cairo_t* cr, double x, double y, double r, double alpha, Rgb colour = {1, 1, 1});

// Selects the game's lettering, DejaVu Sans Bold, at `size` user units, with
// unhinted metrics so text measures the same at every density.
void UseBoldFont(cairo_t* cr, double size);

struct Point {
  double x = 0, y = 0;
};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A closed polygon whose corners are rounded by `radius` (clamped to half of
// the shorter adjacent edge), convex or not.
void RoundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Stable pseudo-random numbers so every build draws the same pictures.
class Dice {
 public:
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  double Uniform(double lo, double hi);

 private:
  unsigned state_;
};

}  // namespace artgen
