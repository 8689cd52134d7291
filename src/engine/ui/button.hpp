#pragma once
// A clickable control: onClick runs when a press and release land on it with no drag between. A
// button that is not interactable takes the click and does nothing, so nothing under it reacts.

#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& event) override;
  /// Clicks it from code (as the pointer would): only when active and interactable.
  void Click();
};

}  // namespace engine::ui
