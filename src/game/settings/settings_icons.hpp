#pragma once
// The settings rows' icons, which the theme's set does not have: a music note, a speaker with its
// sound waves, a phone shaking, an eye (the colour-blind aid), each also crossed out for the switch
// off; and three dots of different shapes (the dot shapes), which has no off. Drawn as the theme's
// icons are (white on clear, on a 128-unit square, one stroke weight), tinted by the image.

#include <cstdint>
#include <memory>

#include "engine/ui/sprite.hpp"

namespace Korb::Mosskey {

enum class SettingIcon : std::uint8_t { Music, Sound, Vibration, ColorBlind, Shapes };

/// The icon, on or crossed out; drawn once per run.
[[nodiscard]] const std::shared_ptr<engine::ui::Sprite>& SettingIconSprite(SettingIcon icon, bool on);

}  // namespace Korb::Mosskey
