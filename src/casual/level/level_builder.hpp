#pragma once
// Turns a casual level's data into the world objects the drawing controller plays on, following
// its conventions:
// - "Level": its first child "Dots" holds exactly the dots. A dot is named after its pair ("Cyan"),
//   tagged "Dot1" or "Dot2", with a circle collider of the pair's touch radius and a disc sprite of
//   the pair's colour with a soft halo.
// - Walls, still obstacles and the bars of spinning obstacles are objects named "Collider", tagged
//   "Boundry", each with a box collider of its drawn size; a spinning obstacle turns with a
//   FanSpinner on the object that holds its bars.
// - The ground (the playfield's cells) is drawn under everything and has no collider.
// Hint and tutorial objects: a guide line (HintLine_Casual / TutorialLine) along the stroke, in
// the pair's colour and see-through, and a pointing hand (HintHand_Casual / TutorialHand) walking it.

#include <memory>

#include "casual/level/casual_level_data.hpp"
#include "engine/core/scene_object.hpp"

namespace Korb::Casual {

/// Drawing orders of the casual world, lowest first.
struct CasualSorting {
  static constexpr int kBackdrop = -100;
  static constexpr int kGround = -50;
  static constexpr int kGuide = -5;
  static constexpr int kLineGlow = 0;
  static constexpr int kLine = 1;
  static constexpr int kWall = 5;
  static constexpr int kFan = 6;
  static constexpr int kHalo = 7;
  static constexpr int kDot = 8;
  static constexpr int kBurst = 15;
  static constexpr int kHand = 20;
};

/// Which collider is on top where several cover a point: a dot, then a line, then a wall.
struct CasualColliderOrder {
  static constexpr int kWall = 1;
  static constexpr int kLine = 2;
  static constexpr int kDot = 3;
};

struct CasualNames {
  static constexpr const char* kWallName = "Collider";
  static constexpr const char* kWallTag = "Boundry";
  static constexpr const char* kLineTag = "line";
  static constexpr const char* kFirstDotTag = "Dot1";
  static constexpr const char* kSecondDotTag = "Dot2";
  static constexpr const char* kLinePrefix = "Line";
};

/// The level's object (unborn): "Level" with "Dots" first, then "Ground", "Walls", "Blocks", "Fans".
[[nodiscard]] std::shared_ptr<engine::SceneObject> BuildLevelObject(const CasualLevelData& level);
/// The hint object (unborn): the hint stroke's guide line and hand.
[[nodiscard]] std::shared_ptr<engine::SceneObject> BuildHintObject(const CasualLevelData& level);
/// The tutorial object (unborn): the tutorial stroke (the hint's when the level has none).
[[nodiscard]] std::shared_ptr<engine::SceneObject> BuildTutorialObject(const CasualLevelData& level);

/// A bar with round ends in `color`: a wall named "Collider", tagged "Boundry", with its box
/// collider (when `collider`) sized `size` and turned `angle` degrees.
[[nodiscard]] std::shared_ptr<engine::SceneObject> MakeWallObject(const CasualBox& box, platform::Rgba color,
                                                                  int sortingOrder, bool collider = true);

/// Replaces the walls under `frame` with the board boundary of `bounds` (see BoardBoundaryWalls).
void FitBoardBoundary(engine::SceneObject& frame, const Bounds2D& bounds, float thickness);

}  // namespace Korb::Casual
