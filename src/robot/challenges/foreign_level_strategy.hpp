#pragma once
// A level of another mode on the board (the first start plays the classic game's first level by
// itself): the robot backs out of it, as a player heading for a challenge would.

#include <string>

#include "robot/challenges/challenge_mode.hpp"
#include "robot/screen_strategy.hpp"

namespace robot::challenges {

class ForeignLevelStrategy final : public ScreenStrategy {
 public:
  explicit ForeignLevelStrategy(Mode mode) : mode_(mode) {}

  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "leaving a level of another mode"; }

 private:
  Mode mode_;
  int retryWait_ = 0;
};

}  // namespace robot::challenges
