#pragma once
// One cell of a placed path: an end point (a dot) or a middle cell laid by the player.

#include "board/cell_pos.hpp"

namespace Korb::Pintara {

class LineCell {
 public:
  LineCell(int row, int col, int index) : cellPos(row, col), lineIndex(index) {}

  CellPos cellPos;
  int lineIndex;
  bool isEnd = false;
  /// End points only: the path is anchored here (EndCell1) or reaches the cell next to it (EndCell2).
  bool isEndConnected = false;
  /// Middle cells only: overdrawn by the line being drawn; removed when the pointer is released.
  bool isCut = false;
};

}  // namespace Korb::Pintara
