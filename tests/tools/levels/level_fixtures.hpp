#pragma once

#include <string>
#include <vector>

#include "level.hpp"

namespace levels_test {

// Builds a board from text rows: '.' open, '#' block, '-' blank; letters mark end points (each letter twice, pairs
// in alphabetical order). Keeps the tests readable as pictures of the board.
struct Picture {
  levels::Board board;
  std::vector<levels::EndPoints> ends;
};

inline Picture FromRows(const std::vector<std::string>& rows) {
  Picture picture;
  picture.board.rows = static_cast<int>(rows.size());
  picture.board.cols = static_cast<int>(rows[0].size());
  std::vector<std::vector<levels::CellPos>> byLetter(26);
  for (int r = 0; r < picture.board.rows; ++r) {
    for (int c = 0; c < picture.board.cols; ++c) {
      const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      picture.board.cells.push_back(ch == '#' ? levels::kBlock : ch == '-' ? levels::kBlank : levels::kOpen);
      if (ch >= 'A' && ch <= 'Z') {
        byLetter[static_cast<size_t>(ch - 'A')].push_back(levels::CellPos{r, c});
      }
    }
  }
  for (const auto& cells : byLetter) {
    if (cells.size() == 2) {
      picture.ends.emplace_back(cells[0], cells[1]);
    }
  }
  return picture;
}

}  // namespace levels_test
