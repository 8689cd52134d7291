#pragma once
// The studio's other games the cross-promotion panel shows: each with its name, its store page, the
// name analytics knows it by, and its icon, drawn by our own code.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprite.hpp"

namespace extras {

struct PromotedGame {
  std::string name;
  std::string storeLink;
  std::string analyticsName;
  std::shared_ptr<engine::ui::Sprite> icon;
};

/// The three promoted games, in their fixed order.
[[nodiscard]] const std::vector<PromotedGame>& PromotedGames();

}  // namespace extras
