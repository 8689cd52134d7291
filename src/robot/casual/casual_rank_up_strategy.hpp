#pragma once
// The casual completion popup's rank-up layer, played as a player goes on from it: tap its
// Continue once it has been ready for a while.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::casual {

class CasualRankUpStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return "waiting to tap the casual rank-up's Continue"; }
};

}  // namespace robot::casual
