/*
 * Counts open cells, extracts end points from solution paths, and gives paths one canonical
 * direction and order by comparing cells by row, then column.
 */
#include "level.hpp"

#include <algorithm>

namespace levels {

namespace {
bool RowMajorLess(const CellPos& a, const CellPos& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }
}  // namespace

int Board::OpenCount() const {
  return static_cast<int>(std::count(cells.begin(), cells.end(), static_cast<uint8_t>(kOpen)));
}

std::vector<EndPoints> Level::Ends() const {
  std::vector<EndPoints> ends;
  ends.reserve(lines.size());
  for (const Path& line : lines) {
    if (!line.empty()) {
      ends.emplace_back(line.front(), line.back());
    }
  }
  return ends;
}

void NormaliseLineOrder(std::vector<Path>& lines) {
  for (Path& line : lines) {
    if (!line.empty() && RowMajorLess(line.back(), line.front())) {
      std::reverse(line.begin(), line.end());
    }
  }
  // Runs after the reversals because front() is the sort key. Empty lines go last and compare
  // equal to each other, which keeps the ordering valid for the sort.
  std::stable_sort(lines.begin(), lines.end(), [](const Path& a, const Path& b) {
    if (a.empty() || b.empty()) {
      return !a.empty() && b.empty();
    }
    return RowMajorLess(a.front(), b.front());
  });
}

}  // namespace levels
