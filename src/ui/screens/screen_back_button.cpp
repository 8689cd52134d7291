/*
 * Fades the back button as screens change and passes its clicks to ScreenManager::Back. Start
 * connects both the click and the manager's switching event.
 */
#include "ui/screens/screen_back_button.hpp"

#include "ui/animation/ui_animation.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Korb {

void ScreenBackButton::Start() {
  if (engine::ui::Button* button = Button()) {
    button->onClick.AddListener(*this, [] {
      if (ScreenManager* manager = ScreenManager::Instance()) manager->Back();
    });
  }
  // The first screen shown raises no switching event, so the opacity that suits home is set here.
  CG().alpha = 0.0f;
  if (ScreenManager* manager = ScreenManager::Instance()) {
    manager->OnSwitchingScreens.AddListener(
        *this, [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
}

void ScreenBackButton::OnSwitchingScreens(const std::string& from, const std::string& to) {
  const ScreenManager* manager = ScreenManager::Instance();
  if (manager == nullptr) return;
  float fromAlpha = 0.0f;
  float toAlpha = 0.0f;
  // Main to game fades 0 to 1, game to main 1 to 0; other switches leave the opacity alone.
  if (to == manager->HomeScreenId()) {
    fromAlpha = 1.0f;
  } else if (from == manager->HomeScreenId()) {
    toAlpha = 1.0f;
  } else {
    return;
  }
  UIAnimation* fade = UIAnimation::Alpha(CG(), fromAlpha, toAlpha, fadeDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->Play();
}

}  // namespace Korb
