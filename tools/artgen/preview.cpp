#include "preview.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "canvas.h"

namespace artgen {

namespace {

constexpr double kSpacing = 1.2;      // distance between cell centres
constexpr double kPieceScale = 0.6;   // pieces are drawn at this scale
constexpr double kMargin = 1.0;       // units of background around the board
constexpr double kSpriteDensity = 2;  // the preview draws the 2x pictures

struct Board {
  int cols = 0, rows = 0;
  std::vector<std::string> kinds;  // kinds[row][col]

  char At(int col, int row) const { return kinds[row][col]; }
  // The game's clamped lookup: off the board gives the nearest edge cell.
  bool HoleClamped(int col, int row) const {
    return At(std::clamp(col, 0, cols - 1), std::clamp(row, 0, rows - 1)) == '#';
  }
};

bool ParseBoard(const std::string& text, Board& board, std::string& error) {
  std::stringstream in(text);
  std::string row;
  while (std::getline(in, row, '/')) board.kinds.push_back(row);
  board.rows = static_cast<int>(board.kinds.size());
  board.cols = board.rows ? static_cast<int>(board.kinds[0].size()) : 0;
  if (board.rows < 2 || board.cols < 2) {
    error = "board needs at least 2 rows and 2 columns: " + text;
    return false;
  }
  for (const std::string& r : board.kinds) {
    if (static_cast<int>(r.size()) != board.cols) {
      error = "board rows differ in length: " + text;
      return false;
    }
    if (r.find_first_not_of(".#bdwsut") != std::string::npos) {
      error = "unknown cell kind in board row '" + r + "' (use . # b d w s u t)";
      return false;
    }
  }
  return true;
}

struct Placed {
  int col, row;
  std::string picture;
  double rotation;  // degrees, counter-clockwise, y up
  double x, y;      // offset from the cell's centre, y up
};

// The frame pieces exactly as the game places them around the board's edge
// and its holes (see the README's diagram).
std::vector<Placed> PlaceOutline(const Board& b) {
  std::vector<Placed> out;
  const int C = b.cols, R = b.rows;
  auto visit = [&](int col, int row, double angle) {
    const bool hole = b.At(col, row) == '#';
    const bool edge = col == 0 || row == 0 || col == C - 1 || row == R - 1;
    if (!hole && edge) {
      Placed p{col, row, "outline1", angle, 0, 0};
      if (angle == 0) p.x = -0.425;
      if (angle == 90) p.y = -0.425;
      if (angle == 180) p.x = 0.425;
      if (angle == 270) p.y = 0.425;
      if (col == 0 && row == 0) p = {col, row, "outline3", 180, -0.015, 0.015};
      if (col == C - 1 && row == 0) p = {col, row, "outline3", 90, 0.015, 0.015};
      if (col == 0 && row == R - 1) p = {col, row, "outline3", -90, -0.015, -0.015};
      if (col == C - 1 && row == R - 1) p = {col, row, "outline3", 0, 0.015, -0.015};
      out.push_back(p);
    } else if (!hole) {
      auto h = [&](int dc, int dr) { return b.HoleClamped(col + dc, row + dr); };
      if (h(-1, -1) && h(0, -1) && h(-1, 0)) out.push_back({col, row, "outline3", 180, -0.015, 0.015});
      if (h(1, -1) && h(0, -1) && h(1, 0)) out.push_back({col, row, "outline3", 90, 0.015, 0.015});
      if (h(-1, 1) && h(0, 1) && h(-1, 0)) out.push_back({col, row, "outline3", 270, -0.015, -0.015});
      if (h(1, 1) && h(0, 1) && h(1, 0)) out.push_back({col, row, "outline3", 0, 0.015, -0.015});
    } else {
      const bool left = !b.HoleClamped(col - 1, row), right = !b.HoleClamped(col + 1, row);
      const bool up = !b.HoleClamped(col, row - 1), down = !b.HoleClamped(col, row + 1);
      const size_t before = out.size();
      if (left && up) out.push_back({col, row, "outline2", 0, 0, 0});
      if (right && down) out.push_back({col, row, "outline2", 180, 0, 0});
      if (right && up) out.push_back({col, row, "outline2", 270, 0, 0});
      if (left && down) out.push_back({col, row, "outline2", 90, 0, 0});
      if (out.size() == before) {
        if (up) out.push_back({col, row, "outline1", 270, 0, 0.395});
        if (down) out.push_back({col, row, "outline1", 90, 0, -0.395});
        if (left) out.push_back({col, row, "outline1", 0, -0.395, 0});
        if (right) out.push_back({col, row, "outline1", 180, 0.395, 0});
      }
    }
  };
  for (int row = 0; row < R; ++row) visit(0, row, 0);
  for (int col = 0; col < C; ++col) visit(col, R - 1, 90);
  for (int row = R - 1; row >= 0; --row) visit(C - 1, row, 180);
  for (int col = C - 1; col >= 0; --col) visit(col, 0, 270);
  for (int row = 1; row < R - 1; ++row)
    for (int col = 1; col < C - 1; ++col) visit(col, row, 0);
  return out;
}

// The piece shown in a cell of the mock board: a mix of every kind.
std::string PieceFor(const Board& b, int col, int row, bool& timeBonus) {
  timeBonus = false;
  const char kind = b.At(col, row);
  if (kind == '#' || kind == 's' || kind == 'u' || kind == 't') return {};
  const int i = row * b.cols + col;
  static const char* const kSpecial[] = {"striped_h_", "striped_v_", "package_"};
  switch (i % 9) {
    case 2:
      return std::string(kSpecial[(i / 9) % 3]) + std::to_string((col + 2 * row) % 6);
    case 7:
      if (i / 9 == 0) return "bomb";
      if (i / 9 == 1) return "ingredient_" + std::to_string(1 + (i / 9) % 2);
      break;
    case 5:
      timeBonus = (i / 9) == 1;
      break;
    default:
      break;
  }
  // Neighbours differ along rows and columns, as on a board at rest.
  return "item_" + std::to_string((col + 2 * row) % 6);
}

class Painter {
 public:
  Painter(cairo_t* cr, const SpriteSet& sprites, double ox, double oy)
      : cr_(cr), sprites_(sprites), ox_(ox), oy_(oy) {}

  // Draws sprite `name` with its centre at field position (x, y), y up.
  bool Draw(const std::string& name, double x, double y, double rotation, double scale, std::string& error) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
      error = "preview needs sprite '" + name + "'";
      return false;
    }
    cairo_surface_t* s = it->second;
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr_);
    cairo_translate(cr_, ox_ + x, oy_ - y);
    cairo_rotate(cr_, -rotation * M_PI / 180.0);
    const double k = scale / (kPixelsPerUnit * kSpriteDensity);
    cairo_scale(cr_, k, k);
    cairo_set_source_surface(cr_, s, -w / 2, -h / 2);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    cairo_paint(cr_);
    cairo_restore(cr_);
    return true;
  }

 private:
  cairo_t* cr_;
  const SpriteSet& sprites_;
  double ox_, oy_;
};

}  // namespace

bool WritePreview(const std::string& file, const std::string& boardText, const SpriteSet& sprites,
                  std::string& error) {
  Board b;
  if (!ParseBoard(boardText, b, error)) return false;
  const double widthUnits = b.cols * kSpacing + 2 * kMargin;
  const double heightUnits = b.rows * kSpacing + 2 * kMargin + 0.4;
  Canvas canvas(widthUnits, heightUnits, 1);
  cairo_t* cr = canvas.cr();
  // Work from the top-left corner in field units, y down.
  cairo_translate(cr, -widthUnits / 2, -heightUnits / 2);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, heightUnits);
  AddStop(sky, 0, Hex(0x7FB7E8));
  AddStop(sky, 1, Hex(0xB99BE0));
  cairo_rectangle(cr, 0, 0, widthUnits, heightUnits);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);

  // Cell (0, 0) sits at the field's origin; rows go down, so y = -1.2 × row.
  Painter paint(cr, sprites, kMargin + kSpacing / 2, kMargin + kSpacing / 2);
  auto cx = [](int col) { return kSpacing * col; };
  auto cy = [](int row) { return -kSpacing * row; };
  bool ok = true;
  auto eachCell = [&](const std::function<void(int, int, char)>& f) {
    for (int row = 0; row < b.rows; ++row)
      for (int col = 0; col < b.cols; ++col) f(col, row, b.At(col, row));
  };
  // Cells: the alternate picture where col + row + cols is even; holes show nothing.
  eachCell([&](int col, int row, char kind) {
    if (kind == '#') return;
    const bool alt = (col + row + b.cols) % 2 == 0;
    ok = ok && paint.Draw(alt ? "square_alt" : "square", cx(col), cy(row), 0, 1, error);
  });
  // Block layers, the upper layer of a double block above the lower one.
  eachCell([&](int col, int row, char kind) {
    if (kind == 'b' || kind == 'd') ok = ok && paint.Draw("block", cx(col), cy(row), 0, 1, error);
    if (kind == 'd') ok = ok && paint.Draw("block_double", cx(col), cy(row), 0, 1, error);
  });
  for (const Placed& p : PlaceOutline(b))
    ok = ok && paint.Draw(p.picture, cx(p.col) + p.x, cy(p.row) + p.y, p.rotation, 1, error);
  // Ingredients leave under the bottom row.
  for (int col = 0; col < b.cols; ++col)
    ok = ok && paint.Draw("arrow_ingredients", cx(col), cy(b.rows - 1) - 0.7, 0, 1, error);
  // Pieces, then what is held in front of them.
  eachCell([&](int col, int row, char) {
    bool timeBonus = false;
    const std::string piece = PieceFor(b, col, row, timeBonus);
    if (piece.empty()) return;
    ok = ok && paint.Draw(piece, cx(col), cy(row), 0, kPieceScale, error);
    if (timeBonus) ok = ok && paint.Draw("5sec", cx(col), cy(row), 0, 2 * kPieceScale, error);
  });
  eachCell([&](int col, int row, char kind) {
    const char* obstacle = kind == 'w' ? "wire" : kind == 's' ? "solid" : kind == 'u' ? "undestroyable"
                                                  : kind == 't' ? "thriving" : nullptr;
    if (obstacle) ok = ok && paint.Draw(obstacle, cx(col), cy(row), 0, 1, error);
  });
  if (!ok) return false;
  cairo_surface_t* s = canvas.TakeSurface();
  const cairo_status_t status = cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + file + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace artgen
