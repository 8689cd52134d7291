#pragma once
// The five-star rating dialog. While it is up the game's clock stands still (time scale 0: the
// time trial's count-down, tweens, timed waits), and the banner is gone. It comes with the level's
// screen, catching every tap at once, and stops the clock a third of a second of real time later,
// once that screen has swiped in (stopped at once, the swipe would stand half done under it). The player picks stars;
// four or five show the thank-you line and Rate sends them on to the in-app review and stops every
// later prompt ("RATE_KEY" 0); three or fewer and Rate only closes it, as Later does. The stars'
// objects are named by their index, "0" to "4".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace extras {

class InappReviewManager;

class NativeAndroidRateDialogListener final : public engine::Component {
 public:
  static constexpr int kStarCount = 5;
  /// Real seconds between the dialog coming and the clock stopping: a screen's swipe is 0.3 s.
  static constexpr double kPauseAfterSeconds = 0.35;

  std::shared_ptr<engine::ui::Sprite> passiveStar;
  std::shared_ptr<engine::ui::Sprite> activeStar;
  /// The five stars' images, in order.
  std::vector<engine::Handle<engine::ui::Image>> stars;
  engine::Handle<engine::ui::Label> title;
  /// Shown for a good rating (four or five stars).
  engine::Handle<engine::SceneObject> finalPanel;
  engine::Handle<engine::ui::Button> rateButton;
  engine::Handle<engine::ui::Button> exitButton;
  /// Where a good rating goes on to rate.
  engine::Handle<InappReviewManager> review;
  std::string productName = "Lumora";
  /// The 0-based index of the chosen star.
  int index = 1;
  /// Told once, as the dialog goes: whether the player went on to rate.
  std::function<void(bool rated)> onClosed;

  /// A star was tapped: `star` is its object, named by its index.
  void starsClicked(const engine::SceneObject& star);
  void rateInStoreClicked();
  void laterBtnClicked();
  /// Whether a star has been chosen (Rate is live).
  [[nodiscard]] bool Chosen() const { return chosen_; }

 protected:
  /// The dialog's first state, as it comes alive (built whole, so every part is there).
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return !paused_ && !closed_; }

 private:
  void Close(bool rated);

  bool chosen_ = false;
  bool closed_ = false;
  bool paused_ = false;
  double shownAt_ = 0.0;
};

}  // namespace extras
