/*
 * Takes one jigsaw level from its claim to its report, one stage per call of Play. The stage is
 * kept in the fields: level_ set means claimed, moves_ solved, continued_ that the panel was
 * tapped, and a risen count of pieces off leads to Report. The later stages are tested first,
 * since the board no longer has to show the level by then.
 */
#include "robot/jigsaw/jigsaw_level_strategy.hpp"

#include "board/game_grid.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"
#include "robot/classic/classic_level_strategy.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/jigsaw/jigsaw_paths.hpp"
#include "robot/robot.hpp"
#include "robot/tap_through_popup.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace robot::jigsaw {

using Korb::Pintara::GameGrid;
using Korb::Pintara::GameManager;

namespace {

// The pack is recognised by pointer: the active one must be the very object the game manager holds
// for the jigsaw.
bool JigsawLevelActive() {
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  return game != nullptr && game->ActivePackInfo != nullptr && game->ActivePackInfo == game->packInfosJigsawLvls;
}

}  // namespace

// Decides only where a level starts. Once Play has set level_, Holds keeps the strategy on through
// the solve and the panel, where these conditions no longer apply.
bool JigsawLevelStrategy::Claims() {
  if (Korb::ScreenNavigations::Get().CurrentScreenId() != Korb::ScreenIds::kGame || !JigsawLevelActive()) return false;
  const GameGrid* grid = Robot::Board();
  return grid != nullptr && grid->currentLevelData != nullptr && !grid->IsSolved() &&
         !TapThroughPopup::IsOpen(kLevelPopup);
}

void JigsawLevelStrategy::Play(Robot& robot, PlayRun& run) {
  if (level_ == nullptr) {
    // The frame it claims the level: the drawing starts with the next one.
    level_ = Robot::Board()->currentLevelData;
    line_ = 0;
    moves_.reset();
    continued_ = false;
    picture_ = engine::Preferences::GetInt(kPictureKey, 0);
    // Kept for comparison: with 3 pieces off at the claim, the report waits until 4 are stored and
    // names piece 4, which is 3 + 1.
    piece_ = engine::Preferences::GetInt(kPiecesOffKey, 0);
    run.Progressed();
    return;
  }
  // Tested before the popup, so a panel that is still closing is not tapped a second time.
  if (continued_) {
    // Half a second after the panel the piece comes off, and its count is stored.
    if (engine::Preferences::GetInt(kPiecesOffKey, 0) > piece_) Report(run);
    return;
  }
  if (TapThroughPopup::IsOpen(kLevelPopup)) {
    robot.TapWhenReady(kLevelContinue, {.patienceSeconds = -1.0, .readingFrames = classic::kReadingFrames})
        .OnDone([this, &run](bool tapped) {
          if (!tapped) return run.Fail(std::string(kLevelContinue) + " has no place on the screen");
          continued_ = true;
          run.Progressed();
        });
    return;
  }
  if (moves_) return;  // drawn and solved: the jigsaw comes back with its panel
  GameGrid* grid = Robot::Board();
  if (grid == nullptr || grid->currentLevelData != level_) {
    // The id is copied out before level_ is let go, as the message needs it.
    const std::string id = level_->Id().value_or("?");
    level_ = nullptr;
    return run.Fail("jigsaw level " + id + " changed while it was drawn");
  }
  if (grid->IsSolved()) {
    // Without save data, the number of lines drawn stands in for the moves.
    moves_ = grid->currentLevelSaveData != nullptr ? grid->currentLevelSaveData->numMoves : static_cast<int>(line_);
    run.Progressed();
    return;
  }
  if (line_ >= level_->LinePositions().size()) return;  // every line is out: the solve is on its way
  robot.DrawSolutionLine(line_++, Pace::WholeLine);
  run.Progressed();
}

std::string JigsawLevelStrategy::Doing() const {
  if (level_ == nullptr) return "starting a jigsaw level on the board";
  const std::string id = level_->Id().value_or("?");
  if (continued_) return "waiting for the piece of jigsaw level " + id + " to come off";
  return moves_ ? "waiting for the jigsaw after level " + id : "drawing jigsaw level " + id;
}

void JigsawLevelStrategy::Report(PlayRun& run) {
  const LevelReport classic = classic::ClassicReport(*level_, moves_.value_or(static_cast<int>(line_)));
  LevelReport led;
  led.level = classic.level;
  led.fields["mode"] = "jigsaw";
  led.fields["picture"] = picture_ + 1;
  led.fields["piece"] = piece_ + 1;
  for (const auto& [key, value] : classic.fields.items()) led.fields[key] = value;
  // Cleared only after ClassicReport has read the level, and before the run hears of it, so Holds
  // is already false by then.
  level_ = nullptr;
  run.Report(led);
}

}  // namespace robot::jigsaw
