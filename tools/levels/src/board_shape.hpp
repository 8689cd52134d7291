#pragma once

#include <string>
#include <vector>

#include "level.hpp"

namespace levels {

// Shape presets for boards that are not plain rectangles. Blank cells (code 2) are not part of the board.
//   rect     every cell open
//   ring     a blank outer ring
//   corners  the four corners cut off diagonally
//   plus     a plus sign: the four corner blocks blank
//   frame    a blank hole in the middle
//   diamond  a diamond inside the rectangle
std::vector<std::string> ShapeNames();

bool MakeShape(const std::string& name, int rows, int cols, Board& out, std::string& error);

// A mask file draws the board one text row per board row: '.' or '0' open, '#' or '1' block, '-' or '2' blank.
// Lines starting with ';' are comments. All rows must have the same length.
bool ReadMask(const std::string& path, Board& out, std::string& error);

}  // namespace levels
