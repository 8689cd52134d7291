#pragma once
// One freehand line of the casual mode: it collects the pointer's world positions into a polyline
// that its line renderer draws (with a soft, wider glow under it), and keeps a polygon collider
// round the polyline, a ribbon of the line's width, so the drawing controller can tell when the
// pointer (or another pair's stroke) touches it.
//
// - The first position offered moves the line's object to the world origin and becomes its first
//   point; later ones are taken only when they are more than 0.1 units from the last point, so a
//   pointer resting in place adds nothing.
// - A new point p after q (q = p for the first) turns the ribbon by angle = atan2(d.x, -d.y) with
//   d = p - q: the corner p + h(cos, sin) goes to the end of the outline and p - h(cos, sin) to its
//   front, h being half the line's end width. (cos, sin) is the segment's left normal, so one side
//   runs forwards at the end and the other backwards at the front, closing the outline.
// - Each new point hands the whole outline to the collider: that copy is the only cost that grows
//   with the line (the outline's own edits are O(1), the renderer meshes only its new end).
//
// Points only ever grow; the controller destroys the line when the stroke fails, when its pair is
// drawn again, and when the level ends.

#include <vector>

#include "casual/world/ribbon_outline.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/world2d/line_renderer.hpp"
#include "engine/world2d/polygon_collider2d.hpp"

namespace Korb::Casual {

class MLine final : public engine::Component {
 public:
  using Vec2 = engine::world2d::Vec2;
  /// Positions closer than this to the last point are dropped.
  static constexpr float kSpacing = 0.1f;

  engine::Handle<engine::world2d::LineRenderer> mlineRendrer;
  engine::Handle<engine::world2d::PolygonCollider2D> polygonCollider2D;
  /// The wider, faint line under it; optional.
  engine::Handle<engine::world2d::LineRenderer> glowRenderer;
  RibbonOutline polygon2DPoints;
  /// Half the line renderer's end width (taken at creation and by SetWidth).
  float halfWidth = 0.0f;
  /// The direction of the last segment, radians (see above).
  float angle = 0.0f;

  /// Offers a pointer position (world units).
  void Updateline(Vec2 mousePos);
  /// The width drawn and of the ribbon from the next point on.
  void SetWidth(float width);
  /// The line's colour (its glow takes it too).
  void SetColor(platform::Rgba color);

  [[nodiscard]] const std::vector<Vec2>& Points() const { return mpoints_; }
  [[nodiscard]] bool HasPoints() const { return !mpoints_.empty(); }
  /// The last point; the origin while there is none.
  [[nodiscard]] Vec2 LastPoint() const { return mpoints_.empty() ? Vec2{} : mpoints_.back(); }

  /// The line template: an object "Line" tagged "line" with a line renderer, a polygon collider,
  /// this component and its glow.
  [[nodiscard]] static engine::Template MakeTemplate();

 protected:
  void Awake() override;

 private:
  void setPoint(Vec2 newPoint);

  std::vector<Vec2> mpoints_;
};

}  // namespace Korb::Casual
