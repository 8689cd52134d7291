#pragma once
// The next picture is still a day away: the robot watches the video that starts it now (PLAY
// NOW), and waits while it plays; a video that found no fill is asked for again, up to kMostVideos
// times while the popup stays open before the run gives up.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::jigsaw {

class WaitingPopupStrategy final : public ScreenStrategy {
 public:
  static constexpr int kMostVideos = 10;

  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  bool watching_ = false;
  int asked_ = 0;  // videos asked for while the popup is open
};

}  // namespace robot::jigsaw
