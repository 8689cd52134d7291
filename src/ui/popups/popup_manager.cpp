/*
 * Opens popups by id, lists the open ones and pauses or resumes the time-trial clock around some
 * of them. Both shorter Show calls and ShowPopup end in the three-argument Show, the one place
 * that adds to the list. OnPopupHiding takes entries off again, while CloseActivePopup works on
 * the last one.
 */
#include "ui/popups/popup_manager.hpp"

#include <utility>

#include "engine/log/log.hpp"
#include "ui/services/time_trial_clock.hpp"
#include "ui/ui_ids.hpp"

namespace Korb {

void PopupManager::Awake() {
  if (SetInstance()) opener_.Provide(*this);
  activePopups_.clear();
  for (const PopupInfo& info : popupInfos) {
    if (Popup* popup = info.popup.Get()) popup->Initialize();
  }
}

Popup* PopupManager::GetPopupById(std::string_view id) const {
  for (const PopupInfo& info : popupInfos) {
    // The first entry with the id decides: if its popup is gone the result is null, even when a
    // later entry repeats the id.
    if (info.popupId == id) return info.popup.Get();
  }
  return nullptr;
}

void PopupManager::Show(std::string_view id) {
  Show(id, nullptr, nullptr);
  if (id == PopupIds::kSettings) TimeTrialClocks::Get().TimerPause();
}

void PopupManager::Show(std::string_view id, const EventPayload* inData) { Show(id, inData, nullptr); }

void PopupManager::Show(std::string_view id, const EventPayload* inData, PopupClosed popupClosed) {
  Popup* popup = GetPopupById(id);
  if (popup == nullptr) {
    engine::Log::Error("[PopupController] Popup with id {} does not exist", id);
    return;
  }
  if (!popup->Show(inData, std::move(popupClosed))) return;
  // Reached only when the popup really opened, whereas settings pause the clock even after a
  // refusal.
  if (id == PopupIds::kLevelComplete) TimeTrialClocks::Get().TimerPause();
  activePopups_.emplace_back(popup);
}

void PopupManager::ShowPopup(std::string_view popupId, const EventPayload& inData, PopupClosed onClosed) {
  Show(popupId, inData.empty() ? nullptr : &inData, std::move(onClosed));
  // Opened from a gear below this layer, settings stop the clock as Show(id) does.
  if (popupId == PopupIds::kSettings) TimeTrialClocks::Get().TimerPause();
}

bool PopupManager::CloseActivePopup() {
  // Popups destroyed while open are dropped first, so back() below yields a live popup and a dead
  // entry cannot use up the back key.
  std::erase_if(activePopups_, [](const engine::Handle<Popup>& h) { return h.Get() == nullptr; });
  if (activePopups_.empty()) return false;
  Popup* popup = activePopups_.back().Get();
  if (popup->CanAndroidBackClosePopup()) popup->Hide(true);
  return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
  for (auto it = activePopups_.rbegin(); it != activePopups_.rend(); ++it) {
    if (it->Get() == &popup) {
      // base() points one past the reverse iterator's element, hence the std::next: with [A, B]
      // and B hiding, this erases index 1, which is B.
      activePopups_.erase(std::next(it).base());
      break;
    }
  }
  if (&popup == GetPopupById(PopupIds::kSettings)) TimeTrialClocks::Get().ResumeAfterSettings();
}

std::vector<Popup*> PopupManager::ActivePopups() const {
  std::vector<Popup*> out;
  for (const engine::Handle<Popup>& handle : activePopups_) {
    if (Popup* popup = handle.Get()) out.push_back(popup);
  }
  return out;
}

}  // namespace Korb
