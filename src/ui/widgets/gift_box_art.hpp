#pragma once
// The gift box's two pictures, drawn by our own code: the body (a blue box with a gold ribbon) and
// the lid (a wider band with the ribbon and a bow). They are drawn in their own colours, not
// tinted, and share one scale so the lid sits on the body when both fill their rectangles.

#include <memory>

#include "engine/ui/sprite.hpp"
#include "platform/pixel_image.hpp"

namespace Korb {

struct GiftBoxArt {
  /// The body, `pixels` wide and 0.8 × pixels high.
  [[nodiscard]] static platform::PixelImage Body(int pixels);
  /// The lid and its bow, `pixels` wide and 0.6 × pixels high (the bow rises above the band).
  [[nodiscard]] static platform::PixelImage Lid(int pixels);
  /// Sprites that draw Body and Lid whenever a texture is made of them, keeping no pixels.
  [[nodiscard]] static std::shared_ptr<engine::ui::Sprite> BodySprite(int pixels);
  [[nodiscard]] static std::shared_ptr<engine::ui::Sprite> LidSprite(int pixels);
};

}  // namespace Korb
