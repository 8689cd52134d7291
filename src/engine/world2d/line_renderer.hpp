#pragma once
// A line in the world: a polyline of positions drawn with a width and colour that run from its
// start to its end, round ends and round corners by default (LineStyle). Positions are world
// units by default; with UseWorldSpace off they are in the object's local space and move with it.
//
// The pieces are made again only from the first position that changed (line_mesh.hpp), when a
// camera next draws the line or Mesh() is asked: appending a point to a long line costs the same as
// to a short one.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/vec3.hpp"
#include "engine/world2d/line_mesh.hpp"
#include "engine/world2d/renderer2d.hpp"

namespace engine::world2d {

class LineRenderer : public Renderer2D {
 public:
  [[nodiscard]] std::size_t PositionCount() const { return positions_.size(); }
  /// New positions start at the origin.
  void SetPositionCount(std::size_t count);
  /// The position at `index`; the origin (with a warning) out of range.
  [[nodiscard]] Vec3 GetPosition(std::size_t index) const;
  /// Ignored, with a warning, out of range.
  void SetPosition(std::size_t index, Vec3 position);
  void SetPositions(std::span<const Vec3> positions);
  [[nodiscard]] const std::vector<Vec3>& Positions() const { return positions_; }
  /// Appends one position (the count grows by one).
  void AddPosition(Vec3 position);

  [[nodiscard]] const LineStyle& Style() const { return style_; }
  void SetStyle(const LineStyle& style);
  [[nodiscard]] float StartWidth() const { return style_.startWidth; }
  [[nodiscard]] float EndWidth() const { return style_.endWidth; }
  /// Negative widths read as 0.
  void SetWidths(float start, float end);
  [[nodiscard]] platform::Rgba StartColor() const { return style_.startColor; }
  [[nodiscard]] platform::Rgba EndColor() const { return style_.endColor; }
  void SetColors(platform::Rgba start, platform::Rgba end);

  [[nodiscard]] bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool on);

  /// The pieces, brought up to date (in the space of the positions).
  const LineMesh& Mesh();

  [[nodiscard]] Bounds2D WorldBounds() const override;
  void Draw(WorldDrawContext& context) override;

 private:
  void Changed(std::size_t fromIndex);

  std::vector<Vec3> positions_;
  LineStyle style_;
  bool useWorldSpace_ = true;
  LineMesh mesh_;
  std::size_t changedFrom_ = 0;  // LineMesh::kUnchanged once the mesh is up to date
};

}  // namespace engine::world2d
