#include "casual/flow/casual_mode_link.hpp"

#include "ui/screens/screen_navigation.hpp"

namespace Korb::Casual {

void CasualModeLink::StartLevel() {
  Korb::IScreenNavigation& navigation = Korb::ScreenNavigations::Get();
  if (navigation.CurrentScreenId() != CasualScreen::kScreenId) navigation.Show(CasualScreen::kScreenId);
  if (GameMangerSpecial* level = flow.Get()) level->StartLevel();
  if (CasualScreen* shown = screen.Get()) shown->Refresh();
}

void CasualModeLink::DestroyOnSkip() {
  if (LineCreator* creator = lineCreator.Get()) creator->DestroyOnSkip();
  if (FillBarController* progress = homeProgress.Get()) progress->FillBarCompletedLevels();
  // Leaving by code (a skip, the panel's Classic): the casual screen goes too. When the screen is
  // what is being left, the navigation is under way already.
  const CasualScreen* shown = screen.Get();
  Korb::IScreenNavigation& navigation = Korb::ScreenNavigations::Get();
  if ((shown == nullptr || !shown->Leaving()) && navigation.CurrentScreenId() == CasualScreen::kScreenId) {
    navigation.Back();
  }
}

}  // namespace Korb::Casual
