#include "compose.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "rng.h"

namespace {

// A cell of the left half (with the middle column when the width is odd) and its mirror image.
struct Placement {
  int col, row;
};

class Board {
 public:
  Board(LevelDesign& d, Rng& rng, bool ingredients) : d_(d), rng_(rng), ingredients_(ingredients) {}

  int Mirror(int c) const { return d_.cols - 1 - c; }
  void Set(int c, int r, int code) {
    d_.at(c, r) = code;
    d_.at(Mirror(c), r) = code;
  }
  int Cells(const Placement& p) const { return p.col == Mirror(p.col) ? 1 : 2; }

  /// The lowest cell of the column: where ingredients leave the board.
  bool IsExit(int c, int r) const {
    for (int below = r + 1; below < d_.rows; ++below)
      if (d_.at(c, below) != cell::kHole) return false;
    return d_.at(c, r) != cell::kHole;
  }

  bool Free(int c, int r) const {
    if (!d_.inside(c, r) || d_.at(c, r) != cell::kPlain) return false;
    return !(ingredients_ && (IsExit(c, r) || IsExit(Mirror(c), r)));
  }

  bool NextTo(int c, int r, int code) const {
    for (int dc = -1; dc <= 1; ++dc)
      for (int dr = -1; dr <= 1; ++dr)
        if ((dc || dr) && d_.inside(c + dc, r + dr) && d_.at(c + dc, r + dr) == code) return true;
    return false;
  }

  /// Free placements ordered by `priority` (highest first), ties broken at random.
  std::vector<Placement> Ranked(const std::function<int(int, int)>& priority, int rowFrom = 0, int rowTo = 99) {
    std::vector<std::pair<int, Placement>> ranked;
    for (int r = std::max(0, rowFrom); r <= std::min(d_.rows - 1, rowTo); ++r)
      for (int c = 0; c <= (d_.cols - 1) / 2; ++c)
        if (Free(c, r) && Free(Mirror(c), r)) ranked.push_back({priority(c, r) * 8 + rng_.Below(8), {c, r}});
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Placement> out;
    for (auto& [_, p] : ranked) out.push_back(p);
    return out;
  }

  /// Puts `code` on up to `count` placements of `order`, skipping cells next to the same obstacle
  /// when `apart`. Returns the placements used.
  int Place(const std::vector<Placement>& order, int count, int code, bool apart) {
    int placed = 0;
    for (const Placement& p : order) {
      if (placed >= count) break;
      if (!Free(p.col, p.row) || (apart && NextTo(p.col, p.row, code))) continue;
      Set(p.col, p.row, code);
      ++placed;
    }
    return placed;
  }

  double CentreCol() const { return (d_.cols - 1) / 2.0; }
  double CentreRow() const { return (d_.rows - 1) / 2.0; }

 private:
  LevelDesign& d_;
  Rng& rng_;
  bool ingredients_;
};

// The patterns block layers are laid in, as a priority of each cell.
std::function<int(int, int)> LayerPattern(int kind, const LevelDesign& d) {
  const double cc = (d.cols - 1) / 2.0, cr = (d.rows - 1) / 2.0;
  switch (kind) {
    case 0: return [](int, int r) { return r; };  // from the bottom up
    case 1:  // around the middle
      return [=](int c, int r) { return -static_cast<int>(std::lround(std::abs(c - cc) * 2 + std::abs(r - cr) * 2)); };
    case 2:  // the two diagonals
      return [=](int c, int r) { return -static_cast<int>(std::lround(std::abs(std::abs(c - cc) - std::abs(r - cr)) * 2)); };
    case 3:  // a frame along the edges
      return [=](int c, int r) { return -std::min({c, r, d.rows - 1 - r}); };
    case 4:  // a checkerboard
      return [](int c, int r) { return (c + r) % 2 == 0 ? 10 : 0; };
    default:  // every other row
      return [](int, int r) { return r % 2 == 0 ? 10 : 0; };
  }
}

int RoundTo(int v, int step) { return std::max(step, (v + step / 2) / step * step); }

void LayBlocks(Board& b, LevelDesign& d, const LevelRecipe& r, Rng& rng, int amountPercent) {
  const int wanted = std::max(4, r.layerCells * amountPercent / 100);
  const int pattern = rng.Below(6);
  const std::vector<Placement> order = b.Ranked(LayerPattern(r.layerPattern >= 0 ? r.layerPattern : pattern, d));
  int cells = 0;
  std::vector<Placement> used;
  for (const Placement& p : order) {
    if (cells >= wanted) break;
    used.push_back(p);
    cells += b.Cells(p);
  }
  // The double layers go where the pattern starts, its heart.
  const int doubles = static_cast<int>(used.size()) * r.doublePercent / 100;
  for (size_t i = 0; i < used.size(); ++i)
    b.Set(used[i].col, used[i].row, static_cast<int>(i) < doubles ? cell::kDoubleLayer : cell::kLayer);
}

void PlaceObstacles(Board& b, LevelDesign& d, const LevelRecipe& r, Rng& rng) {
  const int rows = d.rows;
  // Fixed pillars stand inside the board, apart from each other.
  b.Place(b.Ranked([](int, int) { return 0; }, 1, rows - 3), r.undestroyables, cell::kUndestroyable, true);
  // Solid blocks: scattered, or a wall with gaps across one row.
  if (r.solids > 0) {
    if (rng.Chance(40)) {
      const int row = rng.Between(2, rows - 3);
      b.Place(b.Ranked([](int c, int) { return c % 2 ? 1 : 0; }, row, row), r.solids, cell::kSolid, false);
    } else {
      b.Place(b.Ranked([](int, int) { return 0; }, 1, rows - 2), r.solids, cell::kSolid, true);
    }
  }
  // Thriving blocks start low on the board and spread from there.
  b.Place(b.Ranked([](int, int row) { return row; }, rows / 2, rows - 2), r.thriving, cell::kThriving, true);
  // Wires: on plain cells, and in the regions that freeze them on, over layers too.
  if (r.wires > 0) {
    int placed = b.Place(b.Ranked([](int, int) { return 0; }, 0, rows - 1), r.wires, cell::kWire, true);
    if (r.wiresOnLayers) {
      for (int row = 0; row < rows && placed < r.wires * 2; ++row)
        for (int c = 0; c <= (d.cols - 1) / 2 && placed < r.wires * 2; ++c) {
          const int code = d.at(c, row);
          if ((code == cell::kLayer || code == cell::kDoubleLayer) && rng.Chance(35)) {
            b.Set(c, row, code == cell::kLayer ? cell::kWireOnLayer : cell::kWireOnDoubleLayer);
            ++placed;
          }
        }
    }
  }
}

void SetGoal(LevelDesign& d, const LevelRecipe& r, Rng& rng, int amountPercent) {
  d.goal = r.goal;
  d.limitKind = r.limitKind;
  d.colours = r.colours;
  d.counts = {0, 0};
  d.kinds = {0, 0};
  switch (r.goal) {
    case Goal::Collect: {
      std::vector<int> colours;
      for (int k = 1; k <= r.colours; ++k) colours.push_back(k);
      rng.Shuffle(colours);
      const double perColour = (22 + 8 * r.pressure) * 4.4 / r.colours * (r.twoSlots ? 0.6 : 1.0);
      const int count = RoundTo(static_cast<int>(perColour * amountPercent / 100), 5);
      d.kinds = {colours[0], r.twoSlots ? colours[1] : 0};
      d.counts = {count, r.twoSlots ? count : 0};
      break;
    }
    case Goal::Ingredient: {
      const int one = 1 + (r.pressure >= 0.25) + (r.pressure >= 0.6);
      const int each = 1 + (r.pressure >= 0.5);
      const int count = std::max(1, ((r.twoSlots ? each : one) * amountPercent + 50) / 100);
      d.kinds = {1, r.twoSlots ? 2 : 0};
      d.counts = {count, r.twoSlots ? count : 0};
      break;
    }
    case Goal::Score:
      d.limit = r.limitKind == LimitKind::Time ? RoundTo(60 + static_cast<int>(60 * r.pressure) + rng.Between(0, 15), 5)
                                                : 16 + static_cast<int>(12 * r.pressure) + rng.Between(0, 3);
      break;
    case Goal::Blocks: break;
  }
}

}  // namespace

std::optional<LevelDesign> ComposeLevel(const LevelRecipe& r, uint64_t seed, int amountPercent,
                                        const std::set<std::string>& taken, int variant) {
  for (int attempt = variant * 100; attempt < variant * 100 + 80; ++attempt) {
    Rng rng(Rng::Mix(seed, static_cast<uint64_t>(r.level), 1000 + 2 * static_cast<uint64_t>(attempt)));
    const Outline o = MakeOutline(r.shape, rng);
    LevelDesign d;
    d.cols = o.cols;
    d.rows = o.rows;
    d.cells.resize(o.cell.size());
    for (size_t i = 0; i < o.cell.size(); ++i) d.cells[i] = o.cell[i] ? cell::kPlain : cell::kHole;
    d.goal = r.goal;  // exits matter to where obstacles go
    Board b(d, rng, r.goal == Goal::Ingredient);
    Rng amounts(Rng::Mix(seed, static_cast<uint64_t>(r.level), 1001 + 2 * static_cast<uint64_t>(attempt)));
    if (r.goal == Goal::Blocks) LayBlocks(b, d, r, rng, amountPercent);
    PlaceObstacles(b, d, r, rng);
    SetGoal(d, r, amounts, amountPercent);
    if (BoardProblem(d) || taken.count(BoardText(d))) continue;
    return d;
  }
  return std::nullopt;
}
