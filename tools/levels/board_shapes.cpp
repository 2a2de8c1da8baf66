/*
 * Builds randomly varied, left-right symmetric board outlines, one family per Shape. MakeOutline
 * starts from a full rectangle held in a Mask, cuts holes with sizes and positions drawn from the
 * caller's rng, and moves the finished Outline out. The mask writes each change to a cell and its
 * mirror image, so the recipes mostly describe the left half. The number of draws varies between
 * shapes and with their results, so adding or removing one shifts what later calls get from the
 * same rng.
 */
#include "board_shapes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// An outline under construction: true marks a cell, false a hole, stored row by row. Changes go
// through Set, which is what keeps the board symmetric.
class Mask {
 public:
  Mask(int cols, int rows) : o_{cols, rows, std::vector<bool>(static_cast<size_t>(cols * rows), true)} {}

  int cols() const { return o_.cols; }
  int rows() const { return o_.rows; }
  /// Sets the cell and its mirror image.
  void Set(int c, int r, bool v) {
    // Positions off the board are ignored, so a recipe need not trim its loops.
    if (c < 0 || r < 0 || c >= o_.cols || r >= o_.rows) return;
    o_.cell[static_cast<size_t>(r * o_.cols + c)] = v;
    // With 9 columns, column 2 also sets column 6, and the middle column 4 maps to itself.
    o_.cell[static_cast<size_t>(r * o_.cols + (o_.cols - 1 - c))] = v;
  }
  void Hole(int c, int r) { Set(c, r, false); }
  bool At(int c, int r) const {
    // Off the board counts as no cell, which the spacing test for pillars relies on at the edges.
    return c >= 0 && r >= 0 && c < o_.cols && r < o_.rows && o_.cell[static_cast<size_t>(r * o_.cols + c)];
  }
  /// Holes at columns [c0, c1] (and their mirror) of rows [r0, r1].
  void HoleRect(int c0, int c1, int r0, int r1) {
    // Both ranges are inclusive, and a range whose end is below its start cuts nothing. Islands
    // uses this when narrow is 0.
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) Hole(c, r);
  }
  /// Cuts a corner triangle of size k at the top (top = true) or bottom.
  void CutCorners(int k, bool top) {
    // For k = 2 the outermost row loses columns 0 and 1 and the next row column 0, three cells per
    // corner; the mirror cuts the opposite corner.
    for (int i = 0; i < k; ++i)
      for (int j = 0; j < k - i; ++j) Hole(j, top ? i : o_.rows - 1 - i);
  }
  // Moves the outline out, so the mask must not be used afterwards.
  Outline Take() { return std::move(o_); }

 private:
  Outline o_;
};

// Gives 3 for 8 columns and 4 for 9. Cutting columns 0 to Mid clears a full row, because the
// mirror covers the rest.
int Mid(int n) { return (n - 1) / 2; }  // the last column of the left half, the middle one when odd

}  // namespace

const char* ShapeName(Shape s) {
  switch (s) {
    case Shape::Rounded: return "rounded";
    case Shape::Octagon: return "octagon";
    case Shape::Diamond: return "diamond";
    case Shape::Pillars: return "pillars";
    case Shape::Lanes: return "lanes";
    case Shape::Hourglass: return "hourglass";
    case Shape::Ring: return "ring";
    case Shape::Islands: return "islands";
    case Shape::SkyIslands: return "sky islands";
    case Shape::Plus: return "cross";
    case Shape::Heart: return "heart";
    case Shape::Arch: return "arch";
    case Shape::Pyramid: return "pyramid";
    case Shape::Sieve: return "sieve";
    case Shape::Tower: return "tower";
  }
  // Reached only for a value that is none of the listed shapes.
  return "?";
}

Outline MakeOutline(Shape s, Rng& rng) {
  switch (s) {
    case Shape::Rounded: {
      Mask m(rng.Between(7, 9), rng.Between(7, 9));
      const int k = rng.Between(1, 2);
      const int where = rng.Below(3);  // top, bottom or both
      // 0 cuts the top, 1 the bottom and 2 both.
      if (where != 1) m.CutCorners(k, true);
      if (where != 0) m.CutCorners(k, false);
      return m.Take();
    }
    case Shape::Octagon: {
      const int n = rng.Between(8, 9);
      Mask m(n, n + rng.Below(2));
      // The cut grows with the board: 6 cells per corner at 9 columns, 3 at 8.
      const int k = n == 9 ? 3 : 2;
      m.CutCorners(k, true);
      m.CutCorners(k, false);
      return m.Take();
    }
    case Shape::Diamond: {
      const int cols = 9, rows = rng.Between(8, 9);
      Mask m(cols, rows);
      // Doubled coordinates keep the centre whole on even sizes too. On a 9 by 9 board the top row
      // keeps cells with |2c - 8| + 8 within reach, which is columns 3 to 5.
      const int reach = rng.Between(10, 11);  // in half cells
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          if (std::abs(2 * c - (cols - 1)) + std::abs(2 * r - (rows - 1)) > reach) m.Hole(c, r);
      return m.Take();
    }
    case Shape::Pillars: {
      Mask m(rng.Between(8, 9), rng.Between(8, 9));
      const int pillars = rng.Between(1, 3);
      // Tries random spots until enough pillars stand. The limit of 50 tries ends the loop on a
      // crowded board, which may then have fewer. A spot needs its whole 3 by 3 block filled, so
      // holes do not touch each other or the border, even diagonally.
      for (int i = 0, tries = 0; i < pillars && tries < 50; ++tries) {
        const int c = rng.Between(1, Mid(m.cols()) - 1), r = rng.Between(1, m.rows() - 2);
        bool clear = true;
        for (int dc = -1; dc <= 1; ++dc)
          for (int dr = -1; dr <= 1; ++dr) clear = clear && m.At(c + dc, r + dr);
        if (!clear) continue;
        m.Hole(c, r);
        ++i;
      }
      if (rng.Chance(40)) m.CutCorners(1, true);
      return m.Take();
    }
    case Shape::Lanes: {
      const int cols = rng.Between(8, 9), rows = rng.Between(8, 10);
      Mask m(cols, rows);
      // With 9 columns the lanes are 2, 3 and 2 wide for x = 2, or 3, 1 and 3 for x = 3; with 8
      // they are 2 each. One or two full rows at both ends join them.
      const int x = cols == 9 ? rng.Between(2, 3) : 2;
      const int top = rng.Between(1, 2), bottom = rows - 1 - rng.Between(1, 2);
      m.HoleRect(x, x, top, bottom);
      if (rng.Chance(50)) m.CutCorners(1, true);
      return m.Take();
    }
    case Shape::Hourglass: {
      const int cols = 9, rows = rng.Between(8, 10);
      Mask m(cols, rows);
      const int waist = rng.Between(2, 3);  // cells cut on each side at the narrowest row
      const int middle = rows / 2;
      for (int r = 0; r < rows; ++r) {
        // A waist of 3 cuts 3 cells per side in the middle row, then 2, 1 and none further away,
        // leaving 3 of 9 at the narrowest.
        const int cut = std::max(0, waist - std::abs(r - middle));
        for (int c = 0; c < cut; ++c) m.Hole(c, r);
      }
      return m.Take();
    }
    case Shape::Ring: {
      const int cols = rng.Between(8, 9), rows = rng.Between(8, 9);
      Mask m(cols, rows);
      // The hole's width has the same parity as the board's, so it can be centred exactly.
      const int w = cols % 2 ? (rng.Chance(50) ? 1 : 3) : 2;  // width of the middle hole
      const int h = rng.Between(2, 3);
      // Leaves at least two full rows above the hole and three below.
      const int c0 = (cols - w) / 2, r0 = rng.Between(2, rows - h - 3);
      for (int r = r0; r < r0 + h; ++r)
        for (int c = c0; c < c0 + w; ++c) m.Hole(c, r);
      if (rng.Chance(50)) {
        m.CutCorners(1, true);
        m.CutCorners(1, false);
      }
      return m.Take();
    }
    case Shape::Islands: {
      const int cols = rng.Between(8, 9), rows = rng.Between(9, 10);
      Mask m(cols, rows);
      // Leaves at least three rows above the gap and four below.
      const int gap = rng.Between(3, rows - 5);  // the hole row between the islands
      m.HoleRect(0, Mid(cols), gap, gap);
      const int narrow = rng.Between(0, 2);  // the upper island is narrower
      m.HoleRect(0, narrow - 1, 0, gap - 1);
      if (rng.Chance(50)) m.CutCorners(1, false);
      return m.Take();
    }
    case Shape::SkyIslands: {
      const int cols = 9, rows = rng.Between(9, 10);
      Mask m(cols, rows);
      const int gap = rng.Between(3, 4);
      m.HoleRect(0, Mid(cols), gap, gap);
      // Splits the upper part into two islands of 4 columns; the optional side cut below narrows
      // them to 3.
      m.HoleRect(Mid(cols), Mid(cols), 0, gap - 1);  // the middle column parts the upper islands
      if (rng.Chance(50)) m.HoleRect(0, 0, 0, gap - 1);
      if (rng.Chance(50)) m.CutCorners(2, false);
      return m.Take();
    }
    case Shape::Plus: {
      const int n = 9;
      Mask m(n, rng.Between(9, 10));
      // The middle bar keeps 9 - 2 * cw columns, 5 or 3.
      const int cw = rng.Between(2, 3), ch = rng.Between(2, 3);
      m.HoleRect(0, cw - 1, 0, ch - 1);
      m.HoleRect(0, cw - 1, m.rows() - ch, m.rows() - 1);
      return m.Take();
    }
    case Shape::Heart: {
      const int cols = 9, rows = rng.Between(8, 9);
      Mask m(cols, rows);
      m.Hole(0, 0);
      m.Hole(Mid(cols), 0);
      // Widens the notch between the lobes from one cell to three.
      if (rng.Chance(50)) m.Hole(Mid(cols) - 1, 0);
      // The last four rows lose 1 to 4 cells per side and keep 7, 5, 3 and 1.
      const int start = rows - 4;  // where the point begins
      for (int r = start; r < rows; ++r)
        for (int c = 0; c < r - start + 1; ++c) m.Hole(c, r);
      return m.Take();
    }
    case Shape::Arch: {
      const int cols = 9, rows = rng.Between(8, 10);
      Mask m(cols, rows);
      const int w = rng.Between(0, 1), h = rng.Between(2, 3);
      // The mirror completes the opening: w = 0 makes it one column wide, w = 1 three.
      m.HoleRect(Mid(cols) - w, Mid(cols), rows - h, rows - 1);
      if (rng.Chance(50)) m.CutCorners(1, true);
      return m.Take();
    }
    case Shape::Pyramid: {
      const int cols = 9, rows = rng.Between(8, 10);
      Mask m(cols, rows);
      const int step = rng.Between(2, 3);  // rows per step
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < std::max(0, 3 - r / step); ++c) m.Hole(c, r);
      return m.Take();
    }
    case Shape::Sieve: {
      const int cols = 9, rows = rng.Between(9, 10);
      Mask m(cols, rows);
      const int r = rng.Between(3, rows - 4);
      // Alternate columns of one row become holes: five when starting at column 0, four when
      // starting at 1.
      for (int c = rng.Below(2); c <= Mid(cols); c += 2) m.Hole(c, r);
      if (rng.Chance(50)) m.CutCorners(1, true);
      return m.Take();
    }
    case Shape::Tower: {
      const int cols = rng.Between(6, 7), rows = 10;
      Mask m(cols, rows);
      // Notches the top like battlements: 7 columns keep 1, 3 and 5, and 6 columns keep 1 and 4.
      for (int c = 0; c <= Mid(cols); c += 2) m.Hole(c, 0);
      if (rng.Chance(60)) m.Hole(1, rng.Between(3, 6));
      return m.Take();
    }
  }
  // A full 8 by 8 board for a value outside the listed shapes.
  return Mask(8, 8).Take();
}
