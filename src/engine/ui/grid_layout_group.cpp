/*
 * Turns a width into a column count, and the column count into rows, a preferred size and cell
 * positions. PreferredSize and Arrange both go through ColumnsFor, so at the same width the
 * measured height matches the rows placed.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/layout_rect.hpp"

namespace engine::ui {

int GridLayoutGroup::ColumnsFor(float width, int childCount) const {
  if (constraint_ == Constraint::FixedColumnCount) return constraintCount_;
  const Padding& pad = GetPadding();
  const float inner = width - pad.left - pad.right;
  const float step = cellSize_.x + spacing_.x;
  // n cells need only n - 1 gaps, so one gap is added before dividing: 320 wide with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from losing a column to
  // rounding.
  int columns = step > 0.0f ? static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / step)) : childCount;
  return std::max(1, columns);
}

int GridLayoutGroup::Columns() { return ColumnsFor(OwnSize().x, static_cast<int>(LayoutChildren().size())); }

Vec2 GridLayoutGroup::PreferredSize() {
  const Padding& pad = GetPadding();
  const int count = static_cast<int>(LayoutChildren().size());
  const int columns = std::max(1, std::min(ColumnsFor(OwnSize().x, count), std::max(count, 1)));
  // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = count > 0 ? (count + columns - 1) / columns : 0;
  auto extent = [](int n, float cell, float gap) {
    return n > 0 ? static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap : 0.0f;
  };
  return {pad.left + pad.right + extent(columns, cellSize_.x, spacing_.x),
          pad.top + pad.bottom + extent(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Arrange() {
  const Padding& pad = GetPadding();
  const Vec2 own = OwnSize();
  const std::vector<LayoutRect*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  // Without children the column count below would be 0 and the row count would divide by it.
  if (count == 0) return;
  const int columns = std::min(ColumnsFor(own.x, count), count);
  const int rows = (count + columns - 1) / columns;
  const float blockWidth = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
  const float blockHeight = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
  const float left = pad.left + (own.x - pad.left - pad.right - blockWidth) * HorizontalShare();
  const float top = pad.top + (own.y - pad.top - pad.bottom - blockHeight) * VerticalShare();
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    Place(*children[static_cast<std::size_t>(i)],
          {left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
           top + static_cast<float>(row) * (cellSize_.y + spacing_.y)},
          cellSize_);
  }
}

}  // namespace engine::ui
