#pragma once
// A menu entry the whole width of its column: a raised card that is a button, with an icon on the
// left, a title and a caption, and a chevron on the right ("Title", "Caption", "Icon", "Chevron").

#include <memory>
#include <string>

#include "engine/core/scene_object.hpp"
#include "ui/theme/theme_art.hpp"

namespace Korb::Pintara::views {

/// The square behind the icon; where an entry's title and caption start, from its left edge, and
/// how wide they are on a full row.
inline constexpr float kEntryIconWell = 112.0f;
inline constexpr float kEntryTextLeft = 40.0f + kEntryIconWell + 40.0f;
inline constexpr float kEntryTextWidth = 620.0f;

std::shared_ptr<engine::SceneObject> MakeEntryRow(std::string name, Korb::Theme::Icon icon, std::string title,
                                                  std::string caption);

}  // namespace Korb::Pintara::views
