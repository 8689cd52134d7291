#pragma once
// The simulated ad service's rewarded videos: the first piece of the ad service that runs while no
// real ad network is wired in. It behaves as a network does, so what asks for videos is written
// against the real thing: a request waits while the video "loads", sometimes there is none to show
// (no fill), a video plays for a few seconds behind a panel that says plainly it is simulated, and
// only a video watched to the end pays out; closing it early pays nothing. One video at a time.
//
// The component registers as the game's rewarded-ad service while it is alive. It counts on game
// time with the time scale ignored (a paused game still plays its video).

#include <cstdint>
#include <random>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "game/services/ads_facade.hpp"

namespace simulated {

class SimulatedRewardedAds final : public engine::Component, public Korb::Pintara::IRewardedAds {
 public:
  /// The panel shown while a video loads and plays (inactive otherwise).
  engine::Handle<engine::SceneObject> panel;
  /// "Loading…", then the seconds left.
  engine::Handle<engine::ui::Label> countdownText;
  float loadSeconds = 0.8f;
  float videoSeconds = 5.0f;
  /// The share of requests that find a video; the others fail after loading.
  float fillRate = 0.85f;

  /// Makes the no-fill draws repeatable.
  void Seed(std::uint32_t seed) { random_.seed(seed); }

  void ShowRewardedAd(std::string_view placement, Done onDone) override;
  [[nodiscard]] bool IsShowingRewardedAd() const override { return state_ != State::Idle; }
  /// The panel's close button: ends the video now, without the reward.
  void CloseEarly();

  static constexpr std::string_view kLoadingText = "Loading video...";

  /// The count-down needs frames only while a video loads or plays.
  [[nodiscard]] bool KeepsFramesComing() const override { return state_ != State::Idle; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  enum class State : std::uint8_t { Idle, Loading, Playing };
  void Finish(Korb::Pintara::RewardedAdResult result);
  void ShowCountdown();

  State state_ = State::Idle;
  float left_ = 0.0f;
  int shownSeconds_ = -1;
  std::string placement_;
  Done done_;
  std::mt19937 random_{std::random_device{}()};
  Korb::Pintara::RewardedAdsRegistration registration_;
};

}  // namespace simulated
