#pragma once
// On the home screen (a start that is not the first), the robot plays on as the player would: it
// taps PLAY, and again every kRetryFrames frames while the screen is still up.

#include "robot/screen_strategy.hpp"

namespace robot::classic {

class HomeScreenStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "tapping PLAY on the home screen"; }

 private:
  int retryWait_ = 0;
};

}  // namespace robot::classic
