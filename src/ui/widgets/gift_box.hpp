#pragma once
// The gift box of the level-complete popup: a body, a lid and the reward inside. When a gift is
// awarded it flies from its place in the popup to the centre of the gift layer, the lid lifts
// away, the reward rises out of it and the body fades. ResetUI puts everything back, so the box is
// ready for the next show. Runs on game time.
//
//   1. the reward hides; the box moves to (0, 0) and scale 1 over 1 s on animCurve, then waits 0.5 s;
//   2. the lid rises to y = 100 and fades out over 0.5 s (ease-out), then switches off;
//   3. the reward shows, rises to y = 300 and fades in over 0.5 s (ease-out); 0.15 s later
//   4. the body fades out over 0.5 s (ease-out) and switches off.

#include "engine/core/handle.hpp"
#include "engine/core/vec3.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class GiftBox : public UIComponentBase {
 public:
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kPartSeconds = 0.5f;

  engine::Handle<engine::ui::CanvasGroup> giftBase;
  engine::Handle<engine::ui::CanvasGroup> giftTop;
  engine::Handle<engine::ui::CanvasGroup> giftContainer;
  /// The flight into place: a little past the target and back.
  engine::ui::AnimationCurve animCurve =
      engine::ui::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.7f, 1.08f}, {1.0f, 1.0f}});

  /// Starts the opening on this box; the caller may wait for the handle (WaitForRoutine).
  engine::RoutineHandle StartOpening();
  /// Stops an opening and puts the box back where it was created, closed.
  void ResetUI();
  [[nodiscard]] bool IsOpening() const { return IsRoutineRunning(opening_); }

 protected:
  void Awake() override;

 private:
  engine::Routine PlayOpenAnimation();

  engine::Handle<engine::SceneObject> originalParent_;
  engine::Vec3 originalScale_{1.0f, 1.0f, 1.0f};
  engine::ui::Vec2 originalPosition_;
  engine::RoutineHandle opening_;
};

}  // namespace Korb
