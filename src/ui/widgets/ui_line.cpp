/*
 * Turns a list of points into a triangle mesh and draws it in one colour. New points only mark the
 * mesh stale; Triangles rebuilds it through Build when it is next asked for, and Draw gets its
 * corners that way. Build lays one quad along each segment, a fan on the outside of each bend and
 * a half circle at both ends.
 */
#include "ui/widgets/ui_line.hpp"

#include <cmath>

#include "engine/ui/quad_emit.hpp"

namespace Korb {
namespace {

using engine::ui::Vec2;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Vec2 Rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegreesToRadians);
  const float s = std::sin(degrees * kDegreesToRadians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A length of 0.00001 or less gives the zero vector instead of a division by almost nothing; a fan
// that starts from it collapses onto its centre and covers nothing.
Vec2 Normalised(Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.00001f ? Vec2{v.x / length, v.y / length} : Vec2{};
}

Vec2 Add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 Scale(Vec2 v, float s) { return {v.x * s, v.y * s}; }

}  // namespace

void UILine::SetPoints(const std::vector<Vec2>& newPoints) {
  linePoints_.clear();
  for (const Vec2& point : newPoints) {
    if (linePoints_.empty() || !(linePoints_.back() == point)) linePoints_.push_back(point);
  }
  LinePointsUpdated();
}

const std::vector<Vec2>& UILine::Triangles() {
  // Both values are compared with those of the last build, so assigning either public field is
  // enough to get a new mesh here.
  if (dirty_ || builtThickness_ != thickness || builtRoundness_ != lineRoundness) Build();
  return triangles_;
}

void UILine::Triangle(Vec2 a, Vec2 b, Vec2 c) {
  triangles_.push_back(a);
  triangles_.push_back(b);
  triangles_.push_back(c);
}

// A fan of lineRoundness triangles about `centre`, spanning `angleDegrees` around `direction`.
void UILine::Fan(Vec2 centre, Vec2 direction, float angleDegrees) {
  if (lineRoundness <= 0) return;
  Vec2 previous = Normalised(Rotate(direction, angleDegrees * 0.5f));
  for (int i = 1; i <= lineRoundness; ++i) {
    // Steps clockwise from half the angle: 180 degrees with a roundness of 6 starts at +90 and
    // takes six steps of 30 down to -90.
    const Vec2 next = Normalised(Rotate(previous, -angleDegrees / static_cast<float>(lineRoundness)));
    Triangle(Add(centre, Scale(previous, thickness)), Add(centre, Scale(next, thickness)), centre);
    previous = next;
  }
}

void UILine::Build() {
  triangles_.clear();
  // Noted before the early return below, so a line of fewer than two points counts as built and is
  // not tried again on each call.
  dirty_ = false;
  builtThickness_ = thickness;
  builtRoundness_ = lineRoundness;
  const std::vector<Vec2>& points = linePoints_;
  if (points.size() < 2) return;
  Fan(points[0], Sub(points[0], points[1]), 180.0f);
  Vec2 previousDirection;
  bool havePrevious = false;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[i + 1];
    // Points edited through LinePoints can still hold equal neighbours. Skipping them keeps the
    // previous direction, so the next joint is measured against the last real segment.
    if (a == b) continue;
    const Vec2 d = Normalised(Sub(b, a));
    const Vec2 n = Normalised(Rotate(d, -90.0f));  // the right-hand normal
    const Vec2 o = Scale(n, thickness);
    const Vec2 quad[4] = {Sub(a, o), Sub(b, o), Add(b, o), Add(a, o)};
    Triangle(quad[0], quad[1], quad[2]);
    Triangle(quad[2], quad[3], quad[0]);
    if (havePrevious) {
      const float cross = previousDirection.x * d.y - previousDirection.y * d.x;
      const float dot = previousDirection.x * d.x + previousDirection.y * d.y;
      const float turn = std::atan2(cross, dot) / kDegreesToRadians;
      if (turn != 0.0f) {
        // The outer side of the joint: between the previous segment's end corner and this one's
        // start corner, on the side the line turns away from.
        const Vec2 previousNormal = Scale(Normalised(Rotate(previousDirection, -90.0f)), thickness);
        // A positive turn is counter-clockwise and its outer side is the right-hand one. Going
        // along (1, 0) and then (0, 1) turns by 90, and the fan about (0.5, -0.5) runs from (1, 0)
        // to (0, -1), each times the thickness, which closes the gap between the two quads.
        const float side = turn > 0.0f ? 1.0f : -1.0f;
        const Vec2 middle = Scale(Add(Scale(previousNormal, side), Scale(o, side)), 0.5f);
        Fan(a, middle, std::fabs(turn));
      }
    }
    previousDirection = d;
    havePrevious = true;
  }
  const std::size_t last = points.size() - 1;
  Fan(points[last], Sub(points[last], points[last - 1]), 180.0f);
}

void UILine::Draw(engine::ui::DrawContext& context, const engine::ui::LayoutFrame& frame, float groupAlpha) {
  const std::vector<Vec2>& mesh = Triangles();
  const platform::Rgba color = DrawColor(groupAlpha);
  if (color.a <= 0.0f) return;
  const Vec2 uv[3] = {{0, 0}, {1, 0}, {1, 1}};
  for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const Vec2 corners[3] = {mesh[i], mesh[i + 1], mesh[i + 2]};
    engine::ui::EmitTriangle(context.renderer, frame.screen, corners, uv, color, platform::kNoTexture);
  }
}

}  // namespace Korb
