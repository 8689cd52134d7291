/*
 * Shows a rewarded video for a caller and reports how it ended, and passes a share text to the
 * share sheet. A show request either fails at once or goes to the MyAddManager facade carrying an
 * outcome handler, which turns the controller's outcome into the caller's result. Awake registers
 * the component as the provider of rewarded ads.
 */
#include "ads/reward_ad_hints.hpp"

#include <memory>
#include <utility>

#include "ads/ad_analytics.hpp"
#include "ads/ad_constants.hpp"
#include "ads/ad_controller.hpp"
#include "ads/my_add_manager.hpp"
#include "ads/reward_kinds.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {

void RewardAdHints::Awake() { registration_.Provide(*this); }

bool RewardAdHints::IsShowingRewardedAd() const {
  const AdController* wrapper = AdController::Existing();
  return wrapper != nullptr && wrapper->IsShowingRewardedAd();
}

void RewardAdHints::ShowRewardedAd(std::string_view placement, Done onDone) {
  // The request's handler holds a copy of tell, and shared ownership keeps Done alive for it after
  // this method returns. An empty Done is skipped.
  auto done = std::make_shared<Done>(std::move(onDone));
  auto tell = [done](RewardedAdResult result) {
    if (*done) (*done)(result);
  };
  MyAddManager* facade = MyAddManager::Instance();
  if (facade == nullptr || IsShowingRewardedAd()) {
    tell(RewardedAdResult::Failed);
    return;
  }
  const ads::RewardOfPlacement reward = ads::ClassifyPlacement(placement);
  AdController::RewardedRequest request;
  request.placement = std::string(placement);
  // Captures its data by value and not the component, so an outcome that arrives late does not
  // depend on this object still existing.
  request.onOutcome = [tell, name = reward.analyticsName](AdController::RewardOutcome outcome) {
    switch (outcome) {
      case AdController::RewardOutcome::Granted:
        ads::AdAnalytics::Get().RewardWatched(name);
        tell(RewardedAdResult::Rewarded);
        return;
      case AdController::RewardOutcome::Cancelled:
        tell(RewardedAdResult::Closed);
        return;
      case AdController::RewardOutcome::Unavailable:
        tell(RewardedAdResult::Failed);
        return;
    }
  };
  facade->MyRequestFor_RewardedAdd(std::move(request));
}

// With the default title and text and a link L the result is "Lumora: You Must Try This! Awesome
// Game L"; an empty link or title drops out together with its separator.
std::string RewardAdHints::ShareMessage() const {
  std::string message = ShareText;
  if (!GameLink.empty()) message += " " + GameLink;
  return ShareTitle.empty() ? message : ShareTitle + ": " + message;
}

platform::ShareResult RewardAdHints::OnClick_ShareBtn() {
  if (!AdConstants::isInternetReachable()) {
    engine::Log::Info("[Share] No internet: nothing shared");
    return {false, {}, "the internet is not reachable"};
  }
  platform::ShareResult result = ShareSheets::Get().Share(ShareMessage());
  if (result.shared) ads::AdAnalytics::Get().Share();
  return result;
}

}  // namespace Korb::Pintara
