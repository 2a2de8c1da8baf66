#pragma once
// One level as the generator holds it before it becomes a file: the board's
// cells, the goal, the limit, the colours and the star scores.
#include <array>
#include <optional>
#include <string>
#include <vector>

enum class Goal { Score = 0, Collect = 1, Ingredient = 2, Blocks = 3 };
enum class LimitKind { Moves = 0, Time = 1 };

/// Cell codes as a level file writes them: block digit, then obstacle digit.
namespace cell {
constexpr int kHole = 0;
constexpr int kPlain = 10;
constexpr int kWire = 13;
constexpr int kSolid = 14;
constexpr int kUndestroyable = 16;
constexpr int kThriving = 17;
constexpr int kLayer = 20;
constexpr int kWireOnLayer = 23;
constexpr int kDoubleLayer = 50;
constexpr int kWireOnDoubleLayer = 53;

/// A piece can stand on the cell (plain, layered or wired cells).
bool HoldsPiece(int code);
/// Block layers under the cell: 0, 1 or 2.
int Layers(int code);
}  // namespace cell

struct LevelDesign {
  int cols = 0;
  int rows = 0;
  std::vector<int> cells;  // row-major cell codes, row 0 at the top

  Goal goal = Goal::Score;
  LimitKind limitKind = LimitKind::Moves;
  int limit = 0;
  int colours = 4;
  std::array<int, 3> stars{1, 2, 3};
  std::array<int, 2> counts{0, 0};  // pieces or ingredients to bring in, per goal slot
  std::array<int, 2> kinds{0, 0};   // colour value 1…6 (collect) or ingredient 1, 2; 0: empty slot
  int targetScore = 0;

  int& at(int col, int row) { return cells[static_cast<size_t>(row * cols + col)]; }
  int at(int col, int row) const { return cells[static_cast<size_t>(row * cols + col)]; }
  bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols && row < rows; }
};

/// The level file's text.
std::string LevelText(const LevelDesign& d);
/// The board alone (size and cells), to tell two levels' boards apart.
std::string BoardText(const LevelDesign& d);
int BlockLayers(const LevelDesign& d);
int CountCells(const LevelDesign& d, int code);
/// True when the board reads the same mirrored left to right.
bool MirrorSymmetric(const LevelDesign& d);

/// Why the board cannot be played as the game plays it, or nothing:
/// no straight line of three cells that hold pieces; a part of the board cut
/// off by holes without such a line; too few cells for pieces; a cell that no
/// new piece can ever reach; on ingredient levels, a column whose exit is
/// blocked.
std::optional<std::string> BoardProblem(const LevelDesign& d);
