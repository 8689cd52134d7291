#pragma once
// Opening a popup by id from code below the popup layer's owner (the board asks for "fill_cell").
// The popup manager provides it; until it does, a request only leaves a log line.

#include <string_view>

#include "core/service_locator.hpp"
#include "engine/log/log.hpp"

namespace Korb {

class IPopupOpener {
 public:
  virtual ~IPopupOpener() = default;
  virtual void Show(std::string_view popupId) = 0;
};

class NullPopupOpener final : public IPopupOpener {
 public:
  void Show(std::string_view popupId) override {
    engine::Log::Info("[Popups] No popups yet: \"{}\" not shown", popupId);
  }
};

using PopupOpeners = ServiceLocator<IPopupOpener, NullPopupOpener>;
using PopupOpenerRegistration = ServiceRegistration<IPopupOpener, NullPopupOpener>;

}  // namespace Korb
