#pragma once
// The strategies autoplay plays with, in the order they are asked. A feature adds its own through
// one entry of its own (robot/classic/classic_strategies.hpp is the classic game's), so a new mode
// teaches the robot without changing it. Add popups before the screens they open over, and a board
// last: the first that claims plays.

#include <memory>
#include <vector>

#include "robot/screen_strategy.hpp"

namespace robot {

class StrategyRegistry {
 public:
  void Add(std::unique_ptr<ScreenStrategy> strategy) { strategies_.push_back(std::move(strategy)); }
  /// The first that claims what the game shows now; null when none does.
  [[nodiscard]] ScreenStrategy* FirstClaiming() const {
    for (const auto& strategy : strategies_) {
      if (strategy->Claims()) return strategy.get();
    }
    return nullptr;
  }
  /// The first that breaks in (ScreenStrategy::BreaksIn) and claims now; null when none does.
  [[nodiscard]] ScreenStrategy* FirstBreakingIn() const {
    for (const auto& strategy : strategies_) {
      if (strategy->BreaksIn() && strategy->Claims()) return strategy.get();
    }
    return nullptr;
  }
  [[nodiscard]] bool Empty() const { return strategies_.empty(); }

 private:
  std::vector<std::unique_ptr<ScreenStrategy>> strategies_;
};

}  // namespace robot
