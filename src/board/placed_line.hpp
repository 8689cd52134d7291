#pragma once
// The path of one coloured pair. Element 0 is the end point the path grows from (EndCell1), the last
// element its partner (EndCell2), the middle cells run in path order between them. The list always
// holds both end points. Cells are shared so that a board cell's occupancy can never dangle.

#include <memory>
#include <unordered_map>
#include <vector>

#include "board/line_cell.hpp"

namespace Korb::Pintara {

class PlacedLine {
 public:
  explicit PlacedLine(int index) : lineIndex(index) {}

  int lineIndex;
  std::vector<std::shared_ptr<LineCell>> lineSegments;
  /// Exactly the middle cells, by position.
  std::unordered_map<CellPos, LineCell*> lineSegmentMapping;
  bool hasChanged = false;

  [[nodiscard]] LineCell& EndCell1() const { return *lineSegments.front(); }
  [[nodiscard]] LineCell& EndCell2() const { return *lineSegments.back(); }
  [[nodiscard]] int Count() const { return static_cast<int>(lineSegments.size()); }

  void InsertLineSegment(int index, std::shared_ptr<LineCell> lineCell);
  void RemoveLineSegmentAt(int index);
  void RemoveLineSegmentRange(int startIndex, int length);
  /// Removes every middle cell and clears both connection flags.
  void Clear();
  /// Whether the path changed since the last call; resets the flag.
  bool HasChanged();
  /// Index of this exact cell object, or -1.
  [[nodiscard]] int IndexOf(const LineCell* lineCell) const;
  /// Swaps the roles of the end points; the flags travel with the cells.
  void Reverse();
};

}  // namespace Korb::Pintara
