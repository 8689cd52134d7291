#pragma once
// The game's rewarded-video seam (Korb::Pintara::RewardedAds), for every feature that pays for a
// video: the hint popup, the time trial's extra minute, the shapes, the casual skip and hint. A
// request goes through the facade's gate (internet, the 3 s debounce, a video ready) to the
// mediation wrapper, which records the requester with the video that actually shows and tells that
// requester alone how it ended: Rewarded once the reward is earned (reported to analytics under the
// reward's name: "main_Hints", "TimeReward", "ShapeUnlock", ...), Closed for a video closed before
// its reward, Failed when none could show. Each request carries its own reward, so nothing a
// component asked for before is ever paid again.
//
// It also shares the game (OnClick_ShareBtn): the share text, the store link and title from the
// configuration go to the share sheet, only while the internet is reachable.
//
// On the facade's persistent object; registered while it lives.

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/services/ads_facade.hpp"
#include "platform/services/share_sheet.hpp"

namespace Korb::Pintara {

class RewardAdHints final : public engine::Component, public IRewardedAds {
 public:
  // The share payload (configuration).
  std::string GameLink;
  std::string ShareTitle = "Lumora";
  std::string ShareText = "You Must Try This! Awesome Game";

  void ShowRewardedAd(std::string_view placement, Done onDone) override;
  [[nodiscard]] bool IsShowingRewardedAd() const override;

  /// Shares the game; nothing (and a reason) without the internet.
  platform::ShareResult OnClick_ShareBtn();
  /// The text handed to the share sheet.
  [[nodiscard]] std::string ShareMessage() const;

 protected:
  void Awake() override;

 private:
  RewardedAdsRegistration registration_;
};

}  // namespace Korb::Pintara
