#pragma once
// What the ads report to analytics: an ad shown, by its type's name ("INTERSTITIAL", "REWARDED",
// "ADAPTIVE", ...), the revenue of paid impressions, a rewarded video watched for a reward, and a
// share of the game. By default each report goes to the run's analytics manager and is skipped
// when there is none (the ads work all the same); a test may provide its own.

#include <string>
#include <string_view>

#include "core/services/service_locator.hpp"
#include "platform/services/ad_types.hpp"
#include "platform/services/app_open_ads.hpp"

namespace ads {

class IAdAnalytics {
 public:
  virtual ~IAdAnalytics() = default;
  /// An ad of `adType` is about to show (the name of AdController::AdType or of a banner type).
  virtual void AdAnalysis(std::string_view adType) = 0;
  /// A paid impression of the mediation service.
  virtual void PaidAdAnalytics(const platform::PaidImpression& impression) = 0;
  /// A paid app-open impression, for the ad type `adType` ("OPEN_AD").
  virtual void PaidAppOpenAnalytics(std::string_view adType, const platform::AppOpenPaidEvent& paid) = 0;
  /// A rewarded video paid out the reward `rewardName` ("main_Hints", "TimeReward", "ShapeUnlock").
  virtual void RewardWatched(const std::string& rewardName) = 0;
  virtual void Share() = 0;
};

/// The reports handed to analytics::OrvoAnalysisManager, when the run has one.
class ManagerAdAnalytics final : public IAdAnalytics {
 public:
  void AdAnalysis(std::string_view adType) override;
  /// The one report that says so (an error line) when there is no analytics manager.
  void PaidAdAnalytics(const platform::PaidImpression& impression) override;
  void PaidAppOpenAnalytics(std::string_view adType, const platform::AppOpenPaidEvent& paid) override;
  void RewardWatched(const std::string& rewardName) override;
  void Share() override;
};

using AdAnalytics = Korb::ServiceLocator<IAdAnalytics, ManagerAdAnalytics>;
using AdAnalyticsRegistration = Korb::ServiceRegistration<IAdAnalytics, ManagerAdAnalytics>;

}  // namespace ads
