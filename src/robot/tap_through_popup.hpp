#pragma once
// A popup played the way a player goes on from it: while it is open (opening or shown; not once
// its fade out has begun), tap one of its buttons as soon as that has been ready for a while (the
// level-complete panel's Next, a rank-up's Continue). Any feature's popup can be played with it.

#include <string>

#include "robot/screen_strategy.hpp"

namespace robot {

class TapThroughPopup final : public ScreenStrategy {
 public:
  /// `popupPath` names the object that carries the popup, `buttonPath` the button tapped;
  /// `readingFrames` how long the button is ready before the tap.
  TapThroughPopup(std::string popupPath, std::string buttonPath, int readingFrames);

  [[nodiscard]] bool Claims() override;
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

  /// Whether the popup on the object at `path` is opening or shown.
  [[nodiscard]] static bool IsOpen(const std::string& path);

 private:
  std::string popupPath_;
  std::string buttonPath_;
  int readingFrames_;
};

}  // namespace robot
