#pragma once
// The simulated ads SDK of the app-open ads: initialisation after ads.init_seconds (one adapter,
// the simulated network, ready), loads that take ads.app_open.load_seconds and fill or fail like the
// mediation's (AdFill), and a full-screen panel headed "SIMULATED APP-OPEN AD" whose Close comes
// after ads.app_open.show_seconds ("SimulatedAds/AppOpen/Panel/Close"). Each step is a line of
// ads.jsonl with the format "app_open". The held ad's load time is on the game's clock, so a clock
// moved forward ages it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/app_open_ads.hpp"
#include "simulated/ad_fill.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ad_panel_view.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

class SimulatedAppOpenAds final : public platform::AppOpenAds {
 public:
  using Reachable = std::function<bool()>;

  static constexpr int kNothingToShowCode = 3;

  SimulatedAppOpenAds(AdSettings settings, engine::Handle<ServiceClock> clock, AdsRecord& record,
                      engine::Handle<AdOverlay> overlay, Reachable reachable);
  ~SimulatedAppOpenAds() override;

  [[nodiscard]] std::string Name() const override { return "simulated"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::AppOpenAdListener& listener) override {
    return listeners_.Add(listener);
  }
  void Initialize(const platform::MobileAdsSetup& setup, platform::MobileAdsInitCompletion done) override;
  void Load(const std::string& adUnitId) override;
  [[nodiscard]] bool IsLoading() const override { return loading_; }
  [[nodiscard]] bool HasAd() const override { return loadedAt_.has_value(); }
  [[nodiscard]] std::optional<double> AdLoadedAtUnixSeconds() const override { return loadedAt_; }
  [[nodiscard]] bool IsShowing() const override { return showing_; }
  void Show() override;
  void DiscardAd() override;

  /// The panel's Close, once it is there.
  void Close();

 private:
  void Tick(std::uint64_t show);

  AdSettings settings_;
  ServiceTimer timer_;
  AdsRecord& record_;
  engine::Handle<AdOverlay> overlay_;
  Reachable reachable_;
  AdFill fill_;
  platform::ListenerList<platform::AppOpenAdListener> listeners_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  bool initialized_ = false;
  bool loading_ = false;
  std::uint64_t loadGeneration_ = 0;
  std::optional<double> loadedAt_;
  bool showing_ = false;
  bool closable_ = false;
  std::uint64_t showSerial_ = 0;
  double secondsLeft_ = 0.0;
  FullScreenPanel panel_;
};

}  // namespace simulated
