/*
 * Plays the part of an ad mediation service: loads, shows, rewards and payments are acted out with
 * delayed calls on a timer, drawn panels and notices to listeners, and steps are written to a
 * record as they happen. A load runs from StartLoad to FinishLoad, where a draw decides whether an
 * ad was found. A full-screen show then uses up the loaded ad, counts down in TickFullScreen and
 * ends in one of the Close methods. Two counters keep late callbacks from acting on newer state:
 * one per format for loads, one for shows. Initialize must have completed before a load can
 * succeed.
 */
#include "simulated/simulated_ad_mediation.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/theme/theme_builders.hpp"

namespace simulated {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using platform::AdFormat;

constexpr double kPhoneWidthDp = 411.0;
constexpr const char* kNetwork = "simulated network";

const char* FormatName(AdFormat format) { return platform::AdFormatName(format); }

std::string PersonalisedNote(const platform::AdConsent& consent) {
  return consent.consentGiven ? "Personalised for you: you allowed the use of your data."
                              : "Not personalised: you did not consent to the use of your data.";
}

}  // namespace

// The fill draws are seeded from settings_, not from the parameter, which has been moved from by
// then. Members initialise in the order the class declares them, so settings_ has to be declared
// before fill_.
SimulatedAdMediation::SimulatedAdMediation(AdSettings settings, engine::Handle<ServiceClock> clock, AdsRecord& record,
                                           engine::Handle<AdOverlay> overlay, Reachable reachable)
    : settings_(std::move(settings)),
      timer_(clock),
      record_(record),
      overlay_(overlay),
      reachable_(std::move(reachable)),
      fill_(settings_.seed) {}

SimulatedAdMediation::~SimulatedAdMediation() {
  *alive_ = false;
  // Pending callbacks hold a bare pointer to this object, so they are dropped before any member is
  // destroyed.
  timer_.CancelAll();
}

void SimulatedAdMediation::Later(double seconds, std::function<void()> call) { timer_.After(seconds, std::move(call)); }

void SimulatedAdMediation::Notify(const std::function<void(platform::AdMediationListener&)>& call) {
  listeners_.Notify(call);
}

// Rewarded leaves the switch by break and shares the final return, so every path returns a
// reference. SettingsOf has the same shape, and a new format needs a case in both.
SimulatedAdMediation::Format& SimulatedAdMediation::StateOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return banner_;
    case AdFormat::Interstitial:
      return interstitial_;
    case AdFormat::Rewarded:
      break;
  }
  return rewarded_;
}

AdFormatSettings& SimulatedAdMediation::SettingsOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return settings_.banner;
    case AdFormat::Interstitial:
      return settings_.interstitial;
    case AdFormat::Rewarded:
      break;
  }
  return settings_.rewarded;
}

void SimulatedAdMediation::Initialize(const platform::AdMediationSetup& setup) {
  // Two flags are needed because initialising takes time: initializing_ covers the wait and
  // initialized_ the time after it.
  if (initializing_ || initialized_) {
    engine::Log::Warning("[SimulatedAds] The ad mediation was initialised twice; the second call is ignored");
    return;
  }
  initializing_ = true;
  consent_ = setup.consent;
  // The record says only whether an app key was given, not what it is.
  record_.Write("mediation", "initialize",
                Json{{"app_key", setup.appKey.empty() ? "missing" : "set"},
                     {"consent_given", consent_.consentGiven},
                     {"do_not_sell", consent_.doNotSell},
                     {"child_directed", consent_.childDirected}});
  if (setup.appKey.empty()) engine::Log::Warning("[SimulatedAds] The ad mediation was started without an app key");
  // The flags change before the listeners hear of it, so a listener that reacts by loading meets
  // an initialised service. Only the rewarded video is loaded unasked; the other formats wait for
  // the game. If a rewarded load is still under way, this one supersedes it through the generation
  // counter.
  Later(settings_.initSeconds, [this] {
    initializing_ = false;
    initialized_ = true;
    record_.Write("mediation", "initialized");
    Notify([](platform::AdMediationListener& l) { l.OnInitialized(); });
    StartLoad(AdFormat::Rewarded, "auto");
  });
}

// The new consent reaches the notes of ads shown from now on. A full-screen ad already open keeps
// its note, and the banner's changes the next time the strip is shown.
void SimulatedAdMediation::SetConsent(const platform::AdConsent& consent) {
  consent_ = consent;
  record_.Write("mediation", "consent",
                Json{{"consent_given", consent.consentGiven}, {"do_not_sell", consent.doNotSell}});
}

void SimulatedAdMediation::StartLoad(AdFormat format, std::string_view source) {
  Format& state = StateOf(format);
  state.loading = true;
  // The callback carries the number of its own load. If a second load starts before the first
  // ends, say 4 and then 5, the callback holding 4 finds 5 in the state and does nothing, so only
  // the newest load reports a result.
  const std::uint64_t generation = ++state.generation;
  record_.Write(FormatName(format), "load", Json{{"source", std::string(source)}});
  Later(SettingsOf(format).loadSeconds, [this, format, generation] { FinishLoad(format, generation); });
}

void SimulatedAdMediation::FinishLoad(AdFormat format, std::uint64_t generation) {
  Format& state = StateOf(format);
  if (generation != state.generation) return;  // a newer load or a destroy took its place
  state.loading = false;
  std::optional<platform::ServiceError> error;
  // Tested when the load ends, not when it starts: a load begun during initialisation can still
  // succeed if that completes first.
  if (!initialized_) {
    error = platform::ServiceError{kNotInitializedCode, "the ad mediation is not initialised"};
  } else {
    // Without a reachability function the internet counts as reachable.
    error = fill_.Draw(SettingsOf(format), !reachable_ || reachable_());
  }
  if (error) {
    record_.Write(FormatName(format), "load_failed", Json{{"code", error->code}, {"message", error->message}});
    Notify([format, &error](platform::AdMediationListener& l) { l.OnAdLoadFailed(format, *error); });
    // Only rewarded videos retry by themselves. Failures in a row wait 2, 4, then 8 seconds,
    // doubling until kLongestRetrySeconds caps the wait; a successful load sets the count back to
    // zero.
    if (format == AdFormat::Rewarded) {
      // The SDK keeps trying by itself, more slowly each time.
      const double wait = std::min(kLongestRetrySeconds, std::pow(2.0, ++state.autoRetries));
      // The state is looked at again after the wait, because the game may have started or finished
      // a load of its own meanwhile.
      Later(wait, [this] {
        if (!rewarded_.loaded && !rewarded_.loading) StartLoad(AdFormat::Rewarded, "auto");
      });
    }
    return;
  }
  state.loaded = true;
  state.autoRetries = 0;
  record_.Write(FormatName(format), "loaded");
  if (format == AdFormat::Banner) {
    // A banner shows as soon as it has loaded.
    ShowBannerStrip(true);
    // The payment is announced in a later frame, so listeners still hear OnAdLoaded first.
    PayFor(AdFormat::Banner, "banner");
  }
  Notify([format](platform::AdMediationListener& l) { l.OnAdLoaded(format); });
}

// Makes up a revenue between a format's low price and three times that, rounded to six decimals: a
// banner earns from 0.0004 to 0.0012, an interstitial from 0.004 to 0.012. The impression is
// captured by value, since the listeners are told after this method has returned.
void SimulatedAdMediation::PayFor(AdFormat format, const std::string& placement) {
  platform::PaidImpression paid;
  paid.adUnit = format == AdFormat::Rewarded ? "rewarded_video" : FormatName(format);
  paid.format = placement;
  paid.network = kNetwork;
  const double low = format == AdFormat::Banner ? 0.0004 : format == AdFormat::Interstitial ? 0.004 : 0.008;
  paid.revenue = std::round(fill_.Between(low, low * 3.0) * 1e6) / 1e6;
  paid.precision = platform::RevenuePrecision::Estimated;
  record_.Write(FormatName(format), "paid", Json{{"revenue", *paid.revenue}, {"placement", placement}});
  Later(0.0, [this, paid] { Notify([&paid](platform::AdMediationListener& l) { l.OnPaidImpression(paid); }); });
}

// Banners -------------------------------------------------------------------------------------------

int SimulatedAdMediation::BannerHeightFor(int width, bool adaptive) {
  // Treats the screen as a phone kPhoneWidthDp wide, whatever its pixel width. At 1080 pixels the
  // density is about 2.628; an adaptive banner is 0.15 * 411 = 61.65, rounded to 62 dp, which
  // gives 163 pixels, and a standard one is 50 dp or 131 pixels. A width of zero or less counts as
  // 1.
  const double density = std::max(1, width) / kPhoneWidthDp;
  const double heightDp = adaptive ? std::clamp(std::round(0.15 * kPhoneWidthDp), 50.0, 90.0) : 50.0;
  return static_cast<int>(std::lround(heightDp * density));
}

void SimulatedAdMediation::LoadBanner(const platform::BannerOptions& options) {
  bannerOptions_ = options;
  // A new load replaces the banner there was, once it has loaded.
  StartLoad(AdFormat::Banner, options.adaptive ? "adaptive" : "standard");
}

void SimulatedAdMediation::ShowBanner() {
  if (!banner_.loaded) return;
  record_.Write("banner", "show");
  ShowBannerStrip(true);
}

void SimulatedAdMediation::HideBanner() {
  if (!bannerShown_) return;
  record_.Write("banner", "hidden");
  ShowBannerStrip(false);
}

// Raising the generation makes a load still under way stale, so its banner cannot appear after the
// destroy. The record gets an entry only if there was a banner or a load to drop.
void SimulatedAdMediation::DestroyBanner() {
  const bool had = banner_.loaded || banner_.loading;
  banner_.loaded = false;
  banner_.loading = false;
  ++banner_.generation;
  ShowBannerStrip(false);
  if (had) record_.Write("banner", "destroyed");
}

int SimulatedAdMediation::BannerHeightPixels() const {
  // A hidden banner takes up no height, even while it stays loaded.
  if (!bannerShown_) return 0;
  const engine::Engine* engine = engine::Engine::Current();
  const int width = engine != nullptr ? engine->ScreenSize().width : 1080;
  return BannerHeightFor(width, bannerOptions_.adaptive);
}

void SimulatedAdMediation::ShowBannerStrip(bool shown) {
  // Set before anything else, because BannerHeightPixels below returns 0 until it is true. It also
  // keeps the state right when there is no overlay to draw on.
  bannerShown_ = shown;
  AdOverlay* overlay = overlay_.Get();
  if (overlay == nullptr) return;
  if (!shown && !bannerStrip_) return;
  // The strip is built at the first show and reused afterwards; hiding one that was never built
  // has already returned above.
  if (!bannerStrip_)
    bannerStrip_ = &overlay->NewPanel("Banner", [] {
      auto object = ui::MakeImage("Banner", Theme::Palette::kSurfaceHigh);
      engine::SceneObject* line = object->AddChild(ui::MakeImage("Edge", Theme::Palette::kGold));
      ui::RectOf(*line).SetAnchors({0, 1}, {1, 1});
      ui::RectOf(*line).SetPivot({0.5f, 1});
      ui::RectOf(*line).SetSizeDelta({0, 4});
      engine::SceneObject* badge = object->AddChild(
          Theme::MakeText("Badge", "SIMULATED BANNER", Theme::TextStyle::Small, Theme::Palette::kGold));
      ui::Pin(ui::RectOf(*badge), {0.5f, 1.0f}, {900, 44}, {0, -12});
      engine::SceneObject* note =
          object->AddChild(Theme::MakeText("Note", "", Theme::TextStyle::Small, Theme::Palette::kTextSecondary));
      ui::Pin(ui::RectOf(*note), {0.5f, 0.0f}, {1000, 44}, {0, 12});
      // Starts inactive, so it is not seen before its size, place and note are set; the last line
      // of this method switches it on.
      object->SetActive(false);
      return object;
    });
  engine::SceneObject& strip = *bannerStrip_;
  if (shown) {
    // At the foot of the game's column, above the home bar, as tall as the banner is.
    const float unit = overlay->UnitsPerPixel();
    // Pixels become overlay units here: at 0.5 units per pixel, a banner of 163 pixels is 81.5
    // units tall.
    const float height = static_cast<float>(BannerHeightPixels()) * unit;
    const float bottom = static_cast<float>(std::max(0, AdOverlay::SafeArea().bottom)) * unit;
    ui::LayoutRect& rect = ui::RectOf(strip);
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, bottom});
    if (engine::SceneObject* note = strip.Find("Note")) {
      if (auto* label = note->GetComponent<ui::Label>()) {
        label->SetText(consent_.consentGiven ? "An ad would be here (personalised)"
                                             : "An ad would be here (not personalised: no consent)");
      }
    }
  }
  strip.SetActive(shown);
}

// Full-screen ads -------------------------------------------------------------------------------------

void SimulatedAdMediation::LoadInterstitial() {
  // A second request while an ad is loaded or on its way is dropped without a notice. LoadBanner
  // has no such guard, as a new banner load is meant to replace the old one.
  if (interstitial_.loaded || interstitial_.loading) return;
  StartLoad(AdFormat::Interstitial, "game");
}

void SimulatedAdMediation::LoadRewarded() {
  if (rewarded_.loaded || rewarded_.loading) return;
  StartLoad(AdFormat::Rewarded, "game");
}

FullScreenPanel& SimulatedAdMediation::InterstitialPanel() {
  if (!interstitialPanel_.root && overlay_) {
    // The click handler holds a bare pointer to this object, so it also carries a weak pointer to
    // alive_ and does nothing once that has gone.
    std::weak_ptr<bool> alive = alive_;
    overlay_->NewPanel("Interstitial", [this] {
      return MakeFullScreenPanel("Interstitial", "SIMULATED INTERSTITIAL", "Interstitial ad", "",
                                 {{"Close", "Close", true}}, interstitialPanel_);
    });
    if (engine::SceneObject* close = interstitialPanel_.Button(0)) {
      close->GetComponent<ui::Button>()->onClick.AddListener(overlay_->Id(), [this, alive] {
        if (!alive.expired()) CloseInterstitial();
      });
    }
  }
  return interstitialPanel_;
}

FullScreenPanel& SimulatedAdMediation::RewardedPanel() {
  // Built once, at the first show, with the button indices the other methods rely on: 0 is Close
  // and 1 is Skip.
  if (!rewardedPanel_.root && overlay_) {
    std::weak_ptr<bool> alive = alive_;
    overlay_->NewPanel("Rewarded", [this] {
      return MakeFullScreenPanel("Rewarded", "SIMULATED REWARDED VIDEO", "Rewarded video", "",
                                 {{"Close", "Close", true}, {"Skip", "Skip (no reward)", false}}, rewardedPanel_);
    });
    for (std::size_t i = 0; i < 2; ++i) {
      if (engine::SceneObject* button = rewardedPanel_.Button(i)) {
        button->GetComponent<ui::Button>()->onClick.AddListener(overlay_->Id(), [this, alive] {
          // Both buttons end the same way; watched_, not the button pressed, tells whether a
          // reward is due.
          if (!alive.expired()) CloseRewarded();
        });
      }
    }
  }
  return rewardedPanel_;
}

void SimulatedAdMediation::ShowInterstitial(std::string_view placement) {
  const std::string where(placement);
  record_.Write("interstitial", "show", Json{{"placement", where}});
  std::optional<platform::ServiceError> refused;
  if (showing_ != Showing::None) {
    refused = platform::ServiceError{kAnotherAdShowsCode, "another full-screen ad is showing"};
  } else if (!interstitial_.loaded) {
    refused = platform::ServiceError{kNothingToShowCode, "no interstitial is loaded"};
  }
  if (refused) {
    // Refusals are reported in a later frame, so a listener is not called from inside the game's
    // own call to show the ad.
    Later(0.0, [this, where, refused] {
      record_.Write("interstitial", "show_failed", Json{{"placement", where}, {"code", refused->code}});
      Notify([&](platform::AdMediationListener& l) { l.OnAdShowFailed(AdFormat::Interstitial, where, *refused); });
    });
    return;
  }
  // One load pays for one show. Nothing reloads an interstitial after it closes, so the game must
  // ask for the next one.
  interstitial_.loaded = false;
  showing_ = Showing::Interstitial;
  placement_ = where;
  secondsLeft_ = settings_.interstitial.showSeconds;
  // The serial ties this show's delayed calls to it; closing the ad raises the serial again, which
  // makes them stale.
  const std::uint64_t show = ++showSerial_;
  FullScreenPanel& panel = InterstitialPanel();
  panel.SetNote(PersonalisedNote(consent_));
  panel.ShowButton(0, false);
  panel.Show(true);
  TickFullScreen(show);
  Later(0.0, [this, where, show] {
    // If the ad was closed before this frame came, it is neither reported as opened nor paid for.
    if (show != showSerial_) return;
    record_.Write("interstitial", "opened", Json{{"placement", where}, {"personalised", consent_.consentGiven}});
    Notify([&](platform::AdMediationListener& l) { l.OnAdOpened(AdFormat::Interstitial, where); });
    PayFor(AdFormat::Interstitial, where);
  });
}

void SimulatedAdMediation::ShowRewarded(std::string_view placement) {
  const std::string where(placement);
  record_.Write("rewarded", "show", Json{{"placement", where}});
  std::optional<platform::ServiceError> refused;
  if (showing_ != Showing::None) {
    refused = platform::ServiceError{kAnotherAdShowsCode, "another full-screen ad is showing"};
  } else if (!rewarded_.loaded) {
    refused = platform::ServiceError{kNothingToShowCode, "no rewarded video is available"};
  }
  if (refused) {
    Later(0.0, [this, where, refused] {
      record_.Write("rewarded", "show_failed", Json{{"placement", where}, {"code", refused->code}});
      Notify([&](platform::AdMediationListener& l) { l.OnAdShowFailed(AdFormat::Rewarded, where, *refused); });
    });
    return;
  }
  rewarded_.loaded = false;
  showing_ = Showing::Rewarded;
  placement_ = where;
  // Cleared for each show, so an earlier video watched to its end cannot earn a reward for this
  // one.
  watched_ = false;
  secondsLeft_ = settings_.rewarded.showSeconds;
  const std::uint64_t show = ++showSerial_;
  FullScreenPanel& panel = RewardedPanel();
  panel.SetNote(PersonalisedNote(consent_) + "\nWatch to the end for the reward.");
  panel.ShowButton(0, false);
  // Skip is offered from the start, while Close stays hidden until the count-down ends.
  panel.ShowButton(1, true);
  panel.Show(true);
  TickFullScreen(show);
  Later(0.0, [this, where, show] {
    if (show != showSerial_) return;
    record_.Write("rewarded", "opened", Json{{"placement", where}, {"personalised", consent_.consentGiven}});
    Notify([&](platform::AdMediationListener& l) { l.OnAdOpened(AdFormat::Rewarded, where); });
    PayFor(AdFormat::Rewarded, where);
  });
}

void SimulatedAdMediation::TickFullScreen(std::uint64_t show) {
  if (show != showSerial_ || showing_ == Showing::None) return;
  FullScreenPanel& panel = showing_ == Showing::Interstitial ? interstitialPanel_ : rewardedPanel_;
  // The small margin absorbs rounding left by the subtractions, so a remainder near zero does not
  // add another step.
  if (secondsLeft_ > 1e-6) {
    const int seconds = static_cast<int>(std::ceil(secondsLeft_ - 1e-6));
    panel.SetCountdown(showing_ == Showing::Interstitial ? fmt::format("Close in {}", seconds)
                                                         : fmt::format("Reward in {}", seconds));
    // The first step takes the fraction and later ones a whole second, so the label changes on
    // full seconds. From 2.5 seconds it shows 3 for 0.5 s, then 2 and 1 for a second each, and
    // then the ad can be closed.
    const double step = secondsLeft_ - static_cast<double>(seconds - 1);
    secondsLeft_ -= step;
    Later(step, [this, show] { TickFullScreen(show); });
    return;
  }
  panel.ShowButton(0, true);  // Close
  closable_ = true;
  if (showing_ == Showing::Interstitial) {
    panel.SetCountdown("");
    return;
  }
  panel.ShowButton(1, false);  // Skip: nothing to skip now
  panel.SetCountdown("Reward earned");
  watched_ = true;
  // With rewardAfterClose set, the reward waits for CloseRewarded; otherwise it is given here,
  // while the video is still on screen.
  if (!settings_.rewardAfterClose) {
    record_.Write("rewarded", "rewarded", Json{{"placement", placement_}});
    Notify([where = placement_](platform::AdMediationListener& l) { l.OnAdRewarded(where); });
  }
}

void SimulatedAdMediation::CloseInterstitial() {
  if (showing_ != Showing::Interstitial || !closable_) return;
  // Copied before the listeners run, since one may show another ad from OnAdClosed and so
  // overwrite placement_.
  const std::string where = placement_;
  // The show ends before listeners are told, so showing_ no longer refuses an ad they ask for in
  // reply.
  EndFullScreen();
  interstitialPanel_.Show(false);
  record_.Write("interstitial", "closed", Json{{"placement", where}});
  Notify([&](platform::AdMediationListener& l) { l.OnAdClosed(AdFormat::Interstitial, where); });
}

void SimulatedAdMediation::CloseRewarded() {
  // Unlike CloseInterstitial, this does not ask for closable_, because Skip must work during the
  // count-down.
  if (showing_ != Showing::Rewarded) return;
  const std::string where = placement_;
  // Read now because a listener that starts a new video resets watched_. A skipped video leaves it
  // false, and then no late reward follows.
  const bool watched = watched_;
  EndFullScreen();
  rewardedPanel_.Show(false);
  record_.Write("rewarded", "closed", Json{{"placement", where}, {"watched", watched}});
  Notify([&](platform::AdMediationListener& l) { l.OnAdClosed(AdFormat::Rewarded, where); });
  if (watched && settings_.rewardAfterClose) {
    Later(kLateRewardSeconds, [this, where] {
      record_.Write("rewarded", "rewarded", Json{{"placement", where}, {"after_close", true}});
      Notify([&](platform::AdMediationListener& l) { l.OnAdRewarded(where); });
    });
  }
  // The next video, by the service's own doing.
  if (!rewarded_.loaded && !rewarded_.loading) StartLoad(AdFormat::Rewarded, "auto");
}

// Frees the single full-screen slot that both formats share. Resetting closable_ here makes the
// next interstitial wait for its own count-down.
void SimulatedAdMediation::EndFullScreen() {
  showing_ = Showing::None;
  ++showSerial_;  // ends the count-down of the show that closed
  secondsLeft_ = 0.0;
  closable_ = false;
}

}  // namespace simulated
