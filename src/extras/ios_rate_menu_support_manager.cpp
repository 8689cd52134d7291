/*
 * Holds the game's clock at 0 from Awake until OK is pressed or the object is destroyed, with
 * closed_ marking that OK has already restarted it.
 */
#include "extras/ios_rate_menu_support_manager.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/time/time.hpp"

namespace extras {

void IOSRateMenuSupportManager::Awake() {
  engine::Time::SetTimeScale(0.0f);
  if (engine::SceneObject* loading = txt_Loading.Get()) loading->SetActive(true);
  if (engine::SceneObject* ok = txt_Ok.Get()) ok->SetActive(false);
}

void IOSRateMenuSupportManager::Update() {
  if (closed_) return;  // OK was pressed this frame: the clock runs again
  // Set again each frame because others write the scale too: the rating dialog sets it to 1 as it
  // closes, just after asking for the review.
  engine::Time::SetTimeScale(0.0f);
  if (Ready()) return;
  timer -= 1.2f * engine::Time::UnscaledDeltaTime();
  if (!Ready()) return;
  if (engine::SceneObject* loading = txt_Loading.Get()) loading->SetActive(false);
  if (engine::SceneObject* ok = txt_Ok.Get()) ok->SetActive(true);
}

void IOSRateMenuSupportManager::okButtonCLicked() {
  if (closed_) return;
  closed_ = true;
  engine::Time::SetTimeScale(1.0f);
  engine::Destroy(&Object());
}

void IOSRateMenuSupportManager::OnDestroy() {
  if (!closed_) engine::Time::SetTimeScale(1.0f);
}

}  // namespace extras
