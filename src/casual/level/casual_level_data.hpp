#pragma once
// One casual level as its file describes it (content/casual/level_NNN.json, format 1, documented in
// content/casual/README.md): the playfield, the pairs of dots, the walls, the still obstacles and
// the spinning ones, a solution stroke for every pair and the hint's guide stroke (level 1 also
// carries its tutorial's). Everything is in world units, y up.
//
// The parser is strict: a level that is not exactly of the format is refused with a message that
// names the member ("dots[2].a: expected [x, y]"), and the game plays no part of it. The writer
// gives the canonical text, so the content tool writes the same bytes for the same level.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world2d/bounds2d.hpp"
#include "platform/geometry.hpp"

namespace Korb::Casual {

using engine::world2d::Bounds2D;
using engine::world2d::Vec2;

/// The two dots of one pair: equal name, tags "Dot1" and "Dot2".
struct CasualPair {
  std::string name;
  platform::Rgba color;
  Vec2 a;
  Vec2 b;
  /// The dots' touch circle (their colliders), and the disc drawn (at most the touch circle).
  float radius = 0.5f;
  float visualRadius = 0.4f;
};

/// A box the lines must not cross: a wall along a corridor or a still obstacle.
struct CasualBox {
  Vec2 center;
  Vec2 size;
  float angle = 0.0f;  // degrees, counter-clockwise
};

/// A spinning obstacle: `arms` bars (1 to 4) of `length` × `width` crossing at its centre, turning
/// `speed` degrees a second.
struct CasualFan {
  Vec2 center;
  float length = 1.0f;
  float width = 0.1f;
  int arms = 2;
  float speed = 50.0f;
  /// The radius of the disc its bars sweep.
  [[nodiscard]] float SweepRadius() const;
};

/// A freehand stroke for a pair, from one of its dots to the other.
struct CasualStroke {
  std::string pair;
  std::vector<Vec2> points;
};

struct CasualLevelData {
  static constexpr int kFormat = 1;
  static constexpr std::size_t kMaxPairs = 16;
  static constexpr std::size_t kMaxShapes = 4000;
  static constexpr std::size_t kMaxStrokePoints = 20000;

  std::string id;
  std::string name;
  /// The playfield's box: what the camera fits and what the board boundary frames.
  Bounds2D bounds;
  /// The rectangles of the playfield's ground (the cells a shaped board keeps), drawn under everything.
  std::vector<Bounds2D> ground;
  float lineWidth = 0.26f;
  float wallThickness = 0.16f;
  /// The level has no outline of its own: the flow's board boundary (a frame round `bounds`) closes it.
  bool boardBoundary = false;
  std::vector<CasualPair> pairs;
  std::vector<CasualBox> walls;
  std::vector<CasualBox> blocks;
  std::vector<CasualFan> fans;
  std::vector<CasualStroke> solution;
  CasualStroke hint;
  std::optional<CasualStroke> tutorial;

  [[nodiscard]] const CasualPair* FindPair(std::string_view pairName) const;
  [[nodiscard]] const CasualStroke* SolutionFor(std::string_view pairName) const;
};

struct CasualLevelParse {
  bool ok = false;
  std::string error;  // why it was refused
  CasualLevelData level;
};

/// Reads a level file's text (see the format above).
[[nodiscard]] CasualLevelParse ParseCasualLevel(std::string_view text);

/// The canonical text of `level`: the same level always gives the same bytes.
[[nodiscard]] std::string WriteCasualLevel(const CasualLevelData& level);

/// The four walls of the board boundary round `bounds`, `thickness` thick, their outer edges on the
/// box's edges and overlapping at the corners.
[[nodiscard]] std::vector<CasualBox> BoardBoundaryWalls(const Bounds2D& bounds, float thickness);

/// "#RRGGBB" of a colour (the alpha left out).
[[nodiscard]] std::string HexColor(platform::Rgba color);

}  // namespace Korb::Casual
