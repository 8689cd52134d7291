#pragma once
// Small pieces the screen builders share: a layout element in one call, a button that calls its
// target (the listener's owner: a press after the target is gone does nothing), and text alignment.

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_element.hpp"

namespace Korb::Pintara::views {

inline engine::ui::LayoutElement& Element(engine::SceneObject& object, float preferredHeight, float flexible = 0.0f,
                                          float min = -1.0f) {
  auto& element = object.AddComponent<engine::ui::LayoutElement>();
  element.SetPreferredHeight(preferredHeight);
  element.SetFlexibleHeight(flexible);
  element.SetMinHeight(min);
  return element;
}

template <typename T, typename Call>
void OnClick(engine::SceneObject& button, T& target, Call call) {
  button.GetComponent<engine::ui::Button>()->onClick.AddListener(target, [&target, call] { call(target); });
}

inline engine::ui::Label& LabelOf(engine::SceneObject& object) { return *object.GetComponent<engine::ui::Label>(); }

inline engine::SceneObject& Aligned(engine::SceneObject& label, engine::ui::TextAlignment alignment) {
  LabelOf(label).SetAlignment(alignment);
  return label;
}

}  // namespace Korb::Pintara::views
