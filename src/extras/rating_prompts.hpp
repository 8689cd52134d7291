#pragma once
// When the game asks for a rating. The board asks at the start of a level while the count of
// distinct levels played is 1 or 26 (the ads' rating seam reaches here); as long as the player has
// not rated ("RATE_KEY"), the facade is asked for the five-star dialog, and the mediation wrapper's
// review-dialog event makes it here. The dialog comes with the level's screen, before a finger can
// start on the board.
// Only a good rating in that dialog goes on to the platform's review: a player who is not happy is
// never sent to the store.

#include "ads/review_prompts.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "extras/inapp_review_manager.hpp"
#include "extras/native_android_rate_dialog_listener.hpp"

namespace extras {

class RatingPrompts final : public engine::Component, public ads::IRateMenu {
 public:
  /// Where the dialog is built (the game canvas's popup layer).
  engine::Handle<engine::SceneObject> dialogLayer;
  engine::Handle<InappReviewManager> review;

  /// The board's moment to ask.
  void showRateMenu() override;
  /// The dialog on screen, or null.
  [[nodiscard]] NativeAndroidRateDialogListener* Dialog() const { return dialog_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenDialog();

  ads::RateMenuRegistration registration_;
  engine::Handle<NativeAndroidRateDialogListener> dialog_;
  int dialogListener_ = 0;
};

}  // namespace extras
