// Putting a level on the board, the saved board, moves, undo, reset, the counters and completion.

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "board/board_services.hpp"
#include "board/game_grid.hpp"
#include "core/services/feedback_services.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "ui/popups/popup_service.hpp"

namespace Korb::Pintara {
namespace {

// Builds the board for a level, restores or rejects its saved lines, and keeps moves, undo,
// counters and completion in step with them. SetupLevel creates the grid and the pairs first, then
// lays the saved paths or the hinted lines on them. Paths travel as plain lists of cell positions:
// GetPlacedLineSegmentCellPositions takes them from the lines and CreateLineCells turns them back
// into cells, which serves both saving and undo. The undo snapshot and its counters live in the
// level data, while the current paths, moves and hints live in the save data. After the lines
// change, DrawLines has to run before CheckLevelComplete, which reads the occupancy of the grid.
void SetLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* target = label.Get()) target->SetText(text);
}

void SetGroupAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha) {
  if (engine::ui::CanvasGroup* target = group.Get()) target->alpha = alpha;
}

}  // namespace

void GameGrid::SetupLevel(std::shared_ptr<LevelData> levelData, std::shared_ptr<LevelSaveData> levelSaveData) {
  if (!levelData || !levelSaveData) {
    engine::Log::Error("[GameGrid] SetupLevel needs a level and its saved board");
    return;
  }
  SetGroupAlpha(gameScreen, 1.0f);
  NativeRateCall();
  ReturnCellViewsToPool();
  lastChangedLineIndex = -1;
  EndGesture();  // a finger still down belongs to the last level: it draws nothing on this one
  gestureStart.clear();
  isSolved = false;
  currentLevelData = std::move(levelData);
  currentLevelSaveData = std::move(levelSaveData);
  LevelData& level = *currentLevelData;
  LevelSaveData& save = *currentLevelSaveData;
  // The grid and the lines have to exist before SavedBoardFits runs, since it compares the record
  // with the cell codes, the end points and the number of lines.
  SetupGrid_MainLevels(level);
  SetupLines(level);
  std::string reason;
  if (!SavedBoardFits(save, reason)) {
    // A record that does not fit this level would corrupt the board: the level starts afresh, and
    // a fresh record keeps neither hints nor moves.
    engine::Log::Warning("[GameGrid] The saved board of level {} does not fit the level ({}); starting it afresh",
                         level.Id().value_or("?"), reason);
    save = LevelSaveData{};
    save.placedLineSegments = GetPlacedLineSegmentCellPositions();
  } else if (save.placedLineSegments) {
    CreateLineCells(*save.placedLineSegments);
  } else {
    // Not filled yet: the fresh board, with the lines its hints revealed, as a reset lays them.
    for (int hinted : save.hintLineIndices) ShowLineForHint(hinted);
    save.placedLineSegments = GetPlacedLineSegmentCellPositions();
  }
  DrawLines();
  PlaceTutorialHands();
  // The snapshot belongs to the level data, so a level put back on the board with one can still be
  // undone.
  SetUndoInteractable(level.undoPlacedLineSegments.has_value());
  SetNumMoves(save.numMoves);
  UpdateFillText();
  UpdateLinesText();
}

void GameGrid::SetupLines(LevelData& levelData) {
  ForgetGestureIndex();
  placedLines.clear();
  redrawAllDue = true;
  solutionOfLine.clear();
  totalBlankCells = 0;
  const auto& solutions = levelData.LinePositions();
  placedLines.reserve(solutions.size());
  for (std::size_t i = 0; i < solutions.size(); ++i) {
    const std::vector<CellPos>& path = solutions[i];
    if (path.size() < 2) continue;  // not a pair: nothing to draw between
    const int index = static_cast<int>(placedLines.size());
    PlacedLine& line = placedLines.emplace_back(index);
    solutionOfLine.push_back(i);
    auto first = std::make_shared<LineCell>(path.front().row(), path.front().col(), index);
    auto last = std::make_shared<LineCell>(path.back().row(), path.back().col(), index);
    first->isEnd = true;
    last->isEnd = true;
    line.lineSegments = {first, last};
    totalBlankCells += static_cast<int>(path.size()) - 2;
  }
}

// The ends of the asking line count too, so a path cannot run through its own end points either.
bool GameGrid::IsEndPoint(const CellPos& pos) const {
  for (const PlacedLine& line : placedLines) {
    if (line.EndCell1().cellPos == pos || line.EndCell2().cellPos == pos) return true;
  }
  return false;
}

// Accepts a path in either direction, provided it joins the line's two end points by adjacent
// steps over free cells without visiting one twice. On failure reason is filled in for the log. It
// looks at this line only; overlaps between lines are left to SavedBoardFits.
bool GameGrid::PathFitsLine(std::size_t lineIndex, const std::vector<CellPos>& path, bool mustReachPartner,
                            std::string& reason) const {
  const CellPos a = placedLines[lineIndex].EndCell1().cellPos;
  const CellPos b = placedLines[lineIndex].EndCell2().cellPos;
  if (path.size() < 2 || !((path.front() == a && path.back() == b) || (path.front() == b && path.back() == a))) {
    reason = fmt::format("line {} does not run between its end points", lineIndex);
    return false;
  }
  // Unbroken from the first end point to the tip; a saved, unfinished tip need not touch the partner.
  const std::size_t steps = mustReachPartner ? path.size() : path.size() - 1;
  std::set<std::pair<int, int>> visited;
  for (std::size_t k = 1; k < steps; ++k) {
    if (!AreCellsAdjacent(path[k - 1], path[k])) {
      reason = fmt::format("line {} jumps from {} to {}", lineIndex, path[k - 1].ToString(), path[k].ToString());
      return false;
    }
    // Leaves before the free-cell test, which the partner would fail for being an end point.
    if (k + 1 == path.size()) break;  // the partner end point
    const CellPos& middle = path[k];
    if (!IsOnBoard(middle) || CellCode(middle) != 0 || IsEndPoint(middle) ||
        !visited.insert({middle.row(), middle.col()}).second) {
      reason = fmt::format("line {} passes through {}, which is not a free open cell", lineIndex, middle.ToString());
      return false;
    }
  }
  return true;
}

// Checks a record before it is laid: the move count and number of hints are within limits, hints
// name existing lines, and the saved paths match the lines one to one without sharing middle
// cells. A record without paths fits, because SetupLevel then lays the hinted lines itself.
// CreateLineCells repeats none of these checks.
bool GameGrid::SavedBoardFits(const LevelSaveData& saved, std::string& reason) {
  if (saved.numMoves < 0 || saved.numMoves > LevelSaveData::kMaxMoves) {
    reason = fmt::format("{} moves", saved.numMoves);
    return false;
  }
  if (saved.hintLineIndices.size() > static_cast<std::size_t>(LevelSaveData::kMaxMoves)) {
    reason = fmt::format("{} hints", saved.hintLineIndices.size());
    return false;
  }
  for (int hinted : saved.hintLineIndices) {
    if (hinted < 0 || hinted >= static_cast<int>(placedLines.size())) {
      reason = fmt::format("a hint for line {} of {}", hinted, placedLines.size());
      return false;
    }
  }
  if (!saved.placedLineSegments) return true;
  const std::vector<std::vector<CellPos>>& lines = *saved.placedLineSegments;
  if (lines.size() != placedLines.size()) {
    reason = fmt::format("{} saved lines for {} lines", lines.size(), placedLines.size());
    return false;
  }
  // Gathers middle cells across the lines, since PathFitsLine only notices a cell repeated within
  // one path.
  std::set<std::pair<int, int>> used;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!PathFitsLine(i, lines[i], false, reason)) return false;
    for (std::size_t k = 1; k + 1 < lines[i].size(); ++k) {
      if (!used.insert({lines[i][k].row(), lines[i][k].col()}).second) {
        reason = fmt::format("line {} passes through {}, which is not a free open cell", i, lines[i][k].ToString());
        return false;
      }
    }
  }
  return true;
}

// Replaces the middle cells of the lines with the given paths and works out the connection flags
// again, as those are not part of a path. The paths have to fit the lines already; lines beyond
// the end of positions are left alone.
void GameGrid::CreateLineCells(const std::vector<std::vector<CellPos>>& positions) {
  ForgetGestureIndex();
  for (std::size_t i = 0; i < placedLines.size() && i < positions.size(); ++i) {
    PlacedLine& line = placedLines[i];
    const std::vector<CellPos>& path = positions[i];
    line.Clear();
    if (path.empty()) continue;
    // A path may have been drawn from either end. The cell it starts from has to become EndCell1,
    // so that the last middle cell is the tip compared with EndCell2.
    if (line.EndCell1().cellPos != path.front()) std::swap(line.lineSegments.front(), line.lineSegments.back());
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
      line.InsertLineSegment(static_cast<int>(k),
                             std::make_shared<LineCell>(path[k].row(), path[k].col(), static_cast<int>(i)));
    }
    // Count includes both ends, so more than 2 means that something was drawn from the first end.
    // The second end is connected only if the tip touches it: a, x, y, b with y beside b is
    // complete, otherwise the line stays unfinished.
    line.EndCell1().isEndConnected = line.Count() > 2;
    line.EndCell2().isEndConnected =
        line.Count() >= 3 && AreCellsAdjacent(line.lineSegments[static_cast<std::size_t>(line.Count() - 2)]->cellPos,
                                              line.EndCell2().cellPos);
  }
}

// Copies the positions of each line in path order, both end cells included, so later edits of the
// lines do not alter a saved board or an undo snapshot.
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

// The direction of drawing does not matter: A, B, C and C, B, A are the same line, while A, B, C
// and A, D, C differ. Two empty paths count as unchanged.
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
  // Both undo values are taken before the move count and lastChangedLineIndex are updated below;
  // taken later, undo would restore the state after the move.
  currentLevelData->undoNumMoves = currentLevelSaveData->numMoves;
  currentLevelData->undoLastChangedLineIndex = lastChangedLineIndex;
  SetUndoInteractable(true);
  if (lastChangedLineIndex != activeLineIndex) {
    const int moves = currentLevelSaveData->numMoves;
    SetNumMoves(moves < LevelSaveData::kMaxMoves ? moves + 1 : LevelSaveData::kMaxMoves);
  }
  lastChangedLineIndex = activeLineIndex;
}

// The clamped amount goes to the save data as well as to the label, so the stored count stays
// within the range SavedBoardFits accepts.
void GameGrid::SetNumMoves(int amount) {
  amount = std::clamp(amount, 0, LevelSaveData::kMaxMoves);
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

// Counts over the whole board, for use when no gesture index is ready. Each open cell has one flag
// in a row-by-row scratch array, which is zeroed on each call.
int GameGrid::CoveredMiddleCells() {
  // A cell counts once however many lines hold it: while a drag overlaps another line, the cut
  // cells are on both until the release removes them from the line that was crossed.
  const int rows = static_cast<int>(grid.size());
  const int cols = rows > 0 ? static_cast<int>(grid[0].size()) : 0;
  coveredScratch.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
  int covered = 0;
  for (const PlacedLine& line : placedLines) {
    for (int j = 1; j + 1 < line.Count(); ++j) {
      const CellPos& pos = line.lineSegments[static_cast<std::size_t>(j)]->cellPos;
      if (!IsOnBoard(pos) || pos.col() >= cols || CellCode(pos) != 0) continue;
      std::uint8_t& seen = coveredScratch[static_cast<std::size_t>(pos.row()) * static_cast<std::size_t>(cols) +
                                          static_cast<std::size_t>(pos.col())];
      if (seen == 0) {
        seen = 1;
        ++covered;
      }
    }
  }
  return covered;
}

void GameGrid::UpdateFillText() {
  // Exact integer arithmetic: the ceiling, so any progress shows, except above 99 % where the
  // floor keeps 100 % for a full board. A level whose pairs all touch has nothing to fill and
  // reads as full rather than as 0 / 0.
  int shown = 100;
  if (totalBlankCells > 0) {
    const long long total = totalBlankCells;
    const int middles = GestureIndexReady() ? CoveredMiddleCellsWhileDrawing() : CoveredMiddleCells();
    // Limits the count to the cells the solutions fill, so the display cannot go above 100 %.
    const long long covered = std::min<long long>(middles, total);
    // For a total of 200, 1 covered cell gives (100 + 199) / 200 = 1 %, while 199 give 19900 / 200
    // = 99 % by the floor, and only 200 give 100 %.
    shown = static_cast<int>(100 * covered > 99 * total ? 100 * covered / total : (100 * covered + total - 1) / total);
  }
  fillText = fmt::format("{}%", shown);
  SetLabel(fillAmountText, fillText);
}

// The level is complete when both ends of each line are connected and no open cell is empty. The
// lines are checked first, so the fill_cell popup appears only when the pairs are joined and a
// cell is still uncovered.
bool GameGrid::CheckLevelComplete() {
  for (const PlacedLine& line : placedLines) {
    if (!line.EndCell1().isEndConnected || !line.EndCell2().isEndConnected) return false;
  }
  if (currentLevelData == nullptr) return false;
  const auto& cells = currentLevelData->GridCells();
  for (std::size_t r = 0; r < cells.size() && r < grid.size(); ++r) {
    for (std::size_t c = 0; c < cells[r].size() && c < grid[r].size(); ++c) {
      if (cells[r][c] == 0 && grid[r][c].lineCell == nullptr) {
        Korb::PopupOpeners::Get().ShowPopup("fill_cell");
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

// Runs as a coroutine: sound and vibration start at once, and completion is reported only after
// the 0.1 second wait.
engine::Routine GameGrid::PlayVictoryParticles() {
  Korb::SoundPlayers::Get().Play("level-completed");
  Korb::HapticsPlayers::Get().VibrateSuccess();
  co_await engine::WaitForSeconds{0.1f};
  CheckLevelCompleteModify();
}

// Hides the game screen, which SetupLevel makes visible again, and then reports the result. A
// jigsaw level is reported to the jigsaw alone and its board is reset; other levels report their
// move count.
void GameGrid::CheckLevelCompleteModify() {
  SetGroupAlpha(gameScreen, 0.0f);
  if (TutorialStillToPlay()) {
    // The solved board stays under the popup and the moves reported are the moves made: emptying
    // the board first would report 0 moves (a star for any solve) over an empty board. The game
    // discards the saved board of a completed level, so the next start is afresh anyway.
    MarkTutorialPlayed();
    ClearTutorialText();
  }
  if (BoardGameFlows::Get().IsJigsawPackActive()) {
    BoardGameFlows::Get().OnJigsawLevelSolved();
    ResetBoard();
    return;
  }
  BoardGameFlows::Get().OnLevelCompleted(currentLevelSaveData != nullptr ? currentLevelSaveData->numMoves : 0);
}

// Goes back a single step: the snapshot is moved out and cleared, so a second call finds nothing
// until another change stores one. It does nothing during a gesture or once the level is solved.
void GameGrid::UndoLastMove() {
  if (isPointerActive || isSolved || currentLevelData == nullptr || currentLevelSaveData == nullptr) return;
  if (!currentLevelData->undoPlacedLineSegments) return;
  std::vector<std::vector<CellPos>> snapshot = std::move(*currentLevelData->undoPlacedLineSegments);
  currentLevelData->undoPlacedLineSegments.reset();
  CreateLineCells(snapshot);
  // Moved only after CreateLineCells has read it; the other way round the lines would be laid from
  // an emptied list.
  currentLevelSaveData->placedLineSegments = std::move(snapshot);
  SetUndoInteractable(false);
  SetNumMoves(currentLevelData->undoNumMoves);
  lastChangedLineIndex = currentLevelData->undoLastChangedLineIndex;
  DrawLines();
  UpdateLinesText();
  UpdateFillText();
}

// Returns to the starting board but keeps the hints: their lines are laid again and each recorded
// hint costs a move, so three hints restart the count at 3. The undo snapshot is dropped.
void GameGrid::ResetBoard() {
  if (isPointerActive || currentLevelData == nullptr || currentLevelSaveData == nullptr) return;
  isSolved = false;
  // The player's lines go first, so the hinted lines are laid on an empty board and have no drawn
  // paths to cut.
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
  SetNumMoves(static_cast<int>(std::min<std::size_t>(currentLevelSaveData->hintLineIndices.size(),
                                                     static_cast<std::size_t>(LevelSaveData::kMaxMoves))));
}

void GameGrid::ClearAllLineSegments() {
  // The index stores positions within each line's segments, which no longer hold once the lines
  // are cleared.
  ForgetGestureIndex();
  for (PlacedLine& line : placedLines) line.Clear();
}

// Called on each level setup. The test is for equality, so totals from 2 to 25 and above 26
// request nothing.
void GameGrid::NativeRateCall() {
  const int totalLevels = BoardGameFlows::Get().TotalLevelsPlayed();
  if (totalLevels == 1 || totalLevels == 26) BoardGameFlows::Get().RequestNativeRateUs();
}

// The flag is kept apart from the button, so the state is recorded even when there is no button to
// update.
void GameGrid::SetUndoInteractable(bool interactable) {
  undoInteractable = interactable;
  if (engine::ui::Button* button = undoButton.Get()) button->SetInteractable(interactable);
}

namespace {

// Takes text by value because it serves as the buffer: the lines are appended to the heading and
// logged as one message.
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
