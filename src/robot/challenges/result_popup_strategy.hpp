#pragma once
// The level-complete popup in a challenge mode: Next, or on the pack's last level (where the popup
// offers the way back instead) Menu, whichever answers first, once it has for a moment.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::challenges {

class ResultPopupStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "waiting to go on from the result"; }

 private:
  int reading_ = 0;
};

}  // namespace robot::challenges
