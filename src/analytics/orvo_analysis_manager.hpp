#pragma once
// The analytics manager. At every launch it starts the analytics service (the player's stored
// consent first), then fetches the remote configuration and writes the three settings it knows
// through Constant_s (remote_values.hpp); and it turns game moments into analytics events: level
// starts and ends per mode, the level milestones, ads shown, paid impressions (the revenue), rewards,
// hints, shares and cross-promotion clicks.
//
// One per process, on an object that survives scene loads (the start-up scene creates it from
// ManagerTemplates()); a second copy destroys itself. The game reaches it through its analytics
// seam; the ad module calls it through Instance() and skips the call when there is none:
//
//   if (auto* analytics = analytics::OrvoAnalysisManager::Instance()) analytics->AdAnalysis(AdType::INTERSTITIAL);
//
// Level events and milestones are sent whatever sendAnalytics says; everything else only while it
// is set. Once-flags and the app-open revenue not yet reported live in the preferences and survive
// restarts. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "analytics/ad_analytics_types.hpp"
#include "analytics/owned_signal.hpp"
#include "analytics/remote_values.hpp"
#include "engine/core/component.hpp"
#include "game/services/analytics_facade.hpp"
#include "platform/services/ad_types.hpp"
#include "platform/services/app_open_ads.hpp"
#include "platform/services/consent_choices.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/service_error.hpp"

namespace analytics {

class OrvoAnalysisManager final : public engine::Component, public Korb::Pintara::IGameAnalytics {
 public:
  /// An app-open impression's revenue is reported once the revenue not yet reported reaches this
  /// (in currency units); below it, it is kept under "tROAS" + the ad's type name.
  static constexpr double kRevenueThreshold = 0.01;
  static constexpr std::string_view kRevenueKeyPrefix = "tROAS";

  /// The live manager, or null.
  [[nodiscard]] static OrvoAnalysisManager* Instance();
  /// The live manager; null, with one error line, when there is none.
  [[nodiscard]] static OrvoAnalysisManager* instance();

  /// Set at creation and again when the analytics service has started.
  bool sendAnalytics = true;
  /// What the last activation of the remote configuration delivered.
  RemoteValues fetchValue;
  /// Raised once the analytics service has answered its start, available or not.
  OwnedSignal<> OnAnalyticsInitialized;
  /// Raised after every activation with what it delivered. Each manager subscribes its own key
  /// assignment while it is enabled.
  [[nodiscard]] static OwnedSignal<const RemoteValues&>& OnRemoteConfigSuccess();

  /// Whether this launch is done with the remote configuration: the fetch answered, or the
  /// analytics service is unavailable and no fetch is made.
  [[nodiscard]] bool RemoteConfigSettled() const { return remoteConfigSettled_; }

  // The start-up, in order. Start() runs the first; each step leads to the next.
  /// Applies the stored consent and asks the analytics service to start.
  void StartAnalytics();
  void StartRemoteConfig();
  /// Fetches with no cache (every launch asks the server) and activates what arrives.
  void FetchDataAsync();
  void FetchComplete(const platform::FetchInfo& info);
  /// Takes the active server values, keeps them in fetchValue and raises OnRemoteConfigSuccess.
  void FetchKeys();
  /// The key assignment the manager subscribes: AssignRemoteValues.
  static void AssignRemoteValuesToGameValues(const RemoteValues& values);

  /// What the analytics service is told at start: every purpose granted where no consent is
  /// required, else the answers the consent service keeps (all denied until the player answered).
  [[nodiscard]] static platform::ConsentChoices StoredConsent();

  // Events (orvo_analysis_events.cpp).
  void LevelStatus_New(Korb::Pintara::LevelState levelState, int levelNumber, std::string_view modeName) override;
  void AdditionalCustomEvents_ForLevels(int levelNumber) override;
  void HintUsed(int levelNumber, std::string_view modeName) override;
  void Share() override;
  void AdAnalysis(AdType adType);
  void AdAnalysis(BannerAdTypes adType);
  /// By the type's name, as the ad module names its ads ("INTERSTITIAL", "ADAPTIVE", "AudioAd"); a
  /// name that is no type is one warning.
  void AdAnalysis(std::string_view adTypeName);
  void RewardWatched(std::string_view rewardType);
  void CrossPromotion(std::string_view gameName);

  // Paid impressions (orvo_ad_revenue.cpp).
  /// A paid impression of the mediation service: reported to analytics and attribution when it
  /// carries a revenue.
  void PaidAdAnalytics(const platform::PaidImpression& impression);
  /// A paid app-open impression, `adString` its type name ("OPEN_AD"): added to the revenue not yet
  /// reported, which is reported once it reaches kRevenueThreshold.
  void PaidAdAnalytics(std::string_view adString, const platform::AppOpenPaidEvent& paid);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnAnalyticsAnswered(const std::optional<platform::ServiceError>& error);
  void LogModeWithoutEvent(std::string_view modeName);

  Korb::Pintara::GameAnalyticsRegistration gameAnalytics_;
  bool registered_ = false;
  bool remoteConfigSettled_ = false;
  std::string lastModeWithoutEvent_;
};

}  // namespace analytics
