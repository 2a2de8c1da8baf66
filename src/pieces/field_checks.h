#pragma once
// What must hold of a board once it has settled after a move, for the soak
// and the fuzzers to check after every move the bot makes; and a hash of the
// board, so that two plays of the same level and seed can be compared.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class PieceField;

/// Every way the settled board breaks the rules, one line each (empty when it holds):
/// each piece is in exactly one cell and that cell holds it; no piece stands in a hole
/// or a solid block; no piece is left hanging over an empty cell it could fall into;
/// no line of three is left standing.
std::vector<std::string> SettledFieldFaults(const PieceField& field);

/// FNV-1a over `more` (whatever else the caller wants to compare) and then the
/// cells: each cell's type and block layers, and its piece's kind and colour.
uint64_t FieldHash(const PieceField& field, std::initializer_list<int64_t> more = {});
