/*
 * Plays a pretend rewarded video as a small state machine: ShowRewardedAd moves it from Idle to
 * Loading, and Update counts down the load and then the video. Both phases share left_ as their
 * remaining time. An accepted request ends in Finish, whether watched, closed, unfilled or cut off
 * by destruction.
 */
#include "simulated/simulated_rewarded_ads.hpp"

#include <cmath>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace simulated {

using Korb::Pintara::RewardedAdResult;

void SimulatedRewardedAds::Awake() {
  registration_.Provide(*this);
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
}

void SimulatedRewardedAds::OnDestroy() {
  registration_.Withdraw();
  // Whoever asked hears once how it ended, also when the service goes first.
  if (state_ != State::Idle) Finish(RewardedAdResult::Failed);
}

void SimulatedRewardedAds::ShowRewardedAd(std::string_view placement, Done onDone) {
  if (state_ != State::Idle) {
    engine::Log::Warning("[Ads] A rewarded video for {} was asked for while the one for {} plays", placement,
                         placement_);
    if (onDone) onDone(RewardedAdResult::Failed);
    return;
  }
  engine::Log::Info("[Ads] Loading a simulated rewarded video for {}", placement);
  placement_ = std::string(placement);
  done_ = std::move(onDone);
  state_ = State::Loading;
  left_ = loadSeconds;
  // No count shown is ever -1, so the first playing frame is sure to replace the loading text.
  shownSeconds_ = -1;
  if (engine::ui::Label* label = countdownText.Get()) label->SetText(std::string(kLoadingText));
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(true);
}

void SimulatedRewardedAds::Update() {
  if (state_ == State::Idle) return;
  left_ -= engine::Time::UnscaledDeltaTime();
  if (state_ == State::Loading) {
    if (left_ > 0.0f) return;
    // The draw lies between 0 and 1: against the default rate of 0.85, 0.30 plays and 0.90 fails.
    if (std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) >= fillRate) {
      engine::Log::Info("[Ads] No simulated rewarded video to show for {} (no fill)", placement_);
      Finish(RewardedAdResult::Failed);
      return;
    }
    state_ = State::Playing;
    left_ = videoSeconds;
  }
  if (left_ <= 0.0f) {
    engine::Log::Info("[Ads] The simulated rewarded video for {} was watched: reward granted", placement_);
    Finish(RewardedAdResult::Rewarded);
    return;
  }
  ShowCountdown();
}

void SimulatedRewardedAds::ShowCountdown() {
  // Rounded up, so 4.2 seconds left reads 5 and the last second reads 1. The label is touched only
  // when the whole number changes.
  const int seconds = static_cast<int>(std::ceil(left_));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (engine::ui::Label* label = countdownText.Get()) label->SetText("Reward in " + std::to_string(seconds));
}

void SimulatedRewardedAds::CloseEarly() {
  if (state_ == State::Idle) return;
  engine::Log::Info("[Ads] The simulated rewarded video for {} was closed early: no reward", placement_);
  Finish(RewardedAdResult::Closed);
}

void SimulatedRewardedAds::Finish(RewardedAdResult result) {
  state_ = State::Idle;
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  // Taken out first: the answer may ask for the next video.
  Done done = std::move(done_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly. Doing this
  // after the call would wipe the callback of a video requested from inside it.
  done_ = nullptr;
  if (done) done(result);
}

}  // namespace simulated
