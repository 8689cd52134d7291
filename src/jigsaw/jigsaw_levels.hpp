#pragma once
// The jigsaw's data: its pictures in play order (each with its number, its title and the template
// of its puzzle: the covered picture, its pieces and the fill bar) and their finished pictures.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/ui/sprite.hpp"

namespace Korb::Pintara {

struct JigsawLevels {
  int LvlNo = 0;
  std::string LvlTitle;
  engine::Template puzzleTemplate;
};

class GameLevels {
 public:
  std::vector<JigsawLevels> jigsawLevels;

  /// The finished picture of jigsaw `index` at `scale` pixels per picture unit. While a sprite of
  /// it is alive (the puzzle shows it) that same sprite comes back, so the finished-picture panel
  /// costs no second copy; null for an index without a picture.
  [[nodiscard]] std::shared_ptr<engine::ui::Sprite> JigsawSprite(int index, float scale);

 private:
  std::weak_ptr<engine::ui::Sprite> alive_;
  int aliveIndex_ = -1;
  float aliveScale_ = 0.0f;
};

}  // namespace Korb::Pintara
