// Hints: which line a hint reveals, laying its solution over the player's paths, and how a hint is
// recorded, counted and undone.

#include <algorithm>

#include "board/board_services.hpp"
#include "board/game_grid.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {

bool GameGrid::CanShowHint() const {
  // During a gesture the line being drawn and its cut marks are not committed: a hint then would
  // lay a line across a drawing the release is about to commit.
  return !isPointerActive && !isSolved && currentLevelData != nullptr && currentLevelSaveData != nullptr &&
         !placedLines.empty();
}

std::vector<int> GameGrid::HintCandidates() const {
  std::vector<int> candidates;
  for (const PlacedLine& line : placedLines) {
    if (!line.EndCell1().isEndConnected || !line.EndCell2().isEndConnected) candidates.push_back(line.lineIndex);
  }
  if (candidates.empty()) {
    for (const PlacedLine& line : placedLines) candidates.push_back(line.lineIndex);
  }
  return candidates;
}

int GameGrid::PickHint(int count) {
  const int picked = hintRandom ? hintRandom(count) : std::uniform_int_distribution<int>(0, count - 1)(hintGenerator);
  return ((picked % count) + count) % count;
}

bool GameGrid::ShowHint() {
  if (!CanShowHint()) return false;
  const std::vector<int> candidates = HintCandidates();
  return ShowHintForLine(candidates[static_cast<std::size_t>(PickHint(static_cast<int>(candidates.size())))]);
}

bool GameGrid::ShowHintForLine(int lineIndex) {
  if (!CanShowHint() || lineIndex < 0 || lineIndex >= static_cast<int>(placedLines.size())) return false;
  LevelData& level = *currentLevelData;
  LevelSaveData& save = *currentLevelSaveData;
  // Between gestures the committed board is the board: the snapshot is the board before the hint.
  std::vector<std::vector<CellPos>> before =
      save.placedLineSegments ? *save.placedLineSegments : GetPlacedLineSegmentCellPositions();
  if (!ShowLineForHint(lineIndex)) return false;
  CheckForLineConnections();
  level.undoPlacedLineSegments = std::move(before);
  level.undoNumMoves = save.numMoves;
  level.undoLastChangedLineIndex = lastChangedLineIndex;
  save.placedLineSegments = GetPlacedLineSegmentCellPositions();
  SetUndoInteractable(true);
  // A following edit of the hinted line counts no further move; undo keeps the hint recorded.
  lastChangedLineIndex = lineIndex;
  save.hintLineIndices.push_back(lineIndex);
  DrawLines();
  SetNumMoves(save.numMoves < LevelSaveData::kMaxMoves ? save.numMoves + 1 : LevelSaveData::kMaxMoves);
  CheckTutorialGuidance();
  if (CheckLevelComplete()) {
    // Reported at once: no victory sound, no wait, no reset.
    isSolved = true;
    SetUndoInteractable(false);
    if (TutorialStillToPlay()) {
      // Solved by a hint, the first level still counts as played: otherwise the guidance would
      // come back on the next level of the pack.
      MarkTutorialPlayed();
      ClearTutorialText();
    }
    if (BoardGameFlows::Get().IsJigsawPackActive()) {
      // A jigsaw level is the jigsaw's, however it was solved: its piece comes off, and no
      // level-complete popup offers the pack's next level.
      BoardGameFlows::Get().OnJigsawLevelSolved();
    } else {
      BoardGameFlows::Get().OnLevelCompleted(save.numMoves);
    }
  }
  UpdateLinesText();
  UpdateFillText();
  return true;
}

bool GameGrid::ShowLineForHint(int lineIndex) {
  if (currentLevelData == nullptr || lineIndex < 0 || lineIndex >= static_cast<int>(placedLines.size())) return false;
  const auto line = static_cast<std::size_t>(lineIndex);
  const auto& solutions = currentLevelData->LinePositions();
  if (line >= solutionOfLine.size() || solutionOfLine[line] >= solutions.size()) return false;
  const std::vector<CellPos>& solution = solutions[solutionOfLine[line]];
  std::string reason;
  if (!PathFitsLine(line, solution, true, reason)) {
    // Laying it would put the line where no line may go.
    engine::Log::Warning("[GameGrid] The solution of line {} cannot be shown ({})", lineIndex, reason);
    return false;
  }
  ForgetGestureIndex();
  PlacedLine& hinted = placedLines[line];
  hinted.Clear();
  if (hinted.EndCell1().cellPos != solution.front()) std::swap(hinted.lineSegments.front(), hinted.lineSegments.back());
  for (std::size_t k = 1; k + 1 < solution.size(); ++k) {
    // A line lying across the solution is cut there as if the player had drawn the hinted line. The
    // lines themselves say where they lie: the occupancy is only as fresh as the last redraw.
    for (PlacedLine& other : placedLines) {
      if (&other == &hinted) continue;
      if (auto found = other.lineSegmentMapping.find(solution[k]); found != other.lineSegmentMapping.end()) {
        ClearUnconnectedOrShortestPath(*found->second, true);
      }
    }
    hinted.InsertLineSegment(static_cast<int>(k),
                             std::make_shared<LineCell>(solution[k].row(), solution[k].col(), lineIndex));
  }
  hinted.EndCell1().isEndConnected = true;
  hinted.EndCell2().isEndConnected = true;
  return true;
}

}  // namespace Korb::Pintara
