#pragma once
// Opening a popup by id from code that cannot see the popup manager (the board asks for
// "fill_cell"; the game manager shows "level_complete" with its results and acts on the answer).
// The popup manager provides it; until it does, a request only leaves a log line and no answer.

#include <functional>
#include <string_view>

#include "core/events/event_data.hpp"
#include "core/services/service_locator.hpp"
#include "engine/log/log.hpp"

namespace Korb {

/// A popup's answer: whether it was cancelled (the back key), and its output values — null when it
/// closed without any (a dismissal without a choice).
using PopupClosed = std::function<void(bool cancelled, const EventPayload* outData)>;

class IPopupOpener {
 public:
  virtual ~IPopupOpener() = default;
  /// `inData` is read by the popup while it opens; `onClosed` (may be empty) runs once when it closes.
  virtual void ShowPopup(std::string_view popupId, const EventPayload& inData, PopupClosed onClosed) = 0;
  void ShowPopup(std::string_view popupId) { ShowPopup(popupId, {}, nullptr); }
};

class NullPopupOpener final : public IPopupOpener {
 public:
  using IPopupOpener::ShowPopup;
  void ShowPopup(std::string_view popupId, const EventPayload& /*inData*/, PopupClosed /*onClosed*/) override {
    engine::Log::Info("[Popups] No popups yet: \"{}\" not shown", popupId);
  }
};

using PopupOpeners = ServiceLocator<IPopupOpener, NullPopupOpener>;
using PopupOpenerRegistration = ServiceRegistration<IPopupOpener, NullPopupOpener>;

}  // namespace Korb
