/*
 * Turns a level held in memory into the text of its file, counts things on its board and decides
 * whether the board can be played. LevelText and BoardText both end in GridLines, so the cell rows
 * of a file and of a board comparison read the same. BoardProblem returns the first failed check
 * as a sentence. Its size check has to come first, because the later ones index the cells by
 * column and row without a bounds check of their own.
 */
#include "level_design.h"

#include <cstdio>

namespace cell {

bool HoldsPiece(int code) {
  switch (code) {
    case kPlain:
    case kWire:
    case kLayer:
    case kWireOnLayer:
    case kDoubleLayer:
    case kWireOnDoubleLayer: return true;
    default: return false;
  }
}

// The tens digit is the block and the units digit is ignored here: 20 and 23 give 1, 50 and 53
// give 2, and a code such as 13 gives 0.
int Layers(int code) {
  const int block = code / 10;
  return block == 2 ? 1 : block == 5 ? 2 : 0;
}

}  // namespace cell

namespace {

// Pads to two digits, so a hole is written "00" and the columns of the grid line up. The buffer
// has room for three digits and the terminator; snprintf would cut anything longer.
std::string Code(int code) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02d", code);
  return buf;
}

std::string Slots(const std::array<int, 2>& v, bool two) {
  return two ? std::to_string(v[0]) + "/" + std::to_string(v[1]) : std::to_string(v[0]);
}

// A cell that holds a piece now or once its obstacle is gone.
bool Playable(int code) { return code != cell::kHole && code != cell::kUndestroyable; }

// Takes each cell as the left or upper end of a line, so looking right and down is enough. `good`
// tests the bounds before it reads, which lets c + 2 and r + 2 run off the board. With `only`, a
// cell must also carry `id` in that vector, which has the same row-major layout as the cells.
bool HasLineOfThree(const LevelDesign& d, bool (*ok)(int), const std::vector<int>* only = nullptr, int id = 0) {
  auto good = [&](int c, int r) {
    return d.inside(c, r) && ok(d.at(c, r)) && (!only || (*only)[static_cast<size_t>(r * d.cols + c)] == id);
  };
  for (int r = 0; r < d.rows; ++r)
    for (int c = 0; c < d.cols; ++c)
      if ((good(c, r) && good(c + 1, r) && good(c + 2, r)) || (good(c, r) && good(c, r + 1) && good(c, r + 2)))
        return true;
  return false;
}

std::string GridLines(const LevelDesign& d) {
  std::string t;
  for (int r = 0; r < d.rows; ++r) {
    for (int c = 0; c < d.cols; ++c) {
      if (c) t += ' ';
      t += Code(d.at(c, r));
    }
    t += "\n";
  }
  return t;
}

}  // namespace

std::string LevelText(const LevelDesign& d) {
  std::string t;
  t += "MODE " + std::to_string(static_cast<int>(d.goal)) + "\n";
  t += "SIZE " + std::to_string(d.cols) + "/" + std::to_string(d.rows) + "\n";
  t += "LIMIT " + std::to_string(static_cast<int>(d.limitKind)) + "/" + std::to_string(d.limit) + "\n";
  t += "COLOR LIMIT " + std::to_string(d.colours) + "\n";
  t += "STARS " + std::to_string(d.stars[0]) + "/" + std::to_string(d.stars[1]) + "/" + std::to_string(d.stars[2]) +
       "\n";
  if (d.goal == Goal::Collect || d.goal == Goal::Ingredient) {
    // The second count alone decides whether both lines get two values, so counts and kinds stay
    // in step: "20/10" goes with "2/3", "20" with "2".
    const bool two = d.counts[1] > 0;
    t += "COLLECT COUNT " + Slots(d.counts, two) + "\n";
    t += "COLLECT ITEMS " + Slots(d.kinds, two) + "\n";
  }
  if (d.goal == Goal::Score) t += "COLLECT SCORE " + std::to_string(d.targetScore) + "\n";
  return t + GridLines(d);
}

std::string BoardText(const LevelDesign& d) {
  return std::to_string(d.cols) + "/" + std::to_string(d.rows) + "\n" + GridLines(d);
}

int BlockLayers(const LevelDesign& d) {
  int n = 0;
  for (int code : d.cells) n += cell::Layers(code);
  return n;
}

int CountCells(const LevelDesign& d, int code) {
  int n = 0;
  for (int c : d.cells) n += c == code;
  return n;
}

// Half the columns are enough: with 9 columns, 0 to 3 are compared with 8 to 5, and column 4 is
// its own mirror image.
bool MirrorSymmetric(const LevelDesign& d) {
  for (int r = 0; r < d.rows; ++r)
    for (int c = 0; c < d.cols / 2; ++c)
      if (d.at(c, r) != d.at(d.cols - 1 - c, r)) return false;
  return true;
}

std::optional<std::string> BoardProblem(const LevelDesign& d) {
  if (d.cols < 3 || d.rows < 3 || d.cells.size() != static_cast<size_t>(d.cols * d.rows)) return "no board";
  if (!HasLineOfThree(d, cell::HoldsPiece)) return "no straight line of three cells that hold pieces";

  int cells = 0, pieces = 0;
  for (int code : d.cells) {
    cells += code != cell::kHole;
    pieces += cell::HoldsPiece(code);
  }
  if (cells < 30) return "fewer than 30 cells";
  // Holes are not in `cells`, so this is the share of the real cells that hold pieces. Whole
  // numbers keep the boundary exact: of 40 cells, 22 with pieces pass (2200 against 2200) and 21
  // fail.
  if (pieces * 100 < cells * 55) return "obstacles cover more than 45% of the cells";

  // Parts cut off from each other by holes: each needs a line of its own.
  std::vector<int> part(d.cells.size(), -1);
  int parts = 0;
  // A flood fill numbers each part, with -1 for a cell not reached yet. It spreads sideways, up
  // and down, not diagonally.
  for (size_t start = 0; start < d.cells.size(); ++start) {
    if (d.cells[start] == cell::kHole || part[start] >= 0) continue;
    std::vector<size_t> stack{start};
    part[start] = parts;
    while (!stack.empty()) {
      const size_t i = stack.back();
      stack.pop_back();
      const int c = static_cast<int>(i) % d.cols, r = static_cast<int>(i) / d.cols;
      const int dc[] = {1, -1, 0, 0}, dr[] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        const int nc = c + dc[k], nr = r + dr[k];
        if (!d.inside(nc, nr)) continue;
        const size_t j = static_cast<size_t>(nr * d.cols + nc);
        if (d.cells[j] == cell::kHole || part[j] >= 0) continue;
        // Marked when pushed, not when popped, so a cell next to several others goes on the stack
        // once.
        part[j] = parts;
        stack.push_back(j);
      }
    }
    // Obstacles that can be cleared count towards this line, unlike in the check on the whole
    // board above. Undestroyable cells connect a part, since the fill stops just at holes, but
    // they cannot be in its line.
    if (!HasLineOfThree(d, Playable, &part, parts)) return "a part of the board has no line of three cells";
    ++parts;
  }

  // New pieces appear in any empty cell with no fixed block above it in its
  // column; below one, they can only slide in diagonally from above.
  std::vector<bool> fed(d.cells.size(), false);
  // Rows must go from top to bottom, because a cell below a fixed block looks up `fed` in the row
  // above. With a fixed block at 4,2, cell 4,3 needs 3,2 or 5,2 to be fed. Holes and fixed blocks
  // keep their false and so feed nothing.
  for (int r = 0; r < d.rows; ++r)
    for (int c = 0; c < d.cols; ++c) {
      if (!Playable(d.at(c, r))) continue;
      bool blockedAbove = false;
      for (int up = r - 1; up >= 0; --up) blockedAbove = blockedAbove || d.at(c, up) == cell::kUndestroyable;
      bool viaSlide = false;
      for (int dc : {-1, 1})
        if (d.inside(c + dc, r - 1) && fed[static_cast<size_t>((r - 1) * d.cols + c + dc)]) viaSlide = true;
      fed[static_cast<size_t>(r * d.cols + c)] = !blockedAbove || viaSlide;
      if (!fed[static_cast<size_t>(r * d.cols + c)])
        return "cell " + std::to_string(c) + "," + std::to_string(r) + " can never get a new piece";
    }

  if (d.goal == Goal::Ingredient) {
    // The exit is the lowest cell of the column that is not a hole. A column made of holes alone
    // has no exit and passes.
    for (int c = 0; c < d.cols; ++c)
      for (int r = d.rows - 1; r >= 0; --r) {
        if (d.at(c, r) == cell::kHole) continue;
        if (d.at(c, r) != cell::kPlain) return "the exit of column " + std::to_string(c) + " is not a plain cell";
        break;
      }
  }
  return std::nullopt;
}
