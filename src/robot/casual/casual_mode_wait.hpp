#pragma once
// While the casual mode is shown and none of its other strategies has anything to do (between a
// solved level and its popup, while a video plays), and while its popup fades out, the robot
// waits: the classic board hidden behind the casual world is not to be played, and the popup's dim
// takes the touches meant for it.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::casual {

class CasualModeWait final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "waiting in the casual mode"; }
};

}  // namespace robot::casual
