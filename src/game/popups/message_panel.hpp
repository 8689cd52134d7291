#pragma once
// The panel the game's small popups share: a title with a close button level with it, a large
// icon in a well and a paragraph under it; the caller adds its buttons below. The panel is centred
// on `popup`'s scrim and is the zoom's container.

#include <string>

#include "engine/core/scene_object.hpp"
#include "ui/popups/popup.hpp"
#include "ui/theme/theme_art.hpp"

namespace Korb::Pintara {

struct MessagePanel {
  static constexpr float kWidth = 900.0f;
  /// The paragraph's height: room for four lines of body text.
  static constexpr float kTextHeight = 220.0f;
  /// Where the content below the paragraph may start, from the panel's top.
  static constexpr float kContentTop = 56.0f + 110.0f + 24.0f + 200.0f + 24.0f + kTextHeight;

  /// A panel `height` tall on the popup's object, zooming in as the other popups do.
  static engine::SceneObject& Build(Korb::Popup& popup, const std::string& title, Korb::Theme::Icon icon,
                                    const std::string& text, float height);
};

}  // namespace Korb::Pintara
