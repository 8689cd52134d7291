#pragma once
// What the game flow asks of the ad facade: an interstitial after a solved level, an audio ad or a
// banner when the next level starts, the rating prompt, and rewarded videos (a shape unlocked for
// watching one). The ad facade provides them; until it does, the requests go nowhere (the game
// plays on without ads) and a rewarded video fails.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/services/service_locator.hpp"

namespace Korb::Pintara {

class IGameAds {
 public:
  virtual ~IGameAds() = default;
  /// `levelNumber` is the 0-based index of the level about to start; the facade paces by it.
  virtual void CallForAudioAdElseBanner(int levelNumber) = 0;
  virtual void MyRequestFor_InterstitilAd() = 0;
  virtual void MyRequestFor_NativeRateUs() = 0;
};

class NullGameAds final : public IGameAds {
 public:
  void CallForAudioAdElseBanner(int /*levelNumber*/) override {}
  void MyRequestFor_InterstitilAd() override {}
  void MyRequestFor_NativeRateUs() override {}
};

using GameAds = Korb::ServiceLocator<IGameAds, NullGameAds>;
using GameAdsRegistration = Korb::ServiceRegistration<IGameAds, NullGameAds>;

/// How a rewarded video ended. Only Rewarded pays out.
enum class RewardedAdResult : std::uint8_t {
  Rewarded,  // watched to the end
  Closed,    // closed early: no reward
  Failed,    // none could be shown (no fill, no service, one already playing)
};

/// The placements of the rewards the game offers; the ad facade reports a watched reward by them.
namespace RewardedPlacements {
inline constexpr std::string_view kTimeReward = "TimeReward";            // +60 s on the time-trial clock
inline constexpr std::string_view kSkipLevelCasual = "SkipLevelCasual";  // the casual level skipped
inline constexpr std::string_view kCasualHint = "CasualHint";            // a hint in the casual mode
inline constexpr std::string_view kSkipLevelClassic = "SkipLevelClassic";
inline constexpr std::string_view kDoubleHintGift = "DoubleHint_Gift";
inline constexpr std::string_view kDoubleHintRank = "DoubleHint_Rank";
/// Hints while a pack is played: "<packId>_Hints".
[[nodiscard]] inline std::string HintsFor(std::string_view packId) { return std::string(packId) + "_Hints"; }
/// End-point shape `index`: "shape_<index>".
[[nodiscard]] inline std::string ShapeFor(int index) { return "shape_" + std::to_string(index); }
}  // namespace RewardedPlacements

/// Rewarded videos: a button asks for one and is told how it ended, on the main thread; a request
/// that fails at once may run `onDone` before ShowRewardedAd returns. `onDone` runs once, with one
/// exception: some networks report the reward after the video has closed, so a video that ended
/// Closed can still pay: when its reward is reported later (before the next rewarded video shows),
/// `onDone` runs once more, with Rewarded. A video never pays twice, and pays only the one who asked
/// for it.
class IRewardedAds {
 public:
  using Done = std::function<void(RewardedAdResult)>;
  virtual ~IRewardedAds() = default;
  /// `placement` names what the reward is for ("shape_3"), for the service's records.
  virtual void ShowRewardedAd(std::string_view placement, Done onDone) = 0;
  /// Whether a video is playing now (a second request then fails).
  [[nodiscard]] virtual bool IsShowingRewardedAd() const = 0;
};

/// Until an ad service registers there is no video: every request fails at once.
class NullRewardedAds final : public IRewardedAds {
 public:
  void ShowRewardedAd(std::string_view /*placement*/, Done onDone) override {
    if (onDone) onDone(RewardedAdResult::Failed);
  }
  [[nodiscard]] bool IsShowingRewardedAd() const override { return false; }
};

using RewardedAds = Korb::ServiceLocator<IRewardedAds, NullRewardedAds>;
using RewardedAdsRegistration = Korb::ServiceRegistration<IRewardedAds, NullRewardedAds>;

}  // namespace Korb::Pintara
