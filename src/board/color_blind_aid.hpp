#pragma once
// The colour-blind aid: a setting the player turns on in the settings popup (off unless they do).
// While it is on, the board draws its lines in a palette chosen so that every pair of its first
// eight colours stays apart for protanopes, deuteranopes and tritanopes, and each pair's dots carry
// a symbol of their own (end_point_symbols.hpp), so no pair depends on its colour alone. A board
// reads the setting when it lays out a level, as it does the dot shape.

#include <string_view>

namespace Korb::Pintara {

class ColorBlindAid {
 public:
  /// The preference (int): 1 while the aid is on.
  static constexpr std::string_view kPrefKey = "ColorBlindAid";
  /// The palette's file in the content folder, beside line_colors.json.
  static constexpr std::string_view kPaletteFile = "line_colors_colour_blind.json";

  [[nodiscard]] static bool IsOn();
  static void SetOn(bool on);
};

}  // namespace Korb::Pintara
