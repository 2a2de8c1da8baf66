#pragma once
// Reading the board back from a line that `plumtuck --moves` prints, for tests
// that run the executable: the colours of the plain pieces, a swap that makes a
// line, and whether a line is still standing.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace board_json {

/// Colours by [row][col]; -1 where no plain piece can be swapped (a hole, an empty cell, a wire,
/// a special piece).
using Colours = std::vector<std::vector<int>>;

/// The board of a move line, or nothing when the line has none.
inline std::optional<Colours> ReadBoard(const std::string& line) {
  size_t at = line.find("\"board\":[");
  if (at == std::string::npos) return std::nullopt;
  at += 8;  // the board's opening bracket
  Colours board;
  std::vector<int> row;
  int depth = 0;
  for (size_t i = at; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch == '[') {
      if (++depth == 2) row.clear();
    } else if (ch == ']') {
      if (depth == 2) board.push_back(row);
      if (--depth == 0) return board;
    } else if (ch == 'n' && depth == 2) {  // a slot without a cell
      row.push_back(-1);
      i += 3;
    } else if (ch == '{' && depth == 2) {
      const size_t piece = line.find("\"piece\":", i);
      if (piece == std::string::npos) return std::nullopt;
      const size_t end = line.find('}', line[piece + 8] == '{' ? line.find('}', piece) + 1 : piece);
      const std::string cell = line.substr(i, end - i + 1);
      int colour = -1;
      const size_t c = cell.find("\"color\":");
      const bool wire = cell.find("\"type\":3,") != std::string::npos;
      const bool plain = cell.find("\"kind\":0}") != std::string::npos;
      if (c != std::string::npos && !wire && plain) colour = std::atoi(cell.c_str() + c + 8);
      row.push_back(colour);
      i = end;
    }
  }
  return std::nullopt;
}

inline int At(const Colours& b, int c, int r) {
  if (r < 0 || r >= static_cast<int>(b.size()) || c < 0 || c >= static_cast<int>(b[r].size())) return -1;
  return b[r][c];
}

/// Whether the piece at (c, r) stands in a line of three or more of its colour.
inline bool LineThrough(const Colours& b, int c, int r) {
  const int k = At(b, c, r);
  if (k < 0) return false;
  int h = 1, v = 1;
  for (int d = 1; At(b, c - d, r) == k; ++d) ++h;
  for (int d = 1; At(b, c + d, r) == k; ++d) ++h;
  for (int d = 1; At(b, c, r - d) == k; ++d) ++v;
  for (int d = 1; At(b, c, r + d) == k; ++d) ++v;
  return h >= 3 || v >= 3;
}

/// The first piece found standing in a line, as "col,row", or empty when there is none.
inline std::string StandingLine(const Colours& b) {
  for (int r = 0; r < static_cast<int>(b.size()); ++r)
    for (int c = 0; c < static_cast<int>(b[r].size()); ++c)
      if (LineThrough(b, c, r)) return std::to_string(c) + "," + std::to_string(r);
  return {};
}

struct Swap {
  int c1, r1, c2, r2;
  /// As `--moves` reads it: "c1,r1>c2,r2".
  std::string Text() const {
    return std::to_string(c1) + "," + std::to_string(r1) + ">" + std::to_string(c2) + "," + std::to_string(r2);
  }
};

/// A swap of two plain neighbours that makes a line, or nothing.
inline std::optional<Swap> FindLineMove(Colours b) {
  for (int r = 0; r < static_cast<int>(b.size()); ++r)
    for (int c = 0; c < static_cast<int>(b[r].size()); ++c)
      for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (At(b, c, r) < 0 || At(b, c + dc, r + dr) < 0) continue;
        std::swap(b[r][c], b[r + dr][c + dc]);
        const bool line = LineThrough(b, c, r) || LineThrough(b, c + dc, r + dr);
        std::swap(b[r][c], b[r + dr][c + dc]);
        if (line) return Swap{c, r, c + dc, r + dr};
      }
  return std::nullopt;
}

}  // namespace board_json
