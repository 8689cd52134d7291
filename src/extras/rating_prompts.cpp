/*
 * Keeps asking for a rating apart from showing the dialog. A request only passes through to the ad
 * facade; the dialog is built when the review event of AdController reaches the listener held from
 * OnEnable to OnDisable.
 */
#include "extras/rating_prompts.hpp"

#include "ads/ad_constants.hpp"
#include "ads/ad_controller.hpp"
#include "ads/my_add_manager.hpp"
#include "engine/log/log.hpp"
#include "extras/rating_views.hpp"

namespace extras {

void RatingPrompts::Awake() { registration_.Provide(*this); }

void RatingPrompts::OnEnable() {
  dialogListener_ = AdController::reviewDialogMethod.AddListener(Id(), [this] { OpenDialog(); });
}

// The callback holds a bare `this`, so the id kept in OnEnable is used to take it off the shared
// event here.
void RatingPrompts::OnDisable() { AdController::reviewDialogMethod.RemoveListener(dialogListener_); }

void RatingPrompts::showRateMenu() {
  if (!AdConstants::shouldDisplayRateMenu()) {
    engine::Log::Info("[RatingPrompts] The player has rated: no prompt");
    return;
  }
  if (Korb::MyAddManager* facade = Korb::MyAddManager::Instance()) facade->MyRequestFor_CustomizedRateUs();
}

void RatingPrompts::OpenDialog() {
  if (dialog_.Get() != nullptr) return;  // one dialog at a time
  engine::SceneObject* layer = dialogLayer.Get();
  if (layer == nullptr) {
    engine::Log::Warning("[RatingPrompts] Nowhere to show the rating dialog");
    return;
  }
  NativeAndroidRateDialogListener& dialog = BuildRateDialog(*layer, review.Get());
  // Kept so that the next event finds this dialog and builds no second one.
  dialog_ = &dialog;
  engine::Log::Info("[RatingPrompts] The rating dialog is up");
}

}  // namespace extras
