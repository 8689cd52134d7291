#pragma once
// The casual world's pictures and colours, drawn by our own code on first use: the dot (a disc),
// its soft halo, the still obstacle (a rounded square) and the glow's spark. Walls and fans are
// solid bars with round ends, made of a rectangle and two discs. Everything is white and tinted,
// in the board's colours: the ground is the cell colour, walls the board's outline, obstacles its
// blocks, so a casual level reads as the same game.

#include <memory>

#include "board/board_art.hpp"
#include "engine/ui/sprite.hpp"
#include "platform/geometry.hpp"
#include "ui/theme/palette.hpp"

namespace Korb::Casual {

struct CasualColors {
  static constexpr platform::Rgba kBackdrop = Korb::Theme::Palette::kBackground;
  static constexpr platform::Rgba kGround = Korb::Pintara::BoardColors::kCell;
  static constexpr platform::Rgba kWall = Korb::Pintara::BoardColors::kBorder;
  static constexpr platform::Rgba kBlock = Korb::Pintara::BoardColors::kBlock;
  static constexpr platform::Rgba kFan = Korb::Pintara::BoardColors::kBorder;
  static constexpr float kHaloAlpha = 0.22f;
  static constexpr float kLineGlowAlpha = 0.16f;
  static constexpr float kLineGlowWidth = 2.4f;  // times the line's width
  static constexpr float kGuideAlpha = 0.5f;
};

class CasualArt {
 public:
  using SpritePtr = std::shared_ptr<engine::ui::Sprite>;

  static const CasualArt& Get();
  CasualArt();

  SpritePtr disc;   // a full disc, edge to edge
  SpritePtr halo;   // a soft glow, fading to its edge
  SpritePtr block;  // a rounded square
  SpritePtr spark;  // a small glow with a bright core
};

}  // namespace Korb::Casual
