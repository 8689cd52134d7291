#pragma once
// The base of controls that take input (buttons): interactable, pressed while held, and a colour
// tint on a target graphic for each state. The tint is multiplied in when the graphic is drawn; the
// colour the game gives the graphic stays as it set it. A canvas group above with interactable off
// makes the control non-interactable too.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/tint_colors.hpp"

namespace engine::ui {

enum class Transition : std::uint8_t { None, ColorTint };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  /// This control's own switch.
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Its own switch, and every canvas group above it allows interaction.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool IsPressed() const { return pressed_; }

  /// Defaults to the graphic on the same object.
  [[nodiscard]] Graphic* TargetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  TintColors colors;
  Transition transition = Transition::ColorTint;

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

  /// Puts the tint of the current state on the target. The canvas calls it while drawing, with
  /// what the canvas groups above allow.
  void ApplyTransition(bool groupsAllowInteraction);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] platform::Rgba StateTint(bool groupsAllowInteraction) const;

  Handle<Graphic> target_;
  bool targetChosen_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
