#pragma once
// A challenge pack's level list: the robot plays on where the pack's progress stands (the level
// after the furthest solved), scrolling the list to it. A pack played to its end starts again from
// its first level, except in the time trial, where the robot goes back to choose another time. A
// list of another mode's pack is left.

#include <string>

#include "robot/challenges/challenge_mode.hpp"
#include "robot/screen_strategy.hpp"

namespace robot::challenges {

class LevelListStrategy final : public ScreenStrategy {
 public:
  explicit LevelListStrategy(Mode mode) : mode_(mode) {}

  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  /// The 1-based number of the level to play next in the listed pack; 0 to leave the list.
  [[nodiscard]] int NextLevel() const;

  Mode mode_;
  int wanted_ = 0;
  int retryWait_ = 0;
};

}  // namespace robot::challenges
