#pragma once
// The content rules of casual levels, beyond what the game's parser refuses: every level can be
// solved, shown by its own strokes, with room to spare.
// - Dots lie inside the playfield and clear of every wall, obstacle, spinning obstacle's sweep and
//   other dot (touch circles included).
// - Every pair's solution stroke runs from one of its dots to the other, inside the playfield,
//   with its drawn width clear of every wall and obstacle (the board boundary too, where the level
//   uses it), of every spinning obstacle's sweep, of the other pairs' dots, and of the other pairs'
//   strokes (the two ribbons never touch).
// - The hint's guide stroke (and the tutorial's) is such a stroke for its pair: drawn as it is, it
//   touches nothing it must not.
// - The board boundary is used by exactly the levels that show it (its number in the flow's list).
// The checks are plain geometry on the level's data, not the game's colliders.

#include <string>
#include <vector>

#include "casual/level/casual_level_data.hpp"

namespace casual_tools {

/// The problems of `level`, one line each; empty when it passes. `number` (1-based; 0 when unknown)
/// is the level's place in the list, for the board boundary's rule.
[[nodiscard]] std::vector<std::string> ValidateLevel(const Korb::Casual::CasualLevelData& level, int number);

/// The smallest distance from the segment a-b to the turned box; 0 when they touch.
[[nodiscard]] float SegmentBoxDistance(Korb::Casual::Vec2 a, Korb::Casual::Vec2 b, const Korb::Casual::CasualBox& box);
/// The smallest distance between the segments a-b and c-d; 0 when they touch.
[[nodiscard]] float SegmentSegmentDistance(Korb::Casual::Vec2 a, Korb::Casual::Vec2 b, Korb::Casual::Vec2 c,
                                           Korb::Casual::Vec2 d);

}  // namespace casual_tools
