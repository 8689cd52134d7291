#pragma once
// Lays the children out in a grid of equal cells, row by row from the upper left, `spacing` apart.
// The number of columns is fixed (FixedColumnCount) or as many as fit the width (Flexible, at
// least one). The block of cells sits in the rectangle by the child alignment. Every child is
// given the cell's size.

#include <cstdint>

#include "engine/ui/layout_group.hpp"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint : std::uint8_t { Flexible, FixedColumnCount };

  [[nodiscard]] Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Change(cellSize_, size); }
  [[nodiscard]] Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
  [[nodiscard]] Constraint GetConstraint() const { return constraint_; }
  [[nodiscard]] int ConstraintCount() const { return constraintCount_; }
  void SetConstraint(Constraint constraint, int count = 1) {
    Change(constraint_, constraint);
    Change(constraintCount_, count < 1 ? 1 : count);
  }

  /// Columns the grid has at its current width.
  [[nodiscard]] int Columns();
  [[nodiscard]] Vec2 PreferredSize() override;
  void Arrange() override;

 private:
  [[nodiscard]] int ColumnsFor(float width, int childCount) const;

  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{0.0f, 0.0f};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 1;
};

}  // namespace engine::ui
