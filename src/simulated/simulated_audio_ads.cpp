/*
 * Requests and plays audio ads, with a small strip on the overlay in place of a full-screen panel.
 * StartRequest draws a fill after the load time and leaves the ad in ad_ with ready_ set; Play
 * uses it up, starts the sound and the count-down, and offers Skip part way. Tick at zero and Skip
 * both end the play through Finish. playSerial_ changes at the start and end of a play, so timers
 * left from an earlier one do nothing.
 */
#include "simulated/simulated_audio_ads.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/audio_source.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "simulated/audio_ad_clip.hpp"
#include "ui/theme/theme_builders.hpp"

namespace simulated {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using platform::AudioAdPlaybackResult;
using platform::AudioAdRequestResult;

// Between the header bar's back button and its star count, at a phone's 1080 units.
constexpr float kStripWidth = 540.0f;
constexpr float kStripHeight = 136.0f;
constexpr float kVolume = 0.8f;

// The no-fill code is matched first; after that, codes 2 to 5 are cast unchanged, so those
// enumerator values must stay in step with the codes.
AudioAdRequestResult ResultOf(const platform::ServiceError& error) {
  if (error.code == AdFill::kNoFillCode) return AudioAdRequestResult::NoAdAvailable;
  if (error.code >= 2 && error.code <= 5) return static_cast<AudioAdRequestResult>(error.code);
  return AudioAdRequestResult::Failed;
}

}  // namespace

// The offset of 2 keeps these draws apart from the app-open ads, which add 1: a configured seed of
// 7 gives 9 here and 8 there.
SimulatedAudioAds::SimulatedAudioAds(AdSettings settings, engine::Handle<ServiceClock> clock, AdsRecord& record,
                                     engine::Handle<AdOverlay> overlay, Reachable reachable)
    : settings_(std::move(settings)),
      timer_(clock),
      record_(record),
      overlay_(overlay),
      reachable_(std::move(reachable)),
      fill_(settings_.seed ? std::optional<std::uint32_t>(*settings_.seed + 2u) : std::nullopt) {}

SimulatedAudioAds::~SimulatedAudioAds() {
  *alive_ = false;
  timer_.CancelAll();
}

// Half the ad, but at most two seconds: a 3 s ad offers Skip after 1.5 s, a 30 s ad after 2 s.
double SimulatedAudioAds::SkipAfterSeconds() const { return std::min(2.0, settings_.audio.showSeconds / 2.0); }

// Ignored silently while a request or a play is running, but not while an ad is ready: a new fill
// then replaces it, and a failure leaves it ready.
void SimulatedAudioAds::StartRequest(bool playWhenReady) {
  if (requesting_ || playing_) return;
  requesting_ = true;
  record_.Write("audio", "load", Json{{"play_when_ready", playWhenReady}});
  timer_.After(settings_.audio.loadSeconds, [this, playWhenReady] {
    requesting_ = false;
    const std::optional<platform::ServiceError> error = fill_.Draw(settings_.audio, !reachable_ || reachable_());
    platform::AudioAd ad;
    AudioAdRequestResult result = AudioAdRequestResult::Finished;
    if (error) {
      result = ResultOf(*error);
      record_.Write("audio", "load_failed",
                    Json{{"code", error->code}, {"result", static_cast<int>(result)}, {"message", error->message}});
    } else {
      ad = {fmt::format("simulated-audio-{}", ++served_), settings_.audio.showSeconds, true};
      ready_ = true;
      ad_ = ad;
      record_.Write("audio", "loaded", Json{{"ad", ad.id}});
    }
    listeners_.Notify([&](platform::AudioAdListener& l) { l.OnAudioAdRequestCompleted(result, ad); });
    // Comes after the listeners: if one of them has already called Play, playing_ is set and this
    // call returns at once.
    if (!error && playWhenReady) Play();
  });
}

void SimulatedAudioAds::Play() {
  if (playing_) return;
  if (!ready_) {
    timer_.After(0.0, [this] {
      record_.Write("audio", "show_failed");
      listeners_.Notify(
          [](platform::AudioAdListener& l) { l.OnAudioAdPlaybackCompleted(AudioAdPlaybackResult::Failed); });
    });
    return;
  }
  ready_ = false;
  playing_ = true;
  skippable_ = false;
  secondsLeft_ = ad_.durationSeconds;
  const std::uint64_t play = ++playSerial_;
  // The clip is kept between plays and made anew only when the length differs. The floor of one
  // second matters for short ads: a 0.4 s ad is compared as 1.0.
  if (!clip_ || std::abs(clip_.LengthSeconds() - std::max(1.0, ad_.durationSeconds)) > 0.01) {
    clip_ = AudioAdJingle(ad_.durationSeconds);
  }
  record_.Write("audio", "opened", Json{{"ad", ad_.id}, {"seconds", ad_.durationSeconds}});
  // The game hears the start in a later frame; the ad sounds and shows from that frame on, so its
  // sound never meets the game's.
  timer_.After(0.0, [this, play, ad = ad_] {
    if (play != playSerial_) return;
    listeners_.Notify([&](platform::AudioAdListener& l) { l.OnAudioAdPlaybackStarted(ad); });
    // Tested again because a listener may have ended the play in the callback just made; the strip
    // would otherwise open for an ad that is over.
    if (play != playSerial_) return;
    ShowStrip(true);
    // sound_ is found when ShowStrip first builds the strip, so this must follow it.
    if (engine::AudioSource* sound = sound_.Get()) {
      sound->SetClip(clip_);
      sound->SetVolume(kVolume);
      sound->Play();
    }
    Tick(play);
  });
  timer_.After(SkipAfterSeconds(), [this, play] {
    if (play != playSerial_ || !playing_) return;
    skippable_ = true;
    if (engine::SceneObject* strip = strip_.Get()) {
      if (engine::SceneObject* skip = strip->Find("Skip")) skip->SetActive(true);
    }
    listeners_.Notify([](platform::AudioAdListener& l) { l.OnSkipButtonAvailable(); });
  });
}

void SimulatedAudioAds::Tick(std::uint64_t play) {
  if (play != playSerial_ || !playing_) return;
  if (secondsLeft_ <= 1e-6) {
    Finish(AudioAdPlaybackResult::Finished);
    return;
  }
  const int seconds = static_cast<int>(std::ceil(secondsLeft_ - 1e-6));
  if (engine::SceneObject* strip = strip_.Get()) {
    if (engine::SceneObject* left = strip->Find("Left")) {
      if (auto* label = left->GetComponent<ui::Label>()) label->SetText(fmt::format("AUDIO AD  0:{:02d}", seconds));
    }
  }
  // Runs to the next whole second: 2.5 left reads 0:03 for 0.5 s, then 0:02 and 0:01 for one
  // second each.
  const double step = secondsLeft_ - static_cast<double>(seconds - 1);
  secondsLeft_ -= step;
  timer_.After(step, [this, play] { Tick(play); });
}

void SimulatedAudioAds::Skip() {
  if (!playing_ || !skippable_) return;
  Finish(AudioAdPlaybackResult::Skipped);
}

void SimulatedAudioAds::Finish(AudioAdPlaybackResult result) {
  // Play state is reset before the callback, so a listener may start a request or play the next ad
  // from it; the new serial stops the pending Tick and Skip timers from touching that next play.
  playing_ = false;
  skippable_ = false;
  ++playSerial_;
  if (engine::AudioSource* sound = sound_.Get()) sound->Stop();
  ShowStrip(false);
  record_.Write("audio", result == AudioAdPlaybackResult::Skipped ? "skipped" : "played",
                Json{{"result", static_cast<int>(result)}});
  listeners_.Notify([result](platform::AudioAdListener& l) { l.OnAudioAdPlaybackCompleted(result); });
}

void SimulatedAudioAds::ShowStrip(bool shown) {
  AdOverlay* overlay = overlay_.Get();
  if (overlay == nullptr) return;
  if (!shown && !strip_) return;
  if (!strip_) {
    std::weak_ptr<bool> alive = alive_;
    // The child names are keys: Tick looks up Left, Play and this method look up Skip, and Sound
    // is found below.
    engine::SceneObject& strip = overlay->NewPanel("AudioAd", [] {
      // A pill over the header bar's title, clear of its buttons: an audio ad needs no more screen.
      auto object = ui::MakeImage("AudioAd", Theme::Palette::kSurfaceHigh, Theme::ThemeArt::Get().pill);
      object->GetComponent<ui::Image>()->SetType(ui::ImageType::Sliced);
      object->GetComponent<ui::Image>()->SetBorderScale(kStripHeight / Theme::ThemeArt::kPillPixels);
      ui::Pin(ui::RectOf(*object), {0.5f, 1.0f}, {kStripWidth, kStripHeight}, {0, -Theme::Spacing::kM});
      engine::SceneObject* badge =
          object->AddChild(Theme::MakeText("Badge", "SIMULATED", Theme::TextStyle::Small, Theme::Palette::kGold));
      ui::Pin(ui::RectOf(*badge), {0.0f, 0.5f}, {320, 44}, {Theme::Spacing::kL, 24});
      if (auto* label = badge->GetComponent<ui::Label>()) label->SetAlignment(ui::TextAlignment::MiddleLeft);
      engine::SceneObject* left = object->AddChild(Theme::MakeText("Left", "", Theme::TextStyle::Caption));
      ui::Pin(ui::RectOf(*left), {0.0f, 0.5f}, {320, 44}, {Theme::Spacing::kL, -24});
      if (auto* label = left->GetComponent<ui::Label>()) label->SetAlignment(ui::TextAlignment::MiddleLeft);
      engine::SceneObject* skip = object->AddChild(Theme::MakeSecondaryButton("Skip", "Skip"));
      ui::Pin(ui::RectOf(*skip), {1.0f, 0.5f}, {170, Theme::Size::kMinTouchTarget}, {-8, 0});
      if (engine::ui::Label* label = Theme::ButtonLabel(*skip)) label->SetFontSize(Theme::TypeScale::kCaption);
      skip->SetActive(false);
      object->AddChild(engine::SceneObject::Make("Sound"))->AddComponent<engine::AudioSource>();
      object->SetActive(false);
      return object;
    });
    strip_ = &strip;
    if (engine::SceneObject* sound = strip.Find("Sound")) sound_ = sound->GetComponent<engine::AudioSource>();
    if (engine::SceneObject* skip = strip.Find("Skip")) {
      skip->GetComponent<ui::Button>()->onClick.AddListener(overlay->Id(), [this, alive] {
        if (!alive.expired()) Skip();
      });
    }
  }
  if (engine::SceneObject* strip = strip_.Get()) {
    // The strip is reused, so Skip is hidden again until the new play's timer brings it back.
    if (engine::SceneObject* skip = strip->Find("Skip")) skip->SetActive(false);
    // Below the notch.
    const float top = static_cast<float>(std::max(0, AdOverlay::SafeArea().top)) * overlay->UnitsPerPixel();
    ui::RectOf(*strip).SetAnchoredPosition({0, -top - Theme::Spacing::kM});
    strip->SetActive(shown);
  }
}

}  // namespace simulated
