#pragma once
// A self-contained button that pays a fixed number of hints for a rewarded video: a tap asks the
// mediation wrapper directly (without the facade's internet check and debounce; the wrapper's
// availability check still applies), and the reward of the video that shows for this button comes
// back to it alone: the hints, then the popup "reward_ad_granted". Hidden from its creation until
// OnRewardAdLoaded shows it (the scene decides when).

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"

namespace Korb::Pintara {

class RewardAdButton final : public engine::Component {
 public:
  static constexpr const char* kPlacement = "RewardAdButton_Hints";

  /// Hints per watched video (scene configuration).
  int hintsToReward = 1;

  [[nodiscard]] engine::ui::Button* Button() const;
  void OnClick();
  void GaveReward();
  void OnRewardAdGranted() { GaveReward(); }
  void OnRewardAdLoaded();
  void OnRewardAdClosed();

 protected:
  void Awake() override;
};

}  // namespace Korb::Pintara
