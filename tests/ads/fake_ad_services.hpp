/*
 * Replaces the ad, consent and analytics services with objects that note the game's calls in
 * public fields, which tests read and set directly. The game calls in through the platform
 * interfaces. The three ad fakes never answer by themselves: a test calls methods such as Loaded
 * or Closed, which change the state first and then notify the listeners, so a listener that asks
 * back sees the new state. Consent and analytics instead run their completions inside the call.
 */
#pragma once
// Ad services a test plays the part of: they record what the game asked, and the test reports back
// what the SDK would (loaded, opened, rewarded, closed ...), each when it chooses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_mediation.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/app_open_ads.hpp"
#include "platform/services/audio_ads.hpp"
#include "platform/services/consent.hpp"

namespace ads_test {

using platform::AdFormat;

// Keeps just enough state to answer the game's questions about banners, interstitials and rewarded
// ads. It does not check the order of events, so a test can report an ad as closed that was never
// opened.
class FakeAdMediation final : public platform::AdMediation {
 public:
  [[nodiscard]] std::string Name() const override { return "fake"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::AdMediationListener& listener) override {
    return listeners.Add(listener);
  }
  void Initialize(const platform::AdMediationSetup& given) override {
    // Being asked to initialise does not make it initialised; that waits for the test to call
    // Initialized, which leaves room to test what happens in between.
    ++initializeCalls;
    setup = given;
  }
  [[nodiscard]] bool IsInitialized() const override { return initialized; }
  void SetConsent(const platform::AdConsent& given) override { consents.push_back(given); }
  void SetAppPaused(bool paused) override { pauses.push_back(paused); }
  void LoadBanner(const platform::BannerOptions& /*options*/) override { ++bannerLoads; }
  // Without a loaded banner this shows nothing and reports no failure.
  void ShowBanner() override { bannerShown = bannerLoaded; }
  void HideBanner() override { bannerShown = false; }
  void DestroyBanner() override {
    ++bannerDestroys;
    // Unlike hiding, this also forgets the loaded banner, so ShowBanner has no effect until the
    // next one is reported as loaded.
    bannerLoaded = bannerShown = false;
  }
  // The height on screen now, 0 while hidden; the method below gives the room a banner would take
  // whether or not one is shown.
  [[nodiscard]] int BannerHeightPixels() const override { return bannerShown ? bannerRoom : 0; }
  [[nodiscard]] int BannerHeightPixelsFor(const platform::BannerOptions& /*options*/, int /*width*/) const override {
    return bannerRoom;
  }
  void LoadInterstitial() override { ++interstitialLoads; }
  [[nodiscard]] bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial(std::string_view placement) override {
    // The placement is noted even when no ad was ready. Showing uses the ad up, so the next one
    // needs another Loaded; opening and closing are left to the test.
    interstitialShows.emplace_back(placement);
    interstitialReady = false;
  }
  void LoadRewarded() override { ++rewardedLoads; }
  [[nodiscard]] bool IsRewardedAvailable() const override { return rewardedAvailable; }
  void ShowRewarded(std::string_view placement) override {
    rewardedShows.emplace_back(placement);
    // No reward follows from showing: the test has to call Rewarded, and may do so before or after
    // Closed.
    rewardedAvailable = false;
  }

  // The SDK's side.
  void Initialized() {
    initialized = true;
    listeners.Notify([](platform::AdMediationListener& l) { l.OnInitialized(); });
  }
  void Loaded(AdFormat format) {
    if (format == AdFormat::Interstitial) interstitialReady = true;
    if (format == AdFormat::Rewarded) rewardedAvailable = true;
    // A banner appears as soon as it has loaded, without ShowBanner, while the other two formats
    // only become ready and wait to be shown.
    if (format == AdFormat::Banner) bannerLoaded = bannerShown = true;
    listeners.Notify([format](platform::AdMediationListener& l) { l.OnAdLoaded(format); });
  }
  // The flags stay as they are, so a banner that is already showing survives a failed load.
  void LoadFailed(AdFormat format, int code = 1001) {
    const platform::ServiceError error{code, "no fill"};
    listeners.Notify([&](platform::AdMediationListener& l) { l.OnAdLoadFailed(format, error); });
  }
  void Opened(AdFormat format, const std::string& placement) {
    listeners.Notify([&](platform::AdMediationListener& l) { l.OnAdOpened(format, placement); });
  }
  void Closed(AdFormat format, const std::string& placement) {
    listeners.Notify([&](platform::AdMediationListener& l) { l.OnAdClosed(format, placement); });
  }
  void Rewarded(const std::string& placement) {
    listeners.Notify([&](platform::AdMediationListener& l) { l.OnAdRewarded(placement); });
  }
  // Does not make the ad ready again: if the show call used it up, it stays used up.
  void ShowFailed(AdFormat format, const std::string& placement) {
    const platform::ServiceError error{509, "nothing to show"};
    listeners.Notify([&](platform::AdMediationListener& l) { l.OnAdShowFailed(format, placement, error); });
  }

  platform::ListenerList<platform::AdMediationListener> listeners;
  int initializeCalls = 0;
  platform::AdMediationSetup setup;
  bool initialized = false;
  std::vector<platform::AdConsent> consents;
  std::vector<bool> pauses;
  int bannerLoads = 0;
  int bannerDestroys = 0;
  bool bannerLoaded = false;
  bool bannerShown = false;
  // Any height above 0 would do; tests compare with this field and not with the number.
  int bannerRoom = 160;
  int interstitialLoads = 0;
  bool interstitialReady = false;
  std::vector<std::string> interstitialShows;
  int rewardedLoads = 0;
  bool rewardedAvailable = false;
  std::vector<std::string> rewardedShows;
};

// Counts requests and lets the test play the rest. The answer to a request and the start of
// playback are separate steps, so a test can look at the game between them.
class FakeAudioAds final : public platform::AudioAds {
 public:
  [[nodiscard]] std::string Name() const override { return "fake"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::AudioAdListener& listener) override {
    return listeners.Add(listener);
  }
  void Request() override { ++requests; }
  void Play() override { ++plays; }
  // Counted as a request only; `plays` stays as it was, and nothing plays until the test calls
  // Started.
  void RequestAndPlay() override { ++requests; }
  void Skip() override { ++skips; }
  // Stays false even after a request has finished with an ad, so the game learns of one only
  // through the listener.
  [[nodiscard]] bool HasAdReady() const override { return false; }
  [[nodiscard]] bool IsPlaying() const override { return playing; }

  void RequestCompleted(platform::AudioAdRequestResult result) {
    listeners.Notify([result](platform::AudioAdListener& l) {
      // The same ad details go with every result, failures included, so only the result tells the
      // listener whether there is an ad.
      l.OnAudioAdRequestCompleted(result, {"ad", 4.0, true});
    });
  }
  void Started() {
    playing = true;
    listeners.Notify([](platform::AudioAdListener& l) { l.OnAudioAdPlaybackStarted({"ad", 4.0, true}); });
  }
  void Completed(platform::AudioAdPlaybackResult result) {
    // Cleared before the listeners hear of it, so one that asks IsPlaying while handling the end
    // gets false.
    playing = false;
    listeners.Notify([result](platform::AudioAdListener& l) { l.OnAudioAdPlaybackCompleted(result); });
  }

  platform::ListenerList<platform::AudioAdListener> listeners;
  int requests = 0;
  int plays = 0;
  int skips = 0;
  bool playing = false;
};

// Holds at most one ad, as a flag. Loading and showing are only noted; the flag changes when the
// test reports an ad loaded or closed, or the game discards it.
class FakeAppOpenAds final : public platform::AppOpenAds {
 public:
  [[nodiscard]] std::string Name() const override { return "fake"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::AppOpenAdListener& listener) override {
    return listeners.Add(listener);
  }
  void Initialize(const platform::MobileAdsSetup& /*setup*/, platform::MobileAdsInitCompletion done) override {
    // Kept and not called, so the SDK's start stays pending until a test runs the completion. A
    // second call replaces the first one's.
    pendingInit = std::move(done);
  }
  void Load(const std::string& adUnitId) override { loads.push_back(adUnitId); }
  // False even between Load and its answer, so the game gets no help from here in telling that a
  // load is under way.
  [[nodiscard]] bool IsLoading() const override { return false; }
  [[nodiscard]] bool HasAd() const override { return held; }
  // No load time is given, so an ad's age has to come from the game's own clock, which the tests
  // can move.
  [[nodiscard]] std::optional<double> AdLoadedAtUnixSeconds() const override { return std::nullopt; }
  [[nodiscard]] bool IsShowing() const override { return false; }
  // The ad stays held while it shows; Closed is what takes it away.
  void Show() override { ++shows; }
  void DiscardAd() override {
    held = false;
    ++discards;
  }

  void Loaded() {
    held = true;
    listeners.Notify([](platform::AppOpenAdListener& l) { l.OnAppOpenAdLoaded(); });
  }
  void LoadFailed() {
    const platform::ServiceError error{3, "no fill"};
    listeners.Notify([&](platform::AppOpenAdListener& l) { l.OnAppOpenAdLoadFailed(error); });
  }
  void Closed() {
    held = false;
    listeners.Notify([](platform::AppOpenAdListener& l) { l.OnAppOpenAdClosed(); });
  }

  platform::ListenerList<platform::AppOpenAdListener> listeners;
  platform::MobileAdsInitCompletion pendingInit;
  std::vector<std::string> loads;
  bool held = false;
  int shows = 0;
  int discards = 0;
};

// Answers at once, in the same call, with the errors a test has set, or with success when they are
// empty. Its status and choices are set by the test beforehand and change only when a form is
// shown without an error.
class FakeConsent final : public platform::ConsentService {
 public:
  [[nodiscard]] std::string Name() const override { return "fake"; }
  void RequestInfoUpdate(const platform::ConsentRequest& /*request*/, platform::ServiceCompletion done) override {
    ++updates;
    // The status is not touched here, so the game reads whatever the test has put there, also
    // after a failed update.
    if (done) done(updateError);
  }
  [[nodiscard]] platform::ConsentStatus Status() const override { return status; }
  [[nodiscard]] bool IsFormAvailable() const override { return formAvailable; }
  void LoadForm(platform::ServiceCompletion done) override {
    ++formLoads;
    if (done) done(loadError);
  }
  void ShowForm(platform::ServiceCompletion dismissed) override {
    ++formShows;
    // The answer is in place before the dismissal is reported, so a callback that reads the status
    // or the choices gets the new ones. After an error both keep their old values, though the show
    // has been counted.
    if (!showError) {
      status = platform::ConsentStatus::Obtained;
      choices = answer;
    }
    if (dismissed) dismissed(showError);
  }
  [[nodiscard]] platform::ConsentChoices Choices() const override { return choices; }
  void Reset() override {}

  platform::ConsentStatus status = platform::ConsentStatus::Unknown;
  platform::ConsentChoices choices;
  platform::ConsentChoices answer;  // what the player answers on the form
  bool formAvailable = true;
  std::optional<platform::ServiceError> updateError;
  std::optional<platform::ServiceError> loadError;
  std::optional<platform::ServiceError> showError;
  int updates = 0;
  int formLoads = 0;
  int formShows = 0;
};

/// Records the consent analytics was told; nothing else.
class RecordingAnalytics final : public platform::Analytics {
 public:
  [[nodiscard]] std::string Name() const override { return "recording"; }
  void Initialize(platform::ServiceCompletion done) override {
    // An empty error means success, reported before the call returns.
    if (done) done(std::nullopt);
  }
  void LogEvent(const std::string& /*name*/, const platform::AnalyticsParameters& /*parameters*/) override {}
  void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}
  void ReportAdRevenue(const platform::AdRevenue& /*revenue*/) override {}
  void LogAttributionEvent(const std::string& /*name*/, const platform::StringPairs& /*values*/) override {}
  void LogProgression(platform::ProgressionStatus /*status*/, const std::string& /*environment*/,
                      const std::string& /*stage*/) override {}
  // Appended on each call, repeats included, so a test that expects a size of 1 also finds a
  // consent that was sent twice.
  void SetConsent(const platform::ConsentChoices& choices) override { consents.push_back(choices); }
  void SetCollectionEnabled(bool /*enabled*/) override {}
  void SetCrashReportsEnabled(bool /*enabled*/) override {}

  std::vector<platform::ConsentChoices> consents;
};

}  // namespace ads_test
