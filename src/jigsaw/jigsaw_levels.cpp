/*
 * Makes picture sprites on demand and remembers the latest one through a weak pointer, so it is
 * shared while someone holds it and freed afterwards.
 */
#include "jigsaw/jigsaw_levels.hpp"

#include "jigsaw/art/picture_catalogue.hpp"

namespace Korb::Pintara {

std::shared_ptr<engine::ui::Sprite> GameLevels::JigsawSprite(int index, float scale) {
  if (index < 0 || static_cast<std::size_t>(index) >= jigsaw_art::PictureCount()) return nullptr;
  // Index and scale must both match exactly; another scale draws the picture anew.
  if (std::shared_ptr<engine::ui::Sprite> sprite = alive_.lock();
      sprite && aliveIndex_ == index && aliveScale_ == scale) {
    return sprite;
  }
  std::shared_ptr<engine::ui::Sprite> sprite = jigsaw_art::MakePictureSprite(static_cast<std::size_t>(index), scale);
  alive_ = sprite;
  aliveIndex_ = index;
  aliveScale_ = scale;
  return sprite;
}

}  // namespace Korb::Pintara
