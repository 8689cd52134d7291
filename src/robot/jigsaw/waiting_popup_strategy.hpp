#pragma once
// The next picture is still a day away: the robot watches the video that starts it now (PLAY
// NOW), and waits while it plays; a video that found no fill is asked for again.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::jigsaw {

class WaitingPopupStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  bool watching_ = false;
};

}  // namespace robot::jigsaw
