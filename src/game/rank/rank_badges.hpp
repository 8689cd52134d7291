#pragma once
// The 25 rank badges, drawn by our own code. Five tiers of five: each tier has its own shape and
// metal (a bronze medal, a silver shield, a gold hexagon, an emerald star, a violet crowned crest),
// and within a tier the badge gains a pip per rank, so every badge differs from every other and a
// higher rank reads as more. A badge takes several milliseconds to draw, so the scene makes clear
// placeholders and the RankBadgeArtist paints each when it is first shown.

#include <memory>
#include <vector>

#include "engine/ui/sprite.hpp"
#include "platform/pixel_image.hpp"

namespace Korb::Pintara {

class RankBadges {
 public:
  static constexpr int kCount = 25;
  static constexpr int kPixels = 160;

  /// The picture of badge `rank` (0 to kCount − 1; others are clamped).
  [[nodiscard]] static platform::PixelImage Draw(int rank, int pixels = kPixels);
  /// kCount sprites, each a clear one-pixel placeholder until painted.
  [[nodiscard]] static std::vector<std::shared_ptr<engine::ui::Sprite>> MakePlaceholders();
};

}  // namespace Korb::Pintara
