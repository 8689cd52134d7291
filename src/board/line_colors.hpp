#pragma once
// The palette of line colours, read from content ("#RRGGBB" or "#RRGGBBAA" strings).

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"

namespace Korb::Pintara {

/// The colour of "#RRGGBB" / "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view text, platform::Rgba& color);

/// The "line_colors" list of a palette file. A missing or broken file, or a bad entry, is logged and
/// leaves the built-in palette (the same colours) in its place, so the board is always coloured.
std::vector<platform::Rgba> LoadLineColors(const std::string& path);

/// The palette the game ships with.
std::vector<platform::Rgba> DefaultLineColors();

}  // namespace Korb::Pintara
