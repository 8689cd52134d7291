#include "app/level_complete_panel.hpp"

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "game/game_event_manager.hpp"
#include "ui/popups/popup_manager.hpp"

namespace app {
namespace {

using Korb::Pintara::GameEventManager;

template <typename T>
T Item(const Korb::EventPayload& data, std::size_t index, T otherwise) {
  const T* value = index < data.size() ? data[index].Get<T>() : nullptr;
  return value != nullptr ? *value : otherwise;
}

}  // namespace

void LevelCompletePanel::Awake() {
  registration_.Provide(*this);
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->RegisterEventHandler(GameEventManager::EventId_LevelStarted, {this, &LevelCompletePanel::OnLevelStarted});
    listening_ = true;
  }
}

void LevelCompletePanel::Start() {
  // Over the popup manager, which registers later while the scene is built.
  registration_.Provide(*this);
}

void LevelCompletePanel::OnDestroy() {
  registration_.Withdraw();
  if (listening_ && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(GameEventManager::EventId_LevelStarted,
                                                         {this, &LevelCompletePanel::OnLevelStarted});
  }
}

void LevelCompletePanel::ShowPopup(std::string_view popupId, const Korb::EventPayload& inData,
                                   Korb::PopupClosed onClosed) {
  if (popupId != "level_complete") {
    // The scene's real popups (settings) are the popup manager's.
    if (Korb::PopupManager::Exists()) {
      Korb::PopupManager::Instance()->ShowPopup(popupId, inData, std::move(onClosed));
    } else {
      engine::Log::Info("[Popups] No popups yet: \"{}\" not shown", popupId);
    }
    return;
  }
  // The payload of the level-complete sequence: [1] moves, [3] the star earned now, [6] a gift hint.
  const int moves = Item(inData, 1, 0);
  const bool star = Item(inData, 3, false);
  const bool gift = Item(inData, 6, false);
  if (engine::ui::Label* label = text.Get()) {
    label->SetText(fmt::format("SOLVED IN {} MOVES{}{}", moves, star ? "\n<color=#FAD726>a perfect solve</color>" : "",
                               gift ? "\n<color=#7FD4A8>+1 hint</color>" : ""));
  }
  onClosed_ = std::move(onClosed);
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(true);
}

void LevelCompletePanel::Close(const std::string& action) {
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  Korb::PopupClosed answer = std::move(onClosed_);
  onClosed_ = nullptr;
  if (answer) {
    const Korb::EventPayload out{action};
    answer(false, &out);
  }
}

bool LevelCompletePanel::IsOpen() const {
  const engine::SceneObject* shown = panel.Get();
  return shown != nullptr && shown->ActiveSelf();
}

// A level started by any other way (the previous-level button, say) closes the panel unanswered.
void LevelCompletePanel::OnLevelStarted(const std::string& /*eventId*/, const Korb::EventPayload& /*data*/) {
  if (engine::SceneObject* shown = panel.Get()) shown->SetActive(false);
  onClosed_ = nullptr;
}

}  // namespace app
