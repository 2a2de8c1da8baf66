// The board's frame: a straight edge, an inner corner around a hole and an
// outer corner of the board.
//
// The game places these pieces relative to a cell's centre: a straight edge
// 0.425 outside the centre (0.395 from inside a hole's cell), an outer corner
// 0.015 diagonally outward, an inner corner at the hole's centre. The pictures
// are drawn so that all of them put the middle of one band, 0.12 wide, on a
// line 0.615 from the centre of a board cell, i.e. 0.015 outside the board's
// edge: the band lies over the edge and the pieces join without gaps.
//
// Every band runs 0.045 past its cell, to the outer edge of a band crossing
// there. Where the frame goes on straight, neighbouring pieces overlap in the
// same profile and the join is invisible; where it turns (the corners of a
// hole, drawn by two or three pieces) the ends meet flush like the joints of
// a wooden picture frame.
#include <cmath>

#include "canvas.h"
#include "sprite.h"

namespace artgen {

namespace {

constexpr double kBandWidth = 0.12;
// Middle of the band in a straight piece at rotation 0, left of its centre:
// 0.425 + 0.19 = 0.615 from an edge cell's centre, and 0.395 + 0.19 = 0.585
// from a hole's centre (the same line seen from the other side).
constexpr double kStraightBand = -0.19;
constexpr double kReach = 0.645;       // half length of a band: 0.6 plus overlap
constexpr double kCornerBand = 0.6;    // band line in the corner pictures
constexpr double kHoleBand = 0.585;    // band line around a hole, from its centre
constexpr double kCornerRound = 0.07;  // radius of the board's outer corners

const Rgb kEdge = Hex(0x6A3F1C), kBody = Hex(0xE2B56A), kLight = Hex(0xFFEBC4);

// The band's profile is the same on both sides so that it reads right
// whichever way a piece is turned: dark edges, warm gold, a light middle.
void StrokeBand(cairo_t* cr, const PathFn& centreLine) {
  const struct {
    double width;
    Rgb colour;
  } layers[] = {{kBandWidth, kEdge}, {kBandWidth - 0.03, kBody}, {0.035, kLight}};
  for (const auto& layer : layers) {
    cairo_new_path(cr);
    centreLine(cr);
    cairo_set_line_width(cr, layer.width);
    SetSource(cr, layer.colour);
    cairo_stroke(cr);
  }
}

// Rotation 0 stands on the left side of its cell; the band runs the full
// height of the cell.
void DrawStraight(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  StrokeBand(cr, [](cairo_t* k) {
    cairo_move_to(k, kStraightBand, -kReach);
    cairo_line_to(k, kStraightBand, kReach);
  });
}

// Rotation 0 is the hole whose left and upper neighbours are board cells: the
// band runs down the hole's left side and along its top side, square at the
// corner like a window frame.
void DrawInnerCorner(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  StrokeBand(cr, [](cairo_t* k) {
    cairo_move_to(k, -kHoleBand, kReach);
    cairo_line_to(k, -kHoleBand, -kHoleBand);
    cairo_line_to(k, kReach, -kHoleBand);
  });
}

// Rotation 0 is the board's bottom-right corner, with the picture's centre
// 0.015 right of and below the cell's centre: the band comes down the right
// side and turns, rounded, along the bottom.
void DrawOuterCorner(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double end = kReach + 0.015;  // reach the cell's far edges from the shifted centre
  StrokeBand(cr, [end](cairo_t* k) {
    cairo_move_to(k, kCornerBand, -end);
    cairo_line_to(k, kCornerBand, kCornerBand - kCornerRound);
    cairo_arc(k, kCornerBand - kCornerRound, kCornerBand - kCornerRound, kCornerRound, 0, M_PI / 2);
    cairo_line_to(k, -end, kCornerBand);
  });
}

}  // namespace

void AddOutline(Catalogue& out) {
  out.push_back({"outline1", 0.52, 1.3, DrawStraight});
  out.push_back({"outline2", 1.36, 1.36, DrawInnerCorner});
  out.push_back({"outline3", 1.36, 1.36, DrawOuterCorner});
}

}  // namespace artgen
