#include "board/end_point_shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/render/painter.hpp"

namespace Korb::Pintara {
namespace {

using engine::Painter;
using platform::Vec2;

constexpr float kPi = 3.14159265f;
constexpr Vec2 kCentre{0.5f, 0.5f};

// Shapes are distances on the unit cell (0..1, y down); every shape stays inside a disc of about
// 0.4 around the centre, so it never touches the cell's sides and the grid lines stay clear.
struct ShapeDef {
  const char* name;
  BoardArt::DotShape body;
  BoardArt::DotShape silhouette;  // hollow shapes only: the body with its hole filled
  // The colour-blind aid's symbol: the largest square about this centre that stays on the body
  // (or, for a hollow shape, inside its hole), as half its side.
  Vec2 symbolCentre{0.5f, 0.5f};
  float symbolRadius = 0.2f;
};

// A regular polygon (or a star, when `inner` > 0) around `centre`, its first point straight up.
std::vector<Vec2> Polygon(Vec2 centre, int corners, float radius, float inner = 0.0f) {
  std::vector<Vec2> points;
  const int count = inner > 0.0f ? corners * 2 : corners;
  for (int k = 0; k < count; ++k) {
    const float angle = -kPi * 0.5f + 2.0f * kPi * static_cast<float>(k) / static_cast<float>(count);
    const float r = inner > 0.0f && k % 2 == 1 ? inner : radius;
    points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
  }
  return points;
}

// A polygon with its corners rounded by `rounding` (the outline moves out by as much).
BoardArt::DotShape RoundedPolygon(std::vector<Vec2> points, float rounding) {
  return [points = std::move(points), rounding](Vec2 p) { return Painter::PolygonDistance(p, points) - rounding; };
}

// The classic two-lobed heart: its tip at the origin, lobes up (y up), about 1.2 wide and 1.1 high.
float HeartDistance(float x, float y) {
  x = std::fabs(x);
  if (x + y > 1.0f) return std::hypot(x - 0.25f, y - 0.75f) - std::sqrt(2.0f) / 4.0f;
  const float toTop = x * x + (y - 1.0f) * (y - 1.0f);
  const float m = 0.5f * std::max(x + y, 0.0f);
  const float toAxis = (x - m) * (x - m) + (y - m) * (y - m);
  const float d = std::sqrt(std::min(toTop, toAxis));
  return x - y < 0.0f ? -d : d;
}

const std::vector<ShapeDef>& Definitions() {
  static const std::vector<ShapeDef> shapes = [] {
    std::vector<ShapeDef> list;
    list.push_back({"Circle", BoardArt::CircleShape(), {}, kCentre, 0.21f});
    list.push_back({"Square",
                    [](Vec2 p) {
                      return Painter::RoundedRectDistance(p, {0.205f, 0.205f, 0.59f, 0.59f}, 0.09f);
                    },
                    {},
                    kCentre,
                    0.22f});
    list.push_back({"Diamond",
                    RoundedPolygon({{0.5f, 0.14f}, {0.86f, 0.5f}, {0.5f, 0.86f}, {0.14f, 0.5f}}, 0.03f),
                    {},
                    kCentre,
                    0.17f});
    // Drawn a little low: a triangle's weight sits in its base.
    list.push_back({"Triangle",
                    RoundedPolygon({{0.5f, 0.16f}, {0.85f, 0.77f}, {0.15f, 0.77f}}, 0.035f),
                    {},
                    {0.5f, 0.58f},
                    0.14f});
    list.push_back({"Hexagon", RoundedPolygon(Polygon(kCentre, 6, 0.345f), 0.025f), {}, kCentre, 0.21f});
    list.push_back({"Star", RoundedPolygon(Polygon({0.5f, 0.53f}, 5, 0.39f, 0.175f), 0.02f), {}, {0.5f, 0.54f}, 0.14f});
    list.push_back({"Heart",
                    [](Vec2 p) {
                      constexpr float kScale = 0.58f;  // 0.70 of the cell wide, 0.64 high
                      constexpr float kTip = 0.82f;
                      return HeartDistance((p.x - 0.5f) / kScale, (kTip - p.y) / kScale) * kScale;
                    },
                    {},
                    {0.5f, 0.46f},
                    0.16f});
    list.push_back({"Ring", [](Vec2 p) { return std::fabs(Painter::CircleDistance(p, kCentre, 0.27f)) - 0.09f; },
                    [](Vec2 p) { return Painter::CircleDistance(p, kCentre, 0.36f); }, kCentre, 0.12f});
    list.push_back({"Flower",
                    [](Vec2 p) {
                      float d = Painter::CircleDistance(p, kCentre, 0.17f);
                      for (int k = 0; k < 6; ++k) {
                        const float angle = -kPi * 0.5f + kPi * static_cast<float>(k) / 3.0f;
                        const Vec2 petal{0.5f + 0.2f * std::cos(angle), 0.5f + 0.2f * std::sin(angle)};
                        d = std::min(d, Painter::CircleDistance(p, petal, 0.14f));
                      }
                      return d;
                    },
                    {},
                    kCentre,
                    0.2f});
    return list;
  }();  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the shapes live for the run; nothing leaks
  return shapes;
}

constexpr std::size_t kClassCount = std::size(EndPointShapes::kSizeClasses);

std::size_t ClassIndex(float cellPixels) {
  for (std::size_t i = 0; i < kClassCount; ++i) {
    if (static_cast<float>(EndPointShapes::kSizeClasses[i]) >= cellPixels) return i;
  }
  return kClassCount - 1;
}

bool InRange(int index) { return index >= 0 && index < EndPointShapes::Count(); }

}  // namespace

int EndPointShapes::Count() { return static_cast<int>(Definitions().size()); }

std::vector<std::string> EndPointShapes::Names() {
  std::vector<std::string> names;
  for (const ShapeDef& shape : Definitions()) names.emplace_back(shape.name);
  return names;
}

int EndPointShapes::SizeClassFor(float cellPixels) { return kSizeClasses[ClassIndex(cellPixels)]; }

const ShapesInfo& EndPointShapes::Info(int index, float cellPixels) {
  using Row = std::array<std::optional<ShapesInfo>, kClassCount>;
  static std::vector<Row> drawn(Definitions().size());
  const auto shape = static_cast<std::size_t>(InRange(index) ? index : 0);
  const std::size_t sizeClass = ClassIndex(cellPixels);
  std::optional<ShapesInfo>& slot = drawn[shape][sizeClass];
  if (!slot) {
    const ShapeDef& def = Definitions()[shape];
    const BoardArt::EndPoints pictures = BoardArt::MakeEndPoints(def.body, kSizeClasses[sizeClass], def.silhouette);
    slot = ShapesInfo{def.name,         pictures.unconnected, pictures.top,
                      pictures.bottom,  pictures.left,        pictures.right,
                      def.symbolCentre, def.symbolRadius,     static_cast<bool>(def.silhouette)};
  }
  return *slot;
}

std::optional<int> EndPointShapes::StoredSelection() {
  const int stored = engine::Preferences::GetInt(kSelectedShapeKey, 0);
  if (!InRange(stored)) return std::nullopt;
  return stored;
}

int EndPointShapes::SelectedShape() {
  const int stored = engine::Preferences::GetInt(kSelectedShapeKey, 0);
  if (InRange(stored)) return stored;
  // Read at every board layout: say it once, not on every level.
  static std::set<int> warned;
  if (warned.insert(stored).second) {
    engine::Log::Warning(
        "[GameGrid] The stored shape {} is not one of the {} end-point shapes; the dots are drawn as {}", stored,
        Count(), Definitions().front().name);
  }
  return 0;
}

}  // namespace Korb::Pintara
