#pragma once
// A screen played by one tap: while the screen `screenId` is shown (and `ready` says so), tap the
// object `path()` names, again after a pause while the screen stays (a transition in between).
// The home screen's mode entry, the daily challenge's PLAY, a time choice.

#include <functional>
#include <string>

#include "robot/screen_strategy.hpp"

namespace robot::challenges {

class TapOnScreen final : public ScreenStrategy {
 public:
  TapOnScreen(std::string screenId, std::function<std::string()> path, std::function<bool()> ready = {});

  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  std::string screenId_;
  std::function<std::string()> path_;
  std::function<bool()> ready_;
  int retryWait_ = 0;
};

}  // namespace robot::challenges
