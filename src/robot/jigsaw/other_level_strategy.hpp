#pragma once
// A level that is not the jigsaw's on the board (the first start plays the classic game's first
// level by itself): the robot backs out of it with the back key, as a player heading for the
// jigsaw would, again every so often while the board stays.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::jigsaw {

class OtherLevelStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "leaving a level that is not the jigsaw's"; }

 private:
  int retryWait_ = 0;
};

}  // namespace robot::jigsaw
