/*
 * Sends pointer clicks and calls from code through one check before invoking onClick.
 */
#include "engine/ui/button.hpp"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& /*event*/) { Click(); }

void Button::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine::ui
