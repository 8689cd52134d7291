#pragma once
// One thing the robot was asked to do (a tap, a drag, a wait), as the caller keeps it: whether it is
// over and whether it went through. The robot plays it out over the frames that follow; the handle
// only reads its state, and can ask to hear when it ends.
//
//   robot.DrawSolutionLine(2).OnDone([](bool drawn) { ... });   // runs in the frame of its last input
//   const bool tapped = robot.Finish(robot.Tap("Canvas/GameScreen/Undo"));

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace robot {

/// What one step of an action did this frame.
enum class StepResult {
  Again,   // not yet: the step runs again next frame
  Acted,   // it sent input: the next step waits for the next frame, so the game sees one input a frame
  Passed,  // it is over without input (a wait that ran out): the next step may run at once
  Failed,  // it could not be done: the rest of the action is dropped and it ends as failed
};

class Action {
 public:
  using Step = std::function<StepResult()>;

  /// The state the robot plays from; callers hold it through an Action.
  struct State {
    std::vector<Step> steps;
    std::size_t next = 0;
    bool finished = false;
    bool succeeded = false;
    std::function<void(bool succeeded)> onDone;
  };

  explicit Action(std::shared_ptr<State> state) : state_(std::move(state)) {}

  /// Over: every step ran, or one failed, or the robot dropped it (Robot::Cancel).
  [[nodiscard]] bool Finished() const { return state_->finished; }
  /// Every step ran.
  [[nodiscard]] bool Succeeded() const { return state_->succeeded; }
  /// Called once when every step ran (true) or one failed (false), in the frame it happened; not
  /// called for an action the robot dropped.
  Action& OnDone(std::function<void(bool succeeded)> onDone) {
    state_->onDone = std::move(onDone);
    return *this;
  }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace robot
