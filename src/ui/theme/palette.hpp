#pragma once
// The game's colours, in one place. The interface wears the board's dark theme: the background is
// the deep blue-black around the board, panels are the cell colour, raised controls and rows a step
// lighter, and one blue accent marks what the player should press next. Gold is for stars and
// rewards only, so it keeps meaning something.

#include "platform/geometry.hpp"

namespace Korb::Theme {

struct Palette {
  // Grounds, darkest first.
  static constexpr platform::Rgba kBackground{0.050f, 0.060f, 0.090f, 1.0f};
  static constexpr platform::Rgba kSurfaceSunken{0.075f, 0.085f, 0.125f, 1.0f};  // bar tracks, wells
  static constexpr platform::Rgba kSurface{0.105f, 0.115f, 0.160f, 1.0f};        // panels (the board's cell)
  static constexpr platform::Rgba kSurfaceRaised{0.160f, 0.180f, 0.250f, 1.0f};  // rows, secondary buttons
  static constexpr platform::Rgba kSurfaceHigh{0.215f, 0.235f, 0.320f, 1.0f};    // a row under the finger
  static constexpr platform::Rgba kOutline{0.200f, 0.215f, 0.285f, 1.0f};        // the board's grid line

  // Text.
  static constexpr platform::Rgba kTextPrimary{0.920f, 0.930f, 0.960f, 1.0f};
  static constexpr platform::Rgba kTextSecondary{0.560f, 0.600f, 0.700f, 1.0f};
  static constexpr platform::Rgba kTextDisabled{0.360f, 0.390f, 0.470f, 1.0f};
  static constexpr platform::Rgba kTextOnAccent{1.0f, 1.0f, 1.0f, 1.0f};

  // Meaning.
  static constexpr platform::Rgba kAccent{0.200f, 0.470f, 0.940f, 1.0f};
  static constexpr platform::Rgba kAccentBright{0.380f, 0.620f, 1.0f, 1.0f};
  static constexpr platform::Rgba kSuccess{0.240f, 0.780f, 0.470f, 1.0f};
  static constexpr platform::Rgba kGold{1.0f, 0.780f, 0.220f, 1.0f};
  static constexpr platform::Rgba kDanger{0.930f, 0.330f, 0.360f, 1.0f};
  static constexpr platform::Rgba kLocked{0.360f, 0.390f, 0.470f, 1.0f};

  // Layers.
  static constexpr platform::Rgba kScrim{0.0f, 0.0f, 0.0f, 0.64f};   // behind popups
  static constexpr platform::Rgba kShadow{0.0f, 0.0f, 0.0f, 0.55f};  // under panels
};

/// The same colour with another alpha.
constexpr platform::Rgba WithAlpha(platform::Rgba color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace Korb::Theme
