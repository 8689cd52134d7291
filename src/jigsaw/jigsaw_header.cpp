/*
 * Listens for screen switches and swaps the header label's text when the jigsaw's screen is the
 * one being opened.
 */
#include "jigsaw/jigsaw_header.hpp"

#include <string>

#include "jigsaw/jigsaw_ids.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Korb::Pintara {

void JigsawHeader::Start() {
  Korb::ScreenManager* screens = Korb::ScreenManager::Exists() ? Korb::ScreenManager::Instance() : nullptr;
  // Without a screen manager at start no listener is added, and the title is not set later either.
  if (screens == nullptr) return;
  screens->OnSwitchingScreens.AddListener(*this, [this](const std::string& /*from*/, const std::string& to) {
    if (to != JigsawIds::kScreen) return;
    if (engine::ui::Label* text = headerText.Get()) Korb::UIAnimation::SwapText(*text, kTitle, 0.5f);
  });
}

}  // namespace Korb::Pintara
