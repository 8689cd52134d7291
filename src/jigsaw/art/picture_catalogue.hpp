#pragma once
// The finished pictures of the jigsaw, in the order they are played, with their titles and the
// seed of their cut. A picture is drawn only when its texture is made (opening the jigsaw), at the
// pixels per unit of the screen it is shown on, and keeps no pixels once its texture has them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/sprite.hpp"
#include "jigsaw/art/scene_brush.hpp"

namespace Korb::Pintara::jigsaw_art {

struct PictureEntry {
  std::string_view title;
  /// Which way the knobs of its cut point and where they sit.
  std::uint32_t cutSeed;
  void (*paint)(SceneBrush& brush);
};

/// Every picture, in play order.
[[nodiscard]] std::size_t PictureCount();
/// Entry `index` (0 ≤ index < PictureCount()).
[[nodiscard]] const PictureEntry& Picture(std::size_t index);

/// Picture `index` drawn at `scale` pixels per picture unit.
[[nodiscard]] platform::PixelImage DrawPicture(std::size_t index, float scale);
/// A sprite that draws picture `index` at `scale` whenever its texture is made.
[[nodiscard]] std::shared_ptr<engine::ui::Sprite> MakePictureSprite(std::size_t index, float scale);
/// The size in pixels of a picture drawn at `scale`.
[[nodiscard]] platform::SizeI PicturePixels(float scale);

}  // namespace Korb::Pintara::jigsaw_art
