/*
 * A review runs as a chain: showRateMenu puts up the panel and starts the routine, the routine
 * requests a flow, and the answer to that request launches it. reviewing_ is set at the start and
 * cleared by Finish, after a failed request or once the launch has reported back, whether it
 * worked or not.
 */
#include "extras/inapp_review_manager.hpp"

#include "core/services/platform_service_locators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "extras/rating_views.hpp"

namespace extras {

void InappReviewManager::showRateMenu() {
  if (reviewing_) {
    engine::Log::Info("[InappReview] A review is already under way");
    return;
  }
  reviewing_ = true;
  // Up at once, in the frame the dialog goes, so nothing reaches the board until the review is over.
  if (engine::SceneObject* layer = panelLayer.Get()) BuildWaitingPanel(*layer);
  routine_ = StartRoutine(ReviewRoutine());
}

engine::Routine InappReviewManager::ReviewRoutine() {
  co_await engine::WaitForSecondsRealtime{kRequestDelaySeconds};
  // The platform may answer after this component has gone, so the callbacks keep a handle and look
  // it up each time instead of capturing this.
  const engine::Handle<InappReviewManager> self(this);
  platform::InAppReview& review = Korb::InAppReviews::Get();
  engine::Log::Info("[InappReview] Asking {} for a review flow", review.Name());
  review.RequestReviewFlow([self](const std::optional<platform::ServiceError>& requested) {
    InappReviewManager* manager = self.Get();
    if (manager == nullptr) return;
    if (requested) {
      engine::Log::Info("[InappReview] No review flow: {} ({})", requested->message, requested->code);
      manager->Finish();
      return;
    }
    Korb::InAppReviews::Get().LaunchReviewFlow([self](const std::optional<platform::ServiceError>& launched) {
      if (launched) engine::Log::Info("[InappReview] The review flow did not launch: {}", launched->message);
      if (InappReviewManager* again = self.Get()) again->Finish();
    });
  });
}

// Only lets the next review start; the waiting panel is left as it is.
void InappReviewManager::Finish() {
  reviewing_ = false;
  engine::Log::Info("[InappReview] The review flow is over");
}

}  // namespace extras
