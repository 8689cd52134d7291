// Pointer handling and the drawing rules of the board.

#include <cmath>
#include <exception>
#include <limits>

#include "board/board_services.hpp"
#include "board/game_grid.hpp"
#include "core/services/feedback_services.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {
namespace {

// floor() of a float as an int; values that are not finite (or do not fit) become the most negative int.
int FloorToInt(float value) {
  const float floored = std::floor(value);
  if (!std::isfinite(floored) || floored < static_cast<float>(std::numeric_limits<int>::min()) ||
      floored >= static_cast<float>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(floored);
}

}  // namespace

GameGrid::PlacedLine* GameGrid::ActivePlacedLine() {
  if (activeLineIndex < 0 || activeLineIndex >= static_cast<int>(placedLines.size())) return nullptr;
  return &placedLines[static_cast<std::size_t>(activeLineIndex)];
}

bool GameGrid::IsOnBoard(const CellPos& pos) const {
  return pos.row() >= 0 && pos.col() >= 0 && pos.row() < static_cast<int>(grid.size()) &&
         pos.col() < static_cast<int>(grid[static_cast<std::size_t>(pos.row())].size());
}

GameGrid::LineCell* GameGrid::Occupancy(const CellPos& pos) const {
  if (!IsOnBoard(pos)) return nullptr;
  return grid[static_cast<std::size_t>(pos.row())][static_cast<std::size_t>(pos.col())].lineCell.get();
}

int GameGrid::CellCode(const CellPos& pos) const {
  // A cell missing from a malformed table is blank, as the layout draws it.
  const auto& cells = currentLevelData->GridCells();
  if (pos.row() < 0 || pos.col() < 0 || pos.row() >= static_cast<int>(cells.size())) return 2;
  const auto& row = cells[static_cast<std::size_t>(pos.row())];
  return pos.col() < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(pos.col())] : 2;
}

// ---------------------------------------------------------------------------------------------
// Pointer handlers

void GameGrid::HandlePointerDown(int pointerId, platform::Vec2 screenPosition) {
  if (isPointerActive) return;  // one pointer draws at a time
  if (isSolved) return;         // the solved board stays as reported until it is set up or reset
  isPointerActive = true;
  activePointerId = pointerId;
  RememberGestureStart();
  HandleNewMousePosition(screenPosition);
  if (activeLineIndex != -1) OnGestureStartedOnLine(screenPosition);
  if (PlacedLine* line = ActivePlacedLine(); line != nullptr && line->HasChanged())
    Korb::SoundPlayers::Get().Play("tile-placed");
  // A press can erase or cut a line already: the counters show it at once, not at the first drag.
  UpdateLinesText();
  UpdateFillText();
}

void GameGrid::HandleDrag(int pointerId, platform::Vec2 screenPosition) {
  if (!isPointerActive || pointerId != activePointerId) return;
  ScaleDownPair();
  HandleNewMousePosition(screenPosition);
  UpdateFillText();
  PositionCursor(screenPosition);
}

void GameGrid::HandlePointerUp(int pointerId, platform::Vec2 screenPosition) {
  ScaleDownPair();
  HideCursor();
  if (!isPointerActive || ActivePlacedLine() == nullptr) {
    EndGesture();
    return;
  }
  if (pointerId != activePointerId) {
    // Another finger lifted: the gesture ends uncommitted, and what it drew goes with it.
    DropUncommittedDrawing();
    return;
  }
  Korb::SoundPlayers::Get().Play("tile-placed");
  ClearLineCuts();
  Korb::HapticsPlayers::Get().Vibrate();
  SetPlay_Particle(screenPosition);
  CountMoveOfActiveLine();
  CheckForLineConnections();
  EndGesture();
  DrawLines();
  CheckTutorialGuidance();
  if (CheckLevelComplete()) {
    isSolved = true;
    SetUndoInteractable(false);  // an undo now would change the board the report describes
    StartVictorySequence();
  }
  UpdateLinesText();
  UpdateFillText();
}

void GameGrid::EndGesture() {
  ForgetGestureIndex();
  lastCellPos.reset();
  drawState = DrawState::None;
  isPointerActive = false;
  activeLineIndex = -1;
}

void GameGrid::RememberGestureStart() {
  gestureStart.resize(placedLines.size());
  for (std::size_t i = 0; i < placedLines.size(); ++i) {
    const PlacedLine& line = placedLines[i];
    LineAtGestureStart& start = gestureStart[i];
    start.cells.clear();
    for (const auto& cell : line.lineSegments) start.cells.push_back(cell->cellPos);
    start.firstConnected = line.EndCell1().isEndConnected;
    start.secondConnected = line.EndCell2().isEndConnected;
  }
}

void GameGrid::DropUncommittedDrawing() {
  EndGesture();
  // The board as it was at the press, which is the last commit: the same cells (CreateLineCells
  // would give the same paths), no cut marks, and each line's connection as it was, so a pair
  // whose end points touch stays connected.
  if (gestureStart.size() == placedLines.size()) {
    std::vector<std::vector<CellPos>> cells;
    cells.reserve(gestureStart.size());
    for (const LineAtGestureStart& start : gestureStart) cells.push_back(start.cells);
    CreateLineCells(cells);
    for (std::size_t i = 0; i < placedLines.size(); ++i) {
      placedLines[i].EndCell1().isEndConnected = gestureStart[i].firstConnected;
      placedLines[i].EndCell2().isEndConnected = gestureStart[i].secondConnected;
    }
  }
  DrawLines();
  UpdateLinesText();
  UpdateFillText();
}

// ---------------------------------------------------------------------------------------------
// Positions

void GameGrid::HandleNewMousePosition(platform::Vec2 screenPosition) {
  std::optional<CellPos> cellPos;
  // A move of a line being drawn (the last redraw was this gesture's) changes that line and the cut
  // marks of the lines it crosses, nothing else.
  const bool drawing = drawState == DrawState::Active && GestureIndexReady() && PaletteAsDrawn();
  cutsChanged.clear();
  if (GetCellPos(screenPosition, cellPos)) {
    if (lastCellPos && *cellPos == *lastCellPos) return;  // same cell: nothing to do, no redraw
    lastCellPos = cellPos;
    switch (drawState) {
      case DrawState::Active:
        HandleActiveDrawState(cellPos);
        UpdateActiveLineCuts();
        break;
      case DrawState::None:
        HandleNoneDrawState(*cellPos);
        break;
      case DrawState::Disabled:
        break;
    }
  }
  if (drawing && drawState == DrawState::Active) {
    redrawCandidates = cutsChanged;
    redrawCandidates.push_back(activeLineIndex);
    DrawLines(redrawCandidates);
    return;
  }
  DrawLines();
}

bool GameGrid::GetCellPos(platform::Vec2 screenPosition, std::optional<CellPos>& cellPos) const {
  cellPos.reset();
  if (currentLevelData == nullptr) return false;
  const platform::Vec2 local = ScreenToContainerLocal(screenPosition);
  const float s = currentCellSize;
  const auto rows = static_cast<float>(currentLevelData->GridRows());
  const auto cols = static_cast<float>(currentLevelData->GridCols());
  const int row = FloorToInt(rows * 0.5f - local.y / s);
  const int col = FloorToInt(local.x / s + cols * 0.5f);
  if (row < 0 || col < 0 || row >= currentLevelData->GridRows() || col >= currentLevelData->GridCols()) return false;
  cellPos.emplace(row, col);
  return true;
}

platform::Vec2 GameGrid::CellCenterLocal(const CellPos& cellPos) const {
  if (currentLevelData == nullptr) return {};
  const float s = currentCellSize;
  const auto rows = static_cast<float>(currentLevelData->GridRows());
  const auto cols = static_cast<float>(currentLevelData->GridCols());
  return {s * (static_cast<float>(cellPos.col()) + 0.5f) - s * cols * 0.5f,
          s * rows * 0.5f - s * (static_cast<float>(cellPos.row()) + 0.5f)};
}

// ---------------------------------------------------------------------------------------------
// Drawing rules

void GameGrid::HandleNoneDrawState(const CellPos& cellPos) {
  LineCell* touched = Occupancy(cellPos);
  if (touched == nullptr) {
    drawState = DrawState::Disabled;  // an empty, block or blank cell: nothing until release
    return;
  }
  drawState = DrawState::Active;
  activeLineIndex = touched->lineIndex;
  PlacedLine& line = *ActivePlacedLine();
  if (!touched->isEnd) {
    ClearUnconnectedOrShortestPath(*touched, false);  // the line continues from the touched cell
    return;
  }
  // Touching an end point erases the line and starts it afresh from that end.
  if (line.Count() > 2) line.RemoveLineSegmentRange(1, line.Count() - 2);
  if (&line.EndCell1() != touched) std::swap(line.lineSegments.front(), line.lineSegments.back());
  line.EndCell1().isEndConnected = true;
  line.EndCell2().isEndConnected = false;
}

void GameGrid::HandleActiveDrawState(const std::optional<CellPos>& cellPos) {
  PlacedLine* line = ActivePlacedLine();
  if (!cellPos || line == nullptr) return;
  try {
    LineCell* occupant = Occupancy(*cellPos);
    if (occupant != nullptr && occupant->lineIndex == line->lineIndex && occupant != &line->EndCell2()) {
      // Back over the own path: retract to that cell (onto EndCell1: erase every middle cell).
      line->EndCell2().isEndConnected = false;
      ClearUnconnectedOrShortestPath(*occupant, false);
      return;
    }
    MoveToNextCellPos(line->lineSegments[static_cast<std::size_t>(line->Count() - 2)]->cellPos, *cellPos,
                      activeLineIndex);
    const CellPos tip = line->lineSegments[static_cast<std::size_t>(line->Count() - 2)]->cellPos;
    line->EndCell2().isEndConnected = *cellPos == line->EndCell2().cellPos && AreCellsAdjacent(tip, *cellPos);
  } catch (const std::exception& e) {
    // The board keeps the state reached so far.
    engine::Log::Error("Vanto: {}", e.what());
  }
}

void GameGrid::MoveToNextCellPos(CellPos fromPos, CellPos toPos, int lineIndex) {
  PlacedLine& line = placedLines.at(static_cast<std::size_t>(lineIndex));
  CellPos from = fromPos;
  // Greedy: every step brings the path one cell nearer to the pointer; obstacles are not walked around.
  while (true) {
    const int dr = toPos.row() - from.row();
    const int dc = toPos.col() - from.col();
    if (dr == 0 && dc == 0) return;
    const int sr = dr >= 1 ? 1 : -1;
    const int sc = dc >= 1 ? 1 : -1;
    const bool canRow = dr != 0 && CanMove(from, sr, 0);
    const bool canCol = dc != 0 && CanMove(from, 0, sc);
    bool byRow = false;
    if (dc == 0) {
      if (!canRow) return;
      byRow = true;
    } else if (dr == 0) {
      if (!canCol) return;
    } else if (canRow && (std::abs(dr) > std::abs(dc) || !canCol)) {
      byRow = true;
    } else if (!canCol) {
      return;  // a tie with both steps open goes to the column step
    }
    const CellPos next = byRow ? CellPos(from.row() + sr, from.col()) : CellPos(from.row(), from.col() + sc);
    LineCell* occupant = Occupancy(next);
    if (occupant != nullptr && occupant->lineIndex == lineIndex) {
      ClearUnconnectedOrShortestPath(*occupant, false);  // looped back onto itself: cut back to here
    } else {
      line.InsertLineSegment(line.Count() - 1, std::make_shared<LineCell>(next.row(), next.col(), lineIndex));
    }
    from = next;
    if (from == toPos) return;
  }
}

bool GameGrid::CanMove(const CellPos& fromPos, int rowInc, int colInc) const {
  const CellPos target(fromPos.row() + rowInc, fromPos.col() + colInc);
  if (!IsOnBoard(target) || CellCode(target) != 0) return false;
  const LineCell* occupant = Occupancy(target);
  return occupant == nullptr || !occupant->isEnd;  // any end point closes the cell, the line's own too
}

bool GameGrid::AreCellsAdjacent(const CellPos& a, const CellPos& b) {
  return (a.row() == b.row() && std::abs(a.col() - b.col()) == 1) ||
         (a.col() == b.col() && std::abs(a.row() - b.row()) == 1);
}

void GameGrid::ClearUnconnectedOrShortestPath(LineCell& lineCell, bool clearLineCellAlso) {
  PlacedLine& line = placedLines.at(static_cast<std::size_t>(lineCell.lineIndex));
  int index = line.IndexOf(&lineCell);
  if (index < 0) index = 0;
  if (line.EndCell2().isEndConnected) {
    // A complete line keeps its longer part and grows from the farther end point.
    const int count = line.Count();
    if (index < count / 2) {
      line.Reverse();
      index = count - 1 - index;
    }
  }
  line.EndCell2().isEndConnected = false;
  // The end points are never removed.
  const int first = std::max(1, clearLineCellAlso ? index : index + 1);
  while (first < line.Count() - 1) {
    const CellPos removed = line.lineSegments[static_cast<std::size_t>(first)]->cellPos;
    if (IsOnBoard(removed)) {
      grid[static_cast<std::size_t>(removed.row())][static_cast<std::size_t>(removed.col())].lineCell.reset();
      MarkCellForRedraw(removed);  // another line may draw there again
    }
    line.RemoveLineSegmentAt(first);
  }
}

void GameGrid::ClearLineCuts() {
  ForgetGestureIndex();
  const PlacedLine* active = ActivePlacedLine();
  for (PlacedLine& other : placedLines) {
    if (&other == active) continue;
    bool removed = false;
    bool removedFirstEndSide = false;
    for (int j = 1; j < other.Count() - 1;) {
      if (other.lineSegments[static_cast<std::size_t>(j)]->isCut) {
        if (j == 1) removedFirstEndSide = true;
        other.RemoveLineSegmentAt(j);
        removed = true;
      } else {
        ++j;
      }
    }
    if (!removed) continue;
    if (other.Count() == 2) {
      other.EndCell1().isEndConnected = false;
      other.EndCell2().isEndConnected = false;
    } else if (removedFirstEndSide) {
      // The line now grows from its former partner; its tip is the cell next to the cut.
      other.EndCell1().isEndConnected = false;
      other.Reverse();
    } else {
      other.EndCell2().isEndConnected = false;
    }
  }
}

void GameGrid::CheckForLineConnections() {
  for (PlacedLine& line : placedLines) {
    if (line.Count() > 2 && AreCellsAdjacent(line.lineSegments[static_cast<std::size_t>(line.Count() - 2)]->cellPos,
                                             line.EndCell2().cellPos)) {
      line.EndCell2().isEndConnected = true;
    }
  }
}

}  // namespace Korb::Pintara
