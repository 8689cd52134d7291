/*
 * Draws the solution of the level on the board, one line a turn, then waits for the game's
 * completion event and reports the level. level_ marks the work in progress: the first Play takes
 * it from the board, and the report or a failure clears it. The event handler leaves the move
 * count in heard_, where Play picks it up.
 */
#include "robot/classic/classic_level_strategy.hpp"

#include <string>

#include "board/game_grid.hpp"
#include "engine/core/objects.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"

namespace robot::classic {

using Korb::Pintara::GameEventManager;
using Korb::Pintara::GameGrid;
using Korb::Pintara::GameManager;

LevelReport ClassicReport(Korb::Pintara::LevelData& level, int moves) {
  const GameManager* game = GameManager::Instance();
  LevelReport report;
  report.level = level.Id().value_or("");
  nlohmann::ordered_json& fields = report.fields;
  fields["pack"] = game != nullptr && game->ActivePackInfo != nullptr ? game->ActivePackInfo->packId : "";
  fields["index"] = level.LevelIndex;
  fields["level"] = report.level;
  fields["moves"] = moves;
  // The star allows as many moves as the solution has lines: with 6 lines, 6 moves earn it and 7
  // do not.
  fields["star"] = moves <= static_cast<int>(level.LinePositions().size());
  fields["hints"] = game != nullptr ? game->HintAmount : 0;
  return report;
}

ClassicLevelStrategy::ClassicLevelStrategy() : heard_(std::make_shared<Heard>()) {}

bool ClassicLevelStrategy::Claims() {
  const GameGrid* grid = Robot::Board();
  return grid != nullptr && grid->currentLevelData != nullptr && !grid->IsSolved() &&
         engine::FindObject(kResultPopup) == nullptr && engine::FindObject(kRankUpPopup) == nullptr;
}

void ClassicLevelStrategy::Play(Robot& robot, PlayRun& run) {
  // Comes first, so that the handler is on the current bus before any line is drawn that could
  // solve the level.
  ListenToBus();
  if (level_ == nullptr) {
    // The frame it claims the level: the drawing starts with the next one.
    level_ = Robot::Board()->currentLevelData;
    line_ = 0;
    allDrawn_ = false;
    interrupted_ = false;
    heard_->playing = true;
    // A move count left over from before would get this level reported without being solved.
    heard_->solvedMoves.reset();
    run.Progressed();
    return;
  }
  GameGrid* grid = Robot::Board();
  if (interrupted_) {
    interrupted_ = false;
    // Drawing starts over only for the same level still unsolved; with the solve already in, the
    // report below is all that is left.
    if (!heard_->solvedMoves && grid != nullptr && grid->currentLevelData == level_ && !grid->IsSolved()) {
      line_ = 0;
      allDrawn_ = false;
    }
  }
  // Stands before the check for a changed level: once the drawing is over, the board may move on
  // without failing the run.
  if (allDrawn_) {
    if (heard_->solvedMoves) Report(run, *heard_->solvedMoves);
    return;
  }
  // Compares the level objects, so another one with the same id counts as a change too.
  if (grid == nullptr || grid->currentLevelData != level_) {
    const std::string id = level_->Id().value_or("?");
    level_ = nullptr;
    // Stops the handler from taking a later completion for this level's.
    heard_->playing = false;
    return run.Fail("level " + id + " changed while it was drawn");
  }
  // A board restored half drawn can be solved before its last line comes round again.
  if (heard_->solvedMoves) return Report(run, *heard_->solvedMoves);
  // Solved early or out of lines, only the event is still to come.
  if (grid->IsSolved() || line_ >= level_->LinePositions().size()) {
    allDrawn_ = true;
    run.Progressed();
    return;
  }
  // With 3 lines, successive turns draw 0, 1 and 2, and the fourth finds none left.
  robot.DrawSolutionLine(line_++, Pace::WholeLine);
  run.Progressed();
}

std::string ClassicLevelStrategy::Doing() const {
  if (level_ == nullptr) return "starting a level on the board";
  const std::string id = level_->Id().value_or("?");
  return allDrawn_ ? "waiting for level " + id + " to be reported solved" : "drawing level " + id;
}

void ClassicLevelStrategy::Report(PlayRun& run, int moves) {
  // Built first, since it needs the level; the state is then cleared before the run is told, so
  // the strategy no longer holds by that time.
  const LevelReport report = ClassicReport(*level_, moves);
  level_ = nullptr;
  heard_->playing = false;
  heard_->solvedMoves.reset();
  run.Report(report);
}

// The completion report travels on the game's event bus; a scene load brings a new bus.
void ClassicLevelStrategy::ListenToBus() {
  GameEventManager* bus = GameEventManager::Exists() ? GameEventManager::Instance() : nullptr;
  // One handler for each bus: without this check every Play would register another.
  if (bus == nullptr || bus_.Get() == bus) return;
  bus_ = bus;
  bus->RegisterEventHandler(
      GameEventManager::EventId_ActiveLevelCompleted,
      Korb::EventHandler(bus->Object(), [heard = heard_](const std::string&, const Korb::EventPayload& data) {
        // A completion without a move count is ignored, as is one heard while no level is being
        // played.
        const int* moves = data.empty() ? nullptr : data[0].Get<int>();
        if (heard->playing && moves != nullptr) heard->solvedMoves = *moves;
      }));
}

}  // namespace robot::classic
