/*
 * Plays out the life of one app-open ad: a load that fills or fails, a full-screen show with a
 * count-down, and a close. Whether an ad is held is just whether loadedAt_ has a value, so a
 * filled Load sets it, Show needs it and Close or DiscardAd clears it. Results reach the listeners
 * through timer_, except the close, which is reported inside Close itself. showSerial_ changes
 * when a show starts and when it ends, which makes callbacks left from an earlier show do nothing.
 */
#include "simulated/simulated_app_open_ads.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/clock/clock.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"

namespace simulated {
namespace {

double UnixSecondsNow() {
  return static_cast<double>(engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 1e7;
}

}  // namespace

// fill_ reads the member settings_, since the parameter has been moved from by then; settings_
// must stay declared ahead of it.
SimulatedAppOpenAds::SimulatedAppOpenAds(AdSettings settings, engine::Handle<ServiceClock> clock, AdsRecord& record,
                                         engine::Handle<AdOverlay> overlay, Reachable reachable)
    : settings_(std::move(settings)),
      timer_(clock),
      record_(record),
      overlay_(overlay),
      reachable_(std::move(reachable)),
      // Its own draws: the same seed must not make it fill exactly when the mediation does.
      fill_(settings_.seed ? std::optional<std::uint32_t>(*settings_.seed + 1u) : std::nullopt) {}

SimulatedAppOpenAds::~SimulatedAppOpenAds() {
  *alive_ = false;
  // Pending callbacks hold this, so they must not outlive the object. The Close button's listener
  // tests a weak pointer instead, which expires when alive_ is destroyed.
  timer_.CancelAll();
}

void SimulatedAppOpenAds::Initialize(const platform::MobileAdsSetup& setup, platform::MobileAdsInitCompletion done) {
  record_.Write("app_open", "initialize", Json{{"test_devices", setup.testDeviceIds.size()}});
  timer_.After(settings_.initSeconds, [this, done = std::move(done)] {
    initialized_ = true;
    record_.Write("app_open", "initialized");
    if (done) done(std::vector<platform::AdapterStatus>{{"simulated network", true, "Ready"}});
  });
}

// A call during a running load is dropped without a callback. A failed load leaves loadedAt_ as it
// was, so an ad already held remains available. loading_ is cleared before the listeners run, so
// they may call Load again from the callback.
void SimulatedAppOpenAds::Load(const std::string& adUnitId) {
  if (loading_) return;
  loading_ = true;
  const std::uint64_t generation = ++loadGeneration_;
  record_.Write("app_open", "load", Json{{"unit", adUnitId}});
  timer_.After(settings_.appOpen.loadSeconds, [this, generation] {
    if (generation != loadGeneration_) return;
    loading_ = false;
    const std::optional<platform::ServiceError> error = fill_.Draw(settings_.appOpen, !reachable_ || reachable_());
    if (error) {
      record_.Write("app_open", "load_failed", Json{{"code", error->code}, {"message", error->message}});
      listeners_.Notify([&](platform::AppOpenAdListener& l) { l.OnAppOpenAdLoadFailed(*error); });
      return;
    }
    loadedAt_ = UnixSecondsNow();  // a new ad replaces one held
    record_.Write("app_open", "loaded");
    listeners_.Notify([](platform::AppOpenAdListener& l) { l.OnAppOpenAdLoaded(); });
  });
}

void SimulatedAppOpenAds::DiscardAd() {
  if (loadedAt_) record_.Write("app_open", "discarded");
  loadedAt_.reset();
}

// The held ad stays in loadedAt_ during the show, and a second Show meanwhile gets the same
// failure as having none.
void SimulatedAppOpenAds::Show() {
  record_.Write("app_open", "show");
  if (!loadedAt_ || showing_) {
    timer_.After(0.0, [this] {
      const platform::ServiceError error{kNothingToShowCode, "no app-open ad is loaded"};
      record_.Write("app_open", "show_failed", Json{{"code", error.code}});
      listeners_.Notify([&](platform::AppOpenAdListener& l) { l.OnAppOpenAdShowFailed(error); });
    });
    return;
  }
  showing_ = true;
  closable_ = false;
  secondsLeft_ = settings_.appOpen.showSeconds;
  const std::uint64_t show = ++showSerial_;
  if (!panel_.root && overlay_) {
    std::weak_ptr<bool> alive = alive_;
    overlay_->NewPanel("AppOpen", [this] {
      return MakeFullScreenPanel("AppOpen", "SIMULATED APP-OPEN AD", "Welcome back",
                                 "An ad shown while the game opens.", {{"Close", "Continue to the game", true}},
                                 panel_);
    });
    if (engine::SceneObject* close = panel_.Button(0)) {
      close->GetComponent<engine::ui::Button>()->onClick.AddListener(overlay_->Id(), [this, alive] {
        if (!alive.expired()) Close();
      });
    }
  }
  panel_.ShowButton(0, false);
  panel_.Show(true);
  Tick(show);
  timer_.After(0.0, [this, show] {
    if (show != showSerial_) return;
    record_.Write("app_open", "opened");
    listeners_.Notify([](platform::AppOpenAdListener& l) { l.OnAppOpenAdOpened(); });
    platform::AppOpenPaidEvent paid;
    paid.valueMicros = static_cast<std::int64_t>(std::llround(fill_.Between(2000.0, 9000.0)));
    paid.currencyCode = "USD";
    paid.precision = platform::RevenuePrecision::Estimated;
    paid.network = "simulated network";
    paid.adSourceInstance = "simulated app-open";
    record_.Write("app_open", "paid", Json{{"value_micros", paid.valueMicros}});
    listeners_.Notify([&](platform::AppOpenAdListener& l) { l.OnAppOpenAdPaid(paid); });
  });
}

// The first step uses up the fraction, so later ones fall on whole seconds: 2.5 shows 3 for 0.5 s,
// then 2 and 1 for a second each. The 1e-6 keeps a rounding remainder from showing a second too
// many: 2.0000001 still reads 2.
void SimulatedAppOpenAds::Tick(std::uint64_t show) {
  if (show != showSerial_ || !showing_) return;
  if (secondsLeft_ > 1e-6) {
    const int seconds = static_cast<int>(std::ceil(secondsLeft_ - 1e-6));
    panel_.SetCountdown(fmt::format("Continue in {}", seconds));
    const double step = secondsLeft_ - static_cast<double>(seconds - 1);
    secondsLeft_ -= step;
    timer_.After(step, [this, show] { Tick(show); });
    return;
  }
  closable_ = true;
  panel_.SetCountdown("");
  panel_.ShowButton(0, true);
}

void SimulatedAppOpenAds::Close() {
  if (!showing_ || !closable_) return;
  // State is settled before the listeners are told, so one that calls Load or Show from the
  // callback finds no show in progress.
  showing_ = false;
  closable_ = false;
  ++showSerial_;
  loadedAt_.reset();  // an ad shows once
  panel_.Show(false);
  record_.Write("app_open", "closed");
  listeners_.Notify([](platform::AppOpenAdListener& l) { l.OnAppOpenAdClosed(); });
}

}  // namespace simulated
