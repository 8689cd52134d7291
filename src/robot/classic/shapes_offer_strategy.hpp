#pragma once
// The shapes on offer once (after the fourteenth level): the player backs out to play on, with the
// back key, again every kRetryFrames frames while the screen is still up.

#include "robot/screen_strategy.hpp"

namespace robot::classic {

class ShapesOfferStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "backing out of the shapes screen"; }

 private:
  int retryWait_ = 0;
};

}  // namespace robot::classic
