/*
 * Builds the cell grid of a board from a named preset or from a text mask. Both hold each side to
 * 2..kMaxSide and store cells row by row, with row r and column c at r * cols + c. Presets start
 * fully open and blank out what lies outside the shape, while a mask can also place blocks. On
 * failure they return false with a message, and the board may already be partly changed.
 */
#include "board_shape.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "solver.hpp"

namespace levels {

std::vector<std::string> ShapeNames() { return {"rect", "ring", "corners", "plus", "frame", "diamond"}; }

bool MakeShape(const std::string& name, int rows, int cols, Board& out, std::string& error) {
  if (rows < 2 || cols < 2 || rows > kMaxSide || cols > kMaxSide) {
    error = fmt::format("board {}x{} is outside 2..{} per side", rows, cols, kMaxSide);
    return false;
  }
  out.rows = rows;
  out.cols = cols;
  out.cells.assign(static_cast<size_t>(rows * cols), kOpen);
  auto set = [&](int r, int c, uint8_t code) { out.cells[static_cast<size_t>(r * cols + c)] = code; };
  const int small = std::min(rows, cols);
  if (name == "rect") {
    return true;
  }
  if (name == "ring") {
    // At 5x5 the blank ring leaves a 3x3 open centre.
    if (small < 5) {
      error = "the ring shape needs at least 5 rows and columns";
      return false;
    }
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1) {
          set(r, c, kBlank);
        }
      }
    }
    return true;
  }
  if (name == "corners") {
    // Boards with a side under 4 would get a cut of 0 and keep their corners, hence the minimum of
    // 1.
    const int cut = std::max(1, small / 4);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const int dr = std::min(r, rows - 1 - r);
        const int dc = std::min(c, cols - 1 - c);
        // dr and dc count steps to the nearest edge. On an 8x8 board cut is 2, so each corner
        // loses three cells: the corner itself and its two edge neighbours.
        if (dr + dc < cut) {
          set(r, c, kBlank);
        }
      }
    }
    return true;
  }
  if (name == "plus") {
    // Division rounds down and the middle band takes the remainder: 10 rows split into 3, 4 and 3.
    const int armR = std::max(1, rows / 3);
    const int armC = std::max(1, cols / 3);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const bool edgeRow = r < armR || r >= rows - armR;
        const bool edgeCol = c < armC || c >= cols - armC;
        if (edgeRow && edgeCol) {
          set(r, c, kBlank);
        }
      }
    }
    return true;
  }
  if (name == "frame") {
    if (small < 6) {
      error = "the frame shape needs at least 6 rows and columns";
      return false;
    }
    const int holeR = std::max(2, rows / 3);
    const int holeC = std::max(2, cols / 3);
    // When the space left over is odd, the hole sits nearer the top or left: 7 rows give a hole of
    // 2 starting at row 2, with 2 rows above it and 3 below.
    const int r0 = (rows - holeR) / 2;
    const int c0 = (cols - holeC) / 2;
    for (int r = r0; r < r0 + holeR; ++r) {
      for (int c = c0; c < c0 + holeC; ++c) {
        set(r, c, kBlank);
      }
    }
    return true;
  }
  if (name == "diamond") {
    // Distance from the centre in half-cells, so even sizes stay symmetric.
    const int radius = small;  // in half-cells: the diamond touches the middle of each side
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        // Scales both distances to the shorter side so the diamond stretches with the rectangle.
        // Multiplying before dividing keeps the precision. On a 5x5 board the rows give 4, 2, 0,
        // 2, 4, so cell (0, 1) sums to 4 + 2 = 6, over the radius of 5, and becomes blank, while
        // (1, 1) sums to 4 and stays open.
        const int dr = std::abs(2 * r - (rows - 1)) * small / rows;
        const int dc = std::abs(2 * c - (cols - 1)) * small / cols;
        if (dr + dc > radius) {
          set(r, c, kBlank);
        }
      }
    }
    return true;
  }
  error = fmt::format("unknown shape \"{}\"", name);
  return false;
}

bool ReadMask(const std::string& path, Board& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = fmt::format("cannot open the mask file {}", path);
    return false;
  }
  std::vector<std::string> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Removes Windows line ends and trailing spaces, which would otherwise make row lengths differ
    // or fail as unknown characters.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
      line.pop_back();
    }
    if (line.empty() || line[0] == ';') {
      continue;
    }
    rows.push_back(line);
  }
  if (rows.empty()) {
    error = fmt::format("{}: the mask has no rows", path);
    return false;
  }
  out.rows = static_cast<int>(rows.size());
  // The first row sets the width that every later row must match.
  out.cols = static_cast<int>(rows[0].size());
  if (out.rows < 2 || out.cols < 2 || out.rows > kMaxSide || out.cols > kMaxSide) {
    error = fmt::format("{}: the mask is {}x{}, outside 2..{} per side", path, out.rows, out.cols, kMaxSide);
    return false;
  }
  out.cells.clear();
  for (size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].size() != static_cast<size_t>(out.cols)) {
      // The row number counts mask rows, not file lines, because comments and empty lines were
      // dropped while reading.
      error =
          fmt::format("{}: mask row {} has {} characters, the first row has {}", path, r + 1, rows[r].size(), out.cols);
      return false;
    }
    for (char ch : rows[r]) {
      if (ch == '.' || ch == '0') {
        out.cells.push_back(kOpen);
      } else if (ch == '#' || ch == '1') {
        out.cells.push_back(kBlock);
      } else if (ch == '-' || ch == '2') {
        out.cells.push_back(kBlank);
      } else {
        error = fmt::format("{}: mask row {} has '{}'; use '.', '#' or '-'", path, r + 1, ch);
        return false;
      }
    }
  }
  return true;
}

}  // namespace levels
