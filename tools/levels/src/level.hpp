#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace levels {

// Cell codes as the level file stores them.
enum CellCode : uint8_t { kOpen = 0, kBlock = 1, kBlank = 2 };

struct CellPos {
  int row = 0;
  int col = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

using Path = std::vector<CellPos>;

// The board without its pairs: size and cell codes, row-major.
struct Board {
  int rows = 0;
  int cols = 0;
  std::vector<uint8_t> cells;

  uint8_t At(int row, int col) const {
    return cells[static_cast<size_t>(row) * static_cast<size_t>(cols) + static_cast<size_t>(col)];
  }
  bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows && col < cols; }
  bool IsOpen(int row, int col) const { return Inside(row, col) && At(row, col) == kOpen; }
  int OpenCount() const;
};

using EndPoints = std::pair<CellPos, CellPos>;

// One level: its id, its board and the solution path of each pair, in line-index order.
struct Level {
  std::string id;
  Board board;
  std::vector<Path> lines;

  std::vector<EndPoints> Ends() const;
};

// Sorts lines by their first end point (row-major) and turns each so it starts at its row-major smaller end point,
// which gives a stable colour order whatever order the generator produced the paths in.
void NormaliseLineOrder(std::vector<Path>& lines);

}  // namespace levels
