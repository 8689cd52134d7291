// The small effects of drawing: the drag cursor, the enlarged pair and the glow burst, and the
// pointer events that feed the board.

#include "board/game_grid.hpp"
#include "board/grid_cell.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;

// Passes pointer events on to the gesture handlers, converts between screen and grid-container
// positions, and shows feedback while a line is drawn. When a gesture starts on a line, the cursor
// takes that line's colour and the views of its two end cells are looked up, stored and tweened to
// a larger scale; ScaleDownPair later works on the same stored pair. Cursor and burst colours come
// from activeLineIndex, so it has to be set before either effect starts. A missing cursor, burst
// or cell view only drops its own effect.
void TweenScale(GridCell* cell, ui::Vec3 to) {
  if (cell == nullptr) return;
  engine::tween::Manager()
      .To(
          *cell, [cell] { return cell->DotScale(); }, [cell](const ui::Vec3& s) { cell->SetDotScale(s); }, to, 0.25f)
      .SetEase(engine::tween::Ease::InOutBounce);
}

}  // namespace

void GameGrid::OnPointerDown(ui::PointerEventData& event) {
  event.useDragThreshold = false;  // drawing follows the finger from the first move
  HandlePointerDown(event.pointerId, event.position);
}

void GameGrid::OnDrag(ui::PointerEventData& event) { HandleDrag(event.pointerId, event.position); }

void GameGrid::OnPointerUp(ui::PointerEventData& event) { HandlePointerUp(event.pointerId, event.position); }

platform::Vec2 GameGrid::ScreenToContainerLocal(platform::Vec2 screenPosition) const {
  ui::LayoutRect* rect = gridContainer.Get();
  if (rect == nullptr) return screenPosition;
  ui::Vec2 local;
  if (!rect->ScreenPointToLocalPoint(screenPosition, local)) return {1e30f, 1e30f};  // no such point: off the board
  return local;
}

// The opposite direction to ScreenToContainerLocal: the cell centre is found in container space
// and then put through the container's screen transform. Without a container the local point is
// returned as it is.
platform::Vec2 GameGrid::CellCenterScreen(const CellPos& cellPos) const {
  const platform::Vec2 local = CellCenterLocal(cellPos);
  ui::LayoutRect* rect = gridContainer.Get();
  return rect != nullptr ? rect->Frame().screen.Apply(local) : local;
}

void GameGrid::OnGestureStartedOnLine(platform::Vec2 screenPosition) {
  if (ui::Image* cursor = cursorImage.Get()) {
    platform::Rgba color = GetLineColor(activeLineIndex);
    color.a = 0.5f;
    cursor->SetColor(color);
    cursor->SetEnabled(true);
    PositionCursor(screenPosition);
  }
  // CallMyPair returns the second end but also stores the first in myPair1_Transform, so it has to
  // run before ScaleUp reads both.
  if (GridCell* partner = CallMyPair()) myPair2_Transform = partner;
  ScaleUp(myPair1_Transform.Get(), myPair2_Transform.Get());
}

void GameGrid::PositionCursor(platform::Vec2 screenPosition) {
  ui::Image* cursor = cursorImage.Get();
  if (cursor == nullptr) return;
  const platform::Vec2 local = ScreenToContainerLocal(screenPosition);
  ui::RectOf(cursor->Object()).SetAnchoredPosition({local.x, local.y});
}

void GameGrid::HideCursor() {
  if (ui::Image* cursor = cursorImage.Get()) cursor->SetEnabled(false);
}

// Finds the views of the active line's two ends through the grid, keeping the first in
// myPair1_Transform and returning the second for the caller to store. The result is null without
// an active line or when the second end is off the board.
GridCell* GameGrid::CallMyPair() {
  PlacedLine* line = ActivePlacedLine();
  if (line == nullptr) return nullptr;
  auto viewAt = [this](const CellPos& pos) -> GridCell* {
    return IsOnBoard(pos)
               ? grid[static_cast<std::size_t>(pos.row())][static_cast<std::size_t>(pos.col())].gridCell.Get()
               : nullptr;
  };
  myPair1 = viewAt(line->EndCell1().cellPos);
  myPair1_Transform = myPair1.Get();
  mypair2 = viewAt(line->EndCell2().cellPos);
  return mypair2.Get();
}

void GameGrid::ScaleUp(GridCell* t1, GridCell* t2) {
  TweenScale(t1, newScale);
  TweenScale(t2, newScale);
}

void GameGrid::ScaleDown(GridCell* t1, GridCell* t2) {
  TweenScale(t1, originalScale);
  TweenScale(t2, originalScale);
}

void GameGrid::ScaleDownPair() { ScaleDown(myPair1_Transform.Get(), myPair2_Transform.Get()); }

void GameGrid::SetPlay_Particle(platform::Vec2 screenPosition) {
  ui::ParticleBurst* burst = glowBurst.Get();
  if (burst == nullptr) return;
  platform::Rgba color = GetLineColor(activeLineIndex);
  color.a = 0.5f;
  burst->startColor = color;
  // The burst sits under the grid container; the release position becomes its place there.
  const platform::Vec2 local = ScreenToContainerLocal(screenPosition);
  ui::RectOf(burst->Object()).SetAnchoredPosition({local.x, local.y});
  burst->Play();
}

}  // namespace Korb::Pintara
