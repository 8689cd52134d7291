#pragma once
// Opens the scene's popups by id and keeps the open ones in the order they were opened, so the
// back key closes the most recent first. Popups are registered in popupInfos (scene
// configuration) and each is hidden when the manager is created.
//
// - Show(id, inData, callback): an unknown id is an error line; a popup that is not hidden
//   ignores the request (the callback is not kept, the popup is not listed twice). Opening
//   "settings" (through Show(id) or the opener's ShowPopup, opened or not) or "level_complete"
//   pauses the time-trial clock; the settings closing lets a clock they paused count on.
// - CloseActivePopup() (the back key): false when none is open; otherwise the most recent one is
//   closed as cancelled if it allows the back key, and the key counts as taken either way.
// - A popup leaves the list of open popups as soon as its hide begins.
//
// Code below the UI layer opens popups through Korb::IPopupOpener (popup_service.hpp), which this
// manager provides.

#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_data.hpp"
#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "ui/popups/popup.hpp"
#include "ui/popups/popup_service.hpp"

namespace Korb {

class PopupManager : public SingletonComponent<PopupManager>, public IPopupOpener {
 public:
  struct PopupInfo {
    std::string popupId;
    engine::Handle<Popup> popup;
  };

  std::vector<PopupInfo> popupInfos;

  /// No input, no callback; "settings" pauses the time-trial clock, opened or not.
  void Show(std::string_view id);
  void Show(std::string_view id, const EventPayload* inData);
  void Show(std::string_view id, const EventPayload* inData, PopupClosed popupClosed);
  /// The back key: see above.
  bool CloseActivePopup();
  /// Takes `popup` off the list of open popups (the most recent entry of it).
  void OnPopupHiding(Popup& popup);

  // IPopupOpener.
  using IPopupOpener::ShowPopup;
  void ShowPopup(std::string_view popupId, const EventPayload& inData, PopupClosed onClosed) override;

  /// The open popups, most recent last.
  [[nodiscard]] std::vector<Popup*> ActivePopups() const;

 protected:
  void Awake() override;

 private:
  [[nodiscard]] Popup* GetPopupById(std::string_view id) const;

  std::vector<engine::Handle<Popup>> activePopups_;
  PopupOpenerRegistration opener_;
};

}  // namespace Korb
