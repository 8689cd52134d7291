#pragma once
// The jigsaw's screen: once the puzzle has been at rest for a moment (no piece in flight, and
// longer than the half second between the level's panel closing and its piece coming off), tap
// the one piece that answers, the one the hand points at; again after a pause while the screen
// stays.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::jigsaw {

class PuzzleStrategy final : public ScreenStrategy {
 public:
  /// Game seconds the same piece answers, nothing in flight, before the robot taps it.
  static constexpr double kRestSeconds = 0.75;

  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  int retryWait_ = 0;
  std::string restingOn_;  // the piece that answers while the puzzle is at rest
  double restSince_ = 0.0;
};

}  // namespace robot::jigsaw
