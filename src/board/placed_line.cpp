/*
 * Edits the ordered cell list of a path and keeps the position map in step with it. Inserting and
 * removing cells updates both and raises hasChanged, which HasChanged hands out once and resets.
 */
#include "board/placed_line.hpp"

#include <algorithm>

namespace Korb::Pintara {

void PlacedLine::InsertLineSegment(int index, std::shared_ptr<LineCell> lineCell) {
  hasChanged = true;
  // The map is filled first because the next line moves lineCell away, leaving it null.
  lineSegmentMapping[lineCell->cellPos] = lineCell.get();
  lineSegments.insert(lineSegments.begin() + index, std::move(lineCell));
}

void PlacedLine::RemoveLineSegmentAt(int index) {
  hasChanged = true;
  // The position is read from the cell, so this must precede the erase that may free it.
  lineSegmentMapping.erase(lineSegments[static_cast<std::size_t>(index)]->cellPos);
  lineSegments.erase(lineSegments.begin() + index);
}

void PlacedLine::RemoveLineSegmentRange(int startIndex, int length) {
  // Each removal shifts the rest down, so startIndex stays put; a length past the end stops at the
  // last cell.
  for (int i = 0; i < length && startIndex < Count(); ++i) RemoveLineSegmentAt(startIndex);
}

void PlacedLine::Clear() {
  // With five cells this removes three from index 1, leaving both end points.
  if (Count() > 2) RemoveLineSegmentRange(1, Count() - 2);
  EndCell1().isEndConnected = false;
  EndCell2().isEndConnected = false;
}

bool PlacedLine::HasChanged() {
  const bool changed = hasChanged;
  hasChanged = false;
  return changed;
}

int PlacedLine::IndexOf(const LineCell* lineCell) const {
  for (std::size_t i = 0; i < lineSegments.size(); ++i) {
    if (lineSegments[i].get() == lineCell) return static_cast<int>(i);
  }
  return -1;
}

// The map is keyed by position, not index, so it stays valid.
void PlacedLine::Reverse() { std::reverse(lineSegments.begin(), lineSegments.end()); }

}  // namespace Korb::Pintara
