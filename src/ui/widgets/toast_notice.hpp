#pragma once
// A short line of text that fades in over whatever is shown, stays a moment and fades away
// ("Copied to the clipboard"). A new notice replaces one still showing. It never takes taps.
// Put it on a pill-shaped object with a canvas group; `text` is the label inside.

#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/label.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ToastNotice : public UIComponentBase {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kShownSeconds = 1.6f;

  engine::Handle<engine::ui::Label> text;

  /// Shows `message`; the object switches itself on for it and off afterwards.
  void Show(std::string message);
  [[nodiscard]] bool IsShowing() const { return Object().ActiveSelf(); }

 protected:
  void Awake() override;

 private:
  engine::Routine Run();

  engine::RoutineHandle running_;
};

/// The notice in the visual language: a pill at the foot of `root`, its label inside, switched off
/// until shown.
ToastNotice& AddToastNotice(engine::SceneObject& root);

}  // namespace Korb
