/*
 * Runs the dialog from its first state to its close: a tap on a star sets the choice and enables
 * Rate, and Rate and Later both end in Close. closed_ makes that end happen once, and tells
 * OnDestroy whether the clock has already been restarted.
 */
#include "extras/native_android_rate_dialog_listener.hpp"

#include <charconv>

#include "ads/ad_constants.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "extras/inapp_review_manager.hpp"

namespace extras {

void NativeAndroidRateDialogListener::Awake() {
  shownAt_ = engine::Time::UnscaledTime();
  if (engine::ui::Button* rate = rateButton.Get()) rate->SetInteractable(false);
  if (engine::ui::Label* heading = title.Get()) heading->SetText("Enjoying " + productName + "?");
  if (engine::SceneObject* thanks = finalPanel.Get()) thanks->SetActive(false);
}

void NativeAndroidRateDialogListener::Update() {
  if (paused_ || closed_ || engine::Time::UnscaledTime() - shownAt_ < kPauseAfterSeconds) return;
  paused_ = true;
  engine::Time::SetTimeScale(0.0f);
}

void NativeAndroidRateDialogListener::starsClicked(const engine::SceneObject& star) {
  int picked = -1;
  const std::string& name = star.Name();
  // The whole name has to be a number from 0 to 4: "3" passes, "3x" stops before the end and "7"
  // is out of range. A refused name leaves the earlier choice as it was.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), picked);
  if (error != std::errc() || end != name.data() + name.size() || picked < 0 || picked >= kStarCount) {
    engine::Log::Warning("[RateDialog] '{}' is not a star of the dialog", name);
    return;
  }
  index = picked;
  chosen_ = true;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (engine::ui::Image* image = stars[static_cast<std::size_t>(i)].Get()) {
      // Lights the chosen star and those before it, so index 2 lights three.
      image->SetSprite(i <= index ? activeStar : passiveStar);
    }
  }
  if (engine::ui::Button* rate = rateButton.Get()) rate->SetInteractable(true);
  // Above 2 means the fourth or fifth star; going back to a lower one hides the line again.
  if (engine::SceneObject* thanks = finalPanel.Get()) thanks->SetActive(index > 2);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
  if (closed_) return;
  const bool good = chosen_ && index > 2;
  if (good) {
    if (InappReviewManager* manager = review.Get()) {
      manager->showRateMenu();
    } else {
      engine::Log::Warning("[RateDialog] No in-app review here: the rating goes unasked");
    }
    // Marked as rated even when there was no review manager to ask.
    AdConstants::userHasRatedApp();
  }
  Close(good);
}

void NativeAndroidRateDialogListener::laterBtnClicked() { Close(false); }

void NativeAndroidRateDialogListener::Close(bool rated) {
  if (closed_) return;
  // Set before Destroy, so that OnDestroy leaves the clock alone: by then the review's waiting
  // panel may have stopped it again.
  closed_ = true;
  engine::Time::SetTimeScale(1.0f);
  engine::Destroy(&Object());
  if (onClosed) onClosed(rated);
}

void NativeAndroidRateDialogListener::OnDestroy() {
  // Going with its scene, never closed: the clock must not stay stopped.
  if (!closed_) engine::Time::SetTimeScale(1.0f);
}

}  // namespace extras
