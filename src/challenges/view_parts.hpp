#pragma once
// Small pieces the challenge views share: a label placed in one call, a pill, a disc with an icon,
// and a button that calls its target while the target lives.

#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Pintara::challenge_views {

/// A label in `style` pinned at `anchor` of `parent`, aligned `alignment`.
engine::ui::Label& AddText(engine::SceneObject& parent, std::string name, std::string text,
                           Korb::Theme::TextStyle style, engine::ui::Vec2 anchor, engine::ui::Vec2 size,
                           engine::ui::Vec2 at, platform::Rgba color = Korb::Theme::Palette::kTextPrimary,
                           engine::ui::TextAlignment alignment = engine::ui::TextAlignment::MiddleCenter);
/// A pill (the theme's round-ended shape) of `size` in `color`, letting pointers through.
engine::SceneObject& AddPill(engine::SceneObject& parent, std::string name, engine::ui::Vec2 size,
                             platform::Rgba color);
/// A round disc of `size` in `color` with `icon` at `iconSize` in `iconColor` on it.
engine::SceneObject& AddIconDisc(engine::SceneObject& parent, std::string name, Korb::Theme::Icon icon,
                                 platform::Rgba color, platform::Rgba iconColor, float size, float iconSize);

/// `call(target)` on a click, for as long as `target` lives.
template <typename T, typename Call>
void OnClick(engine::SceneObject& button, T& target, Call call) {
  button.GetComponent<engine::ui::Button>()->onClick.AddListener(target, [&target, call] { call(target); });
}

}  // namespace Korb::Pintara::challenge_views
