/*
 * Waits for the puzzle to settle, then taps the piece that answers. Each Play compares the pieces
 * on show with the stored count of those off, and times how long the same piece has been ready in
 * restingOn_ and restSince_. Whatever disturbs the rest starts the timing over.
 */
#include "robot/jigsaw/puzzle_strategy.hpp"

#include "engine/core/objects.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/time/time.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/jigsaw/jigsaw_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace robot::jigsaw {

bool PuzzleStrategy::Claims() { return Korb::ScreenNavigations::Get().CurrentScreenId() == kScreen; }

void PuzzleStrategy::Play(Robot& robot, PlayRun& run) {
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  engine::SceneObject* puzzle = engine::FindObject(kPuzzle);
  // The pieces are its first children; one taken off is shown until its flight lands.
  const int off = engine::Preferences::GetInt(kPiecesOffKey, 0);
  int shown = 0;
  const engine::SceneObject* answering = nullptr;
  // Stops after kPieces children, so anything further down the puzzle is not counted as a piece.
  for (std::size_t i = 0; puzzle != nullptr && i < puzzle->ChildCount() && i < static_cast<std::size_t>(kPieces); ++i) {
    const engine::SceneObject* piece = puzzle->Child(i);
    if (piece == nullptr || !piece->ActiveInHierarchy()) continue;
    ++shown;
    if (Robot::IsReadyToTap(piece)) answering = piece;
  }
  // With 3 pieces off, 6 must be on show; a seventh is one still in flight, so the puzzle is not
  // at rest.
  if (puzzle == nullptr || !puzzle->ActiveInHierarchy() || shown != kPieces - off || answering == nullptr) {
    restingOn_.clear();  // in flight, or the picture is finished
    return;
  }
  const double now = engine::Time::GameTime();
  if (restingOn_ != answering->Name()) {
    restingOn_ = answering->Name();
    restSince_ = now;
  }
  if (now - restSince_ < kRestSeconds) return;
  const std::string path = std::string(kPuzzle) + "/" + restingOn_;
  robot.Tap(*answering).OnDone([&run, path](bool tapped) {
    if (tapped) {
      run.Progressed();
    } else {
      run.Fail(path + " has no place on the screen");
    }
  });
  // Forgetting the piece makes it rest for the full time again before another tap, on top of the
  // retry pause.
  restingOn_.clear();
  retryWait_ = classic::kRetryFrames;
}

std::string PuzzleStrategy::Doing() const {
  return restingOn_.empty() ? "waiting for the jigsaw's next piece" : "about to tap the jigsaw piece " + restingOn_;
}

}  // namespace robot::jigsaw
