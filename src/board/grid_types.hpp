#pragma once

#include <memory>

#include "board/grid_cell.hpp"
#include "board/line_cell.hpp"
#include "engine/core/handle.hpp"

namespace Korb::Pintara {

enum class DrawState : int {
  None = 0,      // no gesture, or the gesture has not yet touched a board cell
  Active = 1,    // a line is being drawn
  Disabled = 2,  // the gesture started on an empty cell: nothing is drawn until release
};

/// Where a neighbouring cell lies, seen from a cell.
enum class ConnectedDirection : int { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

/// One board cell: its view and its occupancy (the line cell drawn there at the last redraw).
class Cell {
 public:
  engine::Handle<GridCell> gridCell;  // pooled view under the grid container; none on a board without views
  std::shared_ptr<LineCell> lineCell;
};

}  // namespace Korb::Pintara
