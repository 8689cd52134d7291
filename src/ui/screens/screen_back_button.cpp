/*
 * Listens to the screen manager's switches and fades the button only when the home screen is one
 * of the two ends. The listener is added in Start and removed in OnDestroy by the id kept in
 * between.
 */
#include "ui/screens/screen_back_button.hpp"

#include "ui/animation/ui_animation.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Korb {

void ScreenBackButton::Start() {
  if (engine::ui::Button* button = Button()) {
    button->onClick.AddListener([] {
      if (ScreenManager* manager = ScreenManager::Instance()) manager->Back();
    });
  }
  // The manager's first show has no screen to replace and so raises no switching event; the button
  // has to start transparent by itself.
  CG().alpha = 0.0f;
  if (ScreenManager* manager = ScreenManager::Instance()) {
    engine::Handle<ScreenBackButton> self = this;
    listener_ = manager->OnSwitchingScreens.AddListener([self](const std::string& from, const std::string& to) {
      if (ScreenBackButton* button = self.Get()) button->OnSwitchingScreens(from, to);
    });
  }
}

void ScreenBackButton::OnDestroy() {
  // Zero means that Start found no manager to listen to.
  if (listener_ != 0 && ScreenManager::Exists())
    ScreenManager::Instance()->OnSwitchingScreens.RemoveListener(listener_);
}

void ScreenBackButton::OnSwitchingScreens(const std::string& from, const std::string& to) {
  const ScreenManager* manager = ScreenManager::Instance();
  if (manager == nullptr) return;
  float fromAlpha = 0.0f;
  float toAlpha = 0.0f;
  if (to == manager->HomeScreenId()) {
    fromAlpha = 1.0f;
  } else if (from == manager->HomeScreenId()) {
    toAlpha = 1.0f;
  } else {
    // Between two screens away from home the button keeps its opacity.
    return;
  }
  UIAnimation* fade = UIAnimation::Alpha(CG(), fromAlpha, toAlpha, fadeDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->Play();
}

}  // namespace Korb
