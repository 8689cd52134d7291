// Putting a level on the board, the saved board, moves, undo, reset, the counters and completion.

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "board/board_services.hpp"
#include "board/game_grid.hpp"
#include "core/feedback_services.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "ui/popup_service.hpp"

namespace Korb::Pintara {
namespace {

void SetLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* target = label.Get()) target->SetText(text);
}

void SetGroupAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha) {
  if (engine::ui::CanvasGroup* target = group.Get()) target->alpha = alpha;
}

}  // namespace

void GameGrid::SetupLevel(LevelData& levelData, LevelSaveData& levelSaveData) {
  SetGroupAlpha(gameScreen, 1.0f);
  NativeRateCall();
  ReturnCellViewsToPool();
  lastChangedLineIndex = -1;
  activeLineIndex = -1;
  currentLevelData = &levelData;
  currentLevelSaveData = &levelSaveData;
  SetupGrid_MainLevels(levelData);
  SetupLines(levelData);
  if (levelSaveData.placedLineSegments) {
    std::string reason;
    if (SavedBoardFits(*levelSaveData.placedLineSegments, reason)) {
      CreateLineCells(*levelSaveData.placedLineSegments);
    } else {
      // A saved board that does not fit this level would corrupt the board: start the level afresh.
      engine::Log::Warning("[GameGrid] The saved board of level {} does not fit the level ({}); starting it afresh",
                           levelData.Id().value_or("?"), reason);
      levelSaveData.placedLineSegments = GetPlacedLineSegmentCellPositions();
      levelSaveData.numMoves = 0;
    }
  } else {
    levelSaveData.placedLineSegments = GetPlacedLineSegmentCellPositions();
  }
  DrawLines();
  SetUndoInteractable(levelData.undoPlacedLineSegments.has_value());
  SetNumMoves(levelSaveData.numMoves);
  UpdateFillText();
  UpdateLinesText();
}

void GameGrid::SetupLines(LevelData& levelData) {
  placedLines.clear();
  totalBlankCells = 0;
  const auto& solutions = levelData.LinePositions();
  placedLines.reserve(solutions.size());
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    const std::vector<CellPos>& path = solutions[i];
    if (path.empty()) continue;  // a line without positions has no end points to draw
    const int index = static_cast<int>(placedLines.size());
    PlacedLine& line = placedLines.emplace_back(index);
    auto first = std::make_shared<LineCell>(path.front().row(), path.front().col(), index);
    auto last = std::make_shared<LineCell>(path.back().row(), path.back().col(), index);
    first->isEnd = true;
    last->isEnd = true;
    line.lineSegments = {first, last};
    totalBlankCells += static_cast<int>(path.size()) - 2;
  }
}

bool GameGrid::SavedBoardFits(const std::vector<std::vector<CellPos>>& saved, std::string& reason) {
  if (saved.size() != placedLines.size()) {
    reason = fmt::format("{} saved lines for {} lines", saved.size(), placedLines.size());
    return false;
  }
  std::set<std::pair<int, int>> used;
  for (const PlacedLine& line : placedLines) {
    for (const auto& end : line.lineSegments) used.insert({end->cellPos.row(), end->cellPos.col()});
  }
  for (std::size_t i = 0; i < saved.size(); ++i) {
    const std::vector<CellPos>& path = saved[i];
    const CellPos a = placedLines[i].EndCell1().cellPos;
    const CellPos b = placedLines[i].EndCell2().cellPos;
    if (path.size() < 2 || !((path.front() == a && path.back() == b) || (path.front() == b && path.back() == a))) {
      reason = fmt::format("line {} does not run between its end points", i);
      return false;
    }
    // From the first end point to the tip the path is unbroken; an unfinished tip need not touch the partner.
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
      if (!AreCellsAdjacent(path[k - 1], path[k])) {
        reason = fmt::format("line {} jumps from {} to {}", i, path[k - 1].ToString(), path[k].ToString());
        return false;
      }
      const CellPos& middle = path[k];
      if (!IsOnBoard(middle) || CellCode(middle) != 0 || !used.insert({middle.row(), middle.col()}).second) {
        reason = fmt::format("line {} passes through {}, which is not a free open cell", i, middle.ToString());
        return false;
      }
    }
  }
  return true;
}

void GameGrid::CreateLineCells(const std::vector<std::vector<CellPos>>& positions) {
  for (std::size_t i = 0; i < placedLines.size() && i < positions.size(); ++i) {
    PlacedLine& line = placedLines[i];
    const std::vector<CellPos>& path = positions[i];
    line.Clear();
    if (path.empty()) continue;
    if (line.EndCell1().cellPos != path.front()) std::swap(line.lineSegments.front(), line.lineSegments.back());
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
      line.InsertLineSegment(static_cast<int>(k),
                             std::make_shared<LineCell>(path[k].row(), path[k].col(), static_cast<int>(i)));
    }
    line.EndCell1().isEndConnected = line.Count() > 2;
    line.EndCell2().isEndConnected =
        line.Count() >= 3 && AreCellsAdjacent(line.lineSegments[static_cast<std::size_t>(line.Count() - 2)]->cellPos,
                                              line.EndCell2().cellPos);
  }
}

std::vector<std::vector<CellPos>> GameGrid::GetPlacedLineSegmentCellPositions() const {
  std::vector<std::vector<CellPos>> positions;
  positions.reserve(placedLines.size());
  for (const PlacedLine& line : placedLines) {
    std::vector<CellPos>& path = positions.emplace_back();
    path.reserve(line.lineSegments.size());
    for (const auto& cell : line.lineSegments) path.push_back(cell->cellPos);
  }
  return positions;
}

bool GameGrid::CheckLineChanged(const std::vector<CellPos>& a, const std::vector<CellPos>& b) {
  if (a.size() != b.size()) return true;
  bool sameForward = true;
  bool sameBackward = true;
  const std::size_t n = a.size();
  for (std::size_t k = 0; k < n && (sameForward || sameBackward); ++k) {
    if (a[k] != b[k]) sameForward = false;
    if (a[n - 1 - k] != b[k]) sameBackward = false;
  }
  return !(sameForward || sameBackward);
}

void GameGrid::CountMoveOfActiveLine() {
  if (currentLevelSaveData == nullptr || currentLevelData == nullptr) return;
  const auto active = static_cast<std::size_t>(activeLineIndex);
  std::vector<std::vector<CellPos>> old =
      currentLevelSaveData->placedLineSegments.value_or(std::vector<std::vector<CellPos>>{});
  std::vector<std::vector<CellPos>> now = GetPlacedLineSegmentCellPositions();
  const std::vector<CellPos> none;
  const std::vector<CellPos>& oldActive = active < old.size() ? old[active] : none;
  // Changes of other lines (cuts) are saved only together with a change of the active line.
  if (!CheckLineChanged(oldActive, now[active])) return;
  currentLevelSaveData->placedLineSegments = std::move(now);
  currentLevelData->undoPlacedLineSegments = std::move(old);
  currentLevelData->undoNumMoves = currentLevelSaveData->numMoves;
  currentLevelData->undoLastChangedLineIndex = lastChangedLineIndex;
  SetUndoInteractable(true);
  if (lastChangedLineIndex != activeLineIndex) SetNumMoves(currentLevelSaveData->numMoves + 1);
  lastChangedLineIndex = activeLineIndex;
}

void GameGrid::SetNumMoves(int amount) {
  if (currentLevelSaveData != nullptr) currentLevelSaveData->numMoves = amount;
  movesText = std::to_string(amount);
  SetLabel(moveAmountText, movesText);
}

void GameGrid::UpdateLinesText() {
  int connected = 0;
  for (const PlacedLine& line : placedLines) {
    if (line.EndCell1().isEndConnected && line.EndCell2().isEndConnected) ++connected;
  }
  linesText = fmt::format("{}/{}", connected, placedLines.size());
  SetLabel(lineAmountText, linesText);
}

void GameGrid::UpdateFillText() {
  int placed = 0;
  for (const PlacedLine& line : placedLines) placed += line.Count() - 2;
  int shown = 100;
  if (totalBlankCells > 0) {
    // Single precision on purpose: the shown percentage at the boundaries depends on it.
    const float percent = static_cast<float>(placed) / static_cast<float>(totalBlankCells) * 100.0f;
    shown = static_cast<int>(percent > 99.0f ? std::floor(percent) : std::ceil(percent));
  }
  // A level whose pairs all touch has nothing to fill: it reads as full rather than as 0 / 0.
  fillText = fmt::format("{}%", shown);
  SetLabel(fillAmountText, fillText);
}

bool GameGrid::CheckLevelComplete() {
  for (const PlacedLine& line : placedLines) {
    if (!line.EndCell1().isEndConnected || !line.EndCell2().isEndConnected) return false;
  }
  if (currentLevelData == nullptr) return false;
  const auto& cells = currentLevelData->GridCells();
  for (std::size_t r = 0; r < cells.size() && r < grid.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size() && c < grid[r].size(); ++c) {
      if (cells[r][c] == 0 && grid[r][c].lineCell == nullptr) {
        Korb::PopupOpeners::Get().Show("fill_cell");
        return false;
      }
    }
  }
  return true;
}

void GameGrid::StartVictorySequence() {
  Korb::SoundPlayers::Get().Play("tile-placed");
  StartRoutine(PlayVictoryParticles());
}

engine::Routine GameGrid::PlayVictoryParticles() {
  Korb::SoundPlayers::Get().Play("level-completed");
  Korb::HapticsPlayers::Get().VibrateSuccess();
  co_await engine::WaitForSeconds{0.1f};
  CheckLevelCompleteModify();
}

void GameGrid::CheckLevelCompleteModify() {
  SetGroupAlpha(gameScreen, 0.0f);
  if (BoardGameFlows::Get().IsMainPackActive() && TutorialStillToPlay()) {
    MarkTutorialPlayed();
    ResetBoard();
    ClearTutorialText();
  }
  if (BoardGameFlows::Get().IsJigsawPackActive()) {
    BoardGameFlows::Get().OnJigsawLevelSolved();
    ResetBoard();
    return;
  }
  BoardGameFlows::Get().OnLevelCompleted(currentLevelSaveData != nullptr ? currentLevelSaveData->numMoves : 0);
}

void GameGrid::UndoLastMove() {
  if (isPointerActive || currentLevelData == nullptr || currentLevelSaveData == nullptr) return;
  if (!currentLevelData->undoPlacedLineSegments) return;
  std::vector<std::vector<CellPos>> snapshot = std::move(*currentLevelData->undoPlacedLineSegments);
  currentLevelData->undoPlacedLineSegments.reset();
  CreateLineCells(snapshot);
  currentLevelSaveData->placedLineSegments = std::move(snapshot);
  SetUndoInteractable(false);
  SetNumMoves(currentLevelData->undoNumMoves);
  lastChangedLineIndex = currentLevelData->undoLastChangedLineIndex;
  DrawLines();
  UpdateLinesText();
  UpdateFillText();
}

void GameGrid::ResetBoard() {
  if (isPointerActive || currentLevelData == nullptr || currentLevelSaveData == nullptr) return;
  ClearAllLineSegments();
  ResetGridCells();
  for (int hinted : currentLevelSaveData->hintLineIndices) ShowLineForHint(hinted);
  currentLevelSaveData->placedLineSegments = GetPlacedLineSegmentCellPositions();
  lastChangedLineIndex = -1;
  currentLevelData->undoPlacedLineSegments.reset();
  SetUndoInteractable(false);
  DrawLines();
  UpdateLinesText();
  UpdateFillText();
  SetNumMoves(static_cast<int>(currentLevelSaveData->hintLineIndices.size()));
}

void GameGrid::ShowLineForHint(int lineIndex) {
  if (currentLevelData == nullptr || lineIndex < 0 || lineIndex >= static_cast<int>(placedLines.size())) return;
  const auto& solutions = currentLevelData->LinePositions();
  if (static_cast<std::size_t>(lineIndex) >= solutions.size()) return;
  const std::vector<CellPos>& solution = solutions[static_cast<std::size_t>(lineIndex)];
  PlacedLine& line = placedLines[static_cast<std::size_t>(lineIndex)];
  line.Clear();
  if (line.EndCell1().cellPos != solution.front()) std::swap(line.lineSegments.front(), line.lineSegments.back());
  for (std::size_t k = 1; k + 1 < solution.size(); ++k) {
    // A line lying across the solution is cut there as if the player had drawn the hinted line.
    if (LineCell* occupant = Occupancy(solution[k]); occupant != nullptr && occupant->lineIndex != lineIndex) {
      ClearUnconnectedOrShortestPath(*occupant, true);
    }
    line.InsertLineSegment(static_cast<int>(k),
                           std::make_shared<LineCell>(solution[k].row(), solution[k].col(), lineIndex));
  }
  line.EndCell1().isEndConnected = true;
  line.EndCell2().isEndConnected = true;
}

void GameGrid::ClearAllLineSegments() {
  for (PlacedLine& line : placedLines) line.Clear();
}

void GameGrid::NativeRateCall() {
  const int totalLevels = BoardGameFlows::Get().TotalLevelsPlayed();
  if (totalLevels == 1 || totalLevels == 26) BoardGameFlows::Get().RequestNativeRateUs();
}

void GameGrid::SetUndoInteractable(bool interactable) {
  undoInteractable = interactable;
  if (engine::ui::Button* button = undoButton.Get()) button->SetInteractable(interactable);
}

namespace {

void LogLines(std::string text, const std::vector<std::vector<CellPos>>& cellPositions) {
  for (std::size_t i = 0; i < cellPositions.size(); ++i) {
    std::string joined;
    for (std::size_t k = 0; k < cellPositions[i].size(); ++k) {
      if (k > 0) joined += ", ";
      joined += cellPositions[i][k].ToString();
    }
    text += fmt::format("\n{0} : {1}", i, joined);
  }
  engine::Log::Info(text);
}

}  // namespace

void GameGrid::PrintLines(const std::vector<std::vector<CellPos>>& cellPositions) {
  LogLines("Cell positions", cellPositions);
}

void GameGrid::PrintPlacedLines() const { LogLines("placed Lines", GetPlacedLineSegmentCellPositions()); }

}  // namespace Korb::Pintara
