#include "jigsaw/jigsaw_header.hpp"

#include <string>

#include "jigsaw/jigsaw_ids.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/screens/screen_manager.hpp"

namespace Korb::Pintara {

void JigsawHeader::Start() {
  Korb::ScreenManager* screens = Korb::ScreenManager::Exists() ? Korb::ScreenManager::Instance() : nullptr;
  if (screens == nullptr) return;
  engine::Handle<JigsawHeader> self = this;
  listener_ = screens->OnSwitchingScreens.AddListener([self](const std::string& /*from*/, const std::string& to) {
    JigsawHeader* header = self.Get();
    if (header == nullptr || to != JigsawIds::kScreen) return;
    if (engine::ui::Label* text = header->headerText.Get()) Korb::UIAnimation::SwapText(*text, kTitle, 0.5f);
  });
}

void JigsawHeader::OnDestroy() {
  if (listener_ != 0 && Korb::ScreenManager::Exists()) {
    Korb::ScreenManager::Instance()->OnSwitchingScreens.RemoveListener(listener_);
  }
}

}  // namespace Korb::Pintara
