#pragma once
// The interface's pictures, drawn by our own code whenever a texture is made of them: the panel with its soft shadow,
// the button with its lip, the round icon button, cards for rows and cells, the pill of bars and badges, and the icons.
// Everything is drawn white (shadows black) so an image's colour tints it: one button picture serves the blue primary
// and the slate secondary buttons alike.
//
// Sliced pictures are drawn at one pixel per reference unit (pixels per unit 100), so their corners
// keep the radii of metrics.hpp at any size of the element; icons are drawn large and scaled down.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/ui/sprite.hpp"

namespace Korb::Theme {

enum class Icon : std::uint8_t {
  Star,
  StarOutline,
  Hint,
  Gift,
  Lock,
  Back,
  Settings,
  Play,
  ChevronLeft,
  ChevronRight,
  Check,
  Close,
  Share,
  Grid,       // a pack's levels
  Stack,      // bundles of packs
  Calendar,   // the daily reward
  Sun,        // the daily puzzles
  Trophy,     // the weekly puzzles
  Stopwatch,  // the time trial
  FreeDraw,   // two dots joined by a freehand stroke: the casual mode
  Skip,       // on to the next: a triangle against a bar
  Puzzle,     // a jigsaw piece
};
inline constexpr std::size_t kIconCount = static_cast<std::size_t>(Icon::Puzzle) + 1;

class ThemeArt {
 public:
  using SpritePtr = std::shared_ptr<engine::ui::Sprite>;

  /// The pictures of the run, drawn on first use.
  static const ThemeArt& Get();
  ThemeArt();

  /// Sliced: the rounded panel body with its shadow around it. The body sits `PanelPad()` inside
  /// the picture on every side, so the image reaches that far past the panel it backs.
  SpritePtr panel;
  /// Sliced: a rounded button, its lower `Shadow::kButtonLip` a darker lip.
  SpritePtr button;
  /// Simple: a round button with its lip.
  SpritePtr disc;
  /// Sliced: a rounded card for rows (Radius::kMedium), and its 4-unit outline.
  SpritePtr card, cardOutline;
  /// Sliced: a small rounded card for level cells (Radius::kSmall).
  SpritePtr cell;
  /// Sliced: a shape with round ends, for bars and badges (drawn 64 high; scale its border).
  SpritePtr pill;
  /// Simple: a soft round glow, for what the player should notice.
  SpritePtr glow;

  [[nodiscard]] const SpritePtr& IconSprite(Icon icon) const { return icons_[static_cast<std::size_t>(icon)]; }

  /// How far the panel picture's shadow reaches past the panel's body.
  [[nodiscard]] static float PanelPad();
  /// The pixel size icons are drawn at.
  static constexpr int kIconPixels = 128;
  static constexpr float kPillPixels = 64.0f;

 private:
  std::array<SpritePtr, kIconCount> icons_;
};

/// Draws one icon, white on clear, `pixels` square (exposed for tests and tools).
platform::PixelImage DrawIcon(Icon icon, int pixels);

}  // namespace Korb::Theme
