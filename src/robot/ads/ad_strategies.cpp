#include "robot/ads/ad_strategies.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/objects.hpp"
#include "robot/ads/ad_paths.hpp"
#include "robot/robot.hpp"

namespace robot::ads {
namespace {

// While the object at `shown` is on screen, tap `button` once it has been ready for a while.
class TapWhenShown final : public ScreenStrategy {
 public:
  TapWhenShown(std::string shown, std::string button, std::string doing)
      : shown_(std::move(shown)), button_(std::move(button)), doing_(std::move(doing)) {}

  [[nodiscard]] bool Claims() override { return engine::FindObject(shown_) != nullptr; }
  // An ad or the consent form lies over whatever the game shows, a level half drawn too.
  [[nodiscard]] bool BreaksIn() const override { return true; }
  void Play(Robot& robot, PlayRun& run) override {
    // The close button may take seconds to come (a video counting down): no patience of its own.
    robot.TapWhenReady(button_, {.patienceSeconds = -1.0, .readingFrames = kReadingFrames})
        .OnDone([&run, button = button_](bool tapped) {
          if (tapped) {
            run.Progressed();
          } else {
            run.Fail(button + " has no place on the screen");
          }
        });
  }
  [[nodiscard]] std::string Doing() const override { return doing_; }

 private:
  std::string shown_;
  std::string button_;
  std::string doing_;
};

}  // namespace

void AddAdStrategies(StrategyRegistry& strategies, ConsentAnswer answer) {
  strategies.Add(std::make_unique<TapWhenShown>(kConsentOptions, kConfirmOptions, "confirming the consent options"));
  strategies.Add(std::make_unique<TapWhenShown>(
      kConsentForm, answer == ConsentAnswer::Consent ? kConsentButton : kRefuseButton, "answering the consent form"));
  strategies.Add(std::make_unique<TapWhenShown>(kAppOpen, kAppOpenClose, "closing the app-open ad"));
  strategies.Add(std::make_unique<TapWhenShown>(kInterstitial, kInterstitialClose, "closing the interstitial"));
  strategies.Add(std::make_unique<TapWhenShown>(kRewarded, kRewardedClose, "watching the rewarded video to its end"));
}

}  // namespace robot::ads
