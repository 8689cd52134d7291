#pragma once
// The sizes and timings of the visual language, in reference units (the canvas is 1080 wide) and
// game seconds. Everything on screen is built from these, so screens and popups line up and move
// alike; change a value here, not at a call site.

namespace Korb::Theme {

/// Font sizes, largest first. Titles and buttons are bold; body and captions are regular.
struct TypeScale {
  static constexpr float kDisplay = 112.0f;  // the level number, the big result
  static constexpr float kTitle = 76.0f;     // a screen's or popup's title
  static constexpr float kHeading = 56.0f;   // a row's name, a section head
  static constexpr float kButton = 50.0f;    // labels on buttons
  static constexpr float kBody = 44.0f;      // running text
  static constexpr float kCaption = 34.0f;   // what a number means, secondary facts
  static constexpr float kSmall = 28.0f;     // badges, fine print
};

/// Gaps and margins on an 8-unit grid.
struct Spacing {
  static constexpr float kXs = 8.0f;
  static constexpr float kS = 16.0f;
  static constexpr float kM = 24.0f;
  static constexpr float kL = 40.0f;
  static constexpr float kXl = 64.0f;
  static constexpr float kXxl = 96.0f;
  /// Between a screen's edge and its content.
  static constexpr float kScreenMargin = 48.0f;
  /// Between a panel's edge and its content.
  static constexpr float kPanelPadding = 56.0f;
};

/// Corner radii of the drawn shapes (the art is drawn with them; sizes below respect them).
struct Radius {
  static constexpr float kSmall = 20.0f;   // level cells, badges
  static constexpr float kMedium = 32.0f;  // rows, cards
  static constexpr float kButton = 36.0f;  // buttons
  static constexpr float kLarge = 52.0f;   // panels and popups
};

/// The soft shadow under panels, and the lip under buttons that makes them read as pressable.
struct Shadow {
  static constexpr float kPanelBlur = 28.0f;
  static constexpr float kPanelOffsetY = 10.0f;  // the light comes from above
  static constexpr float kPanelAlpha = 0.55f;
  static constexpr float kButtonLip = 10.0f;
};

/// How long things move, in game seconds (a time scale of 0 freezes them).
struct Motion {
  static constexpr float kFast = 0.12f;      // a press, a tint
  static constexpr float kNormal = 0.22f;    // a row appearing, a label changing
  static constexpr float kScreen = 0.30f;    // a screen's swipe or fade
  static constexpr float kPopup = 0.28f;     // a popup's zoom or fade
  static constexpr float kStagger = 0.06f;   // between items that appear one after another
  static constexpr float kEmphasis = 0.45f;  // a pulse on something new (a star, a reward)
};

/// Sizes of the common pieces. A finger needs kMinTouchTarget in both directions.
struct Size {
  static constexpr float kMinTouchTarget = 120.0f;
  static constexpr float kButtonHeight = 150.0f;
  static constexpr float kButtonWidth = 620.0f;
  static constexpr float kSmallButtonWidth = 340.0f;
  static constexpr float kIconButton = 128.0f;  // a round button with an icon
  static constexpr float kIcon = 72.0f;         // an icon inside a button or row
  static constexpr float kTopBarHeight = 168.0f;
  static constexpr float kRowHeight = 200.0f;  // a pack in a list
  static constexpr float kLevelCell = 168.0f;  // a level in a pack's grid
  static constexpr float kBarHeight = 28.0f;   // a progress bar's track
};

}  // namespace Korb::Theme
