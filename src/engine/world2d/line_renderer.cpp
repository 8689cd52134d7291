/*
 * Holds a line's positions and style and tracks the lowest position index changed since its pieces
 * were last made. Edits to either pass an index to Changed(). Mesh() hands that index to the
 * LineMesh and resets it, so several edits between two draws cost one update. Draw() puts the
 * pieces on screen, while WorldBounds() works from positions and widths and leaves the mesh
 * untouched.
 */
#include "engine/world2d/line_renderer.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/quad_emit.hpp"

namespace engine::world2d {

void LineRenderer::Changed(std::size_t fromIndex) {
  // Edits at 7 and then 3 leave 3; kUnchanged is the largest size_t, so the first edit replaces
  // it.
  changedFrom_ = std::min(changedFrom_, fromIndex);
  MarkChanged();
}

void LineRenderer::SetPositionCount(std::size_t count) {
  if (count == positions_.size()) return;
  // Growing adds origins after the old last point; shrinking drops points from `count` on.
  const std::size_t from = std::min(count, positions_.size());
  positions_.resize(count);
  Changed(from);
}

Vec3 LineRenderer::GetPosition(std::size_t index) const {
  if (index >= positions_.size()) {
    Log::Warning("[LineRenderer] '{}' has {} positions; position {} read as the origin", Name(), positions_.size(),
                 index);
    return {};
  }
  return positions_[index];
}

void LineRenderer::SetPosition(std::size_t index, Vec3 position) {
  if (index >= positions_.size()) {
    Log::Warning("[LineRenderer] '{}' has {} positions; position {} not set", Name(), positions_.size(), index);
    return;
  }
  if (positions_[index] == position) return;
  positions_[index] = position;
  Changed(index);
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
  // Only what differs from the old positions counts as changed.
  const std::size_t common = std::min(positions.size(), positions_.size());
  std::size_t same = 0;
  while (same < common && positions[same] == positions_[same]) ++same;
  // Both sizes must match: if the new list is the first 3 of 5 old positions, all of it compares
  // equal, yet Changed(3) must still drop the rest.
  if (same == positions.size() && same == positions_.size()) return;
  positions_.assign(positions.begin(), positions.end());
  Changed(same);
}

void LineRenderer::AddPosition(Vec3 position) {
  positions_.push_back(position);
  Changed(positions_.size() - 1);
}

void LineRenderer::SetStyle(const LineStyle& style) {
  LineStyle checked = style;
  checked.startWidth = std::max(0.0f, checked.startWidth);
  checked.endWidth = std::max(0.0f, checked.endWidth);
  // Compared after clamping, so -1 over a width of 0 changes nothing.
  if (checked == style_) return;
  style_ = checked;
  Changed(0);
}

void LineRenderer::SetWidths(float start, float end) {
  LineStyle style = style_;
  style.startWidth = start;
  style.endWidth = end;
  SetStyle(style);
}

void LineRenderer::SetColors(platform::Rgba start, platform::Rgba end) {
  LineStyle style = style_;
  style.startColor = start;
  style.endColor = end;
  SetStyle(style);
}

void LineRenderer::SetUseWorldSpace(bool on) {
  if (on == useWorldSpace_) return;
  useWorldSpace_ = on;
  // The pieces stay in the space of the positions, so only the matrix in Draw() and the bounds
  // differ; the mesh is not made again.
  MarkChanged();
}

const LineMesh& LineRenderer::Mesh() {
  if (changedFrom_ != LineMesh::kUnchanged) {
    mesh_.Update(positions_, style_, changedFrom_);
    changedFrom_ = LineMesh::kUnchanged;
  }
  return mesh_;
}

Bounds2D LineRenderer::WorldBounds() const {
  Bounds2D local;
  for (const Vec3& p : positions_) local.Add(Vec2{p.x, p.y});
  if (local.Empty()) return {};
  // Widths 0.2 and 0.6 pad the box by 0.3 on each side, enough for round ends and corners.
  const float reach = 0.5f * std::max(style_.startWidth, style_.endWidth);
  local.min = local.min - Vec2{reach, reach};
  local.max = local.max + Vec2{reach, reach};
  if (useWorldSpace_) return local;
  const Affine2& toWorld = WorldMatrixOf(Object());
  Bounds2D bounds;
  // Turned by 45 degrees, a square from -1 to 1 has its min and max corners both at x = 0, so
  // mapping only those two would lose its width.
  bounds.Add(toWorld.Apply(local.min));
  bounds.Add(toWorld.Apply(Vec2{local.max.x, local.min.y}));
  bounds.Add(toWorld.Apply(local.max));
  bounds.Add(toWorld.Apply(Vec2{local.min.x, local.max.y}));
  return bounds;
}

void LineRenderer::Draw(WorldDrawContext& context) {
  const Affine2 toScreen = useWorldSpace_ ? context.worldToScreen : context.worldToScreen * WorldMatrixOf(Object());
  static constexpr Vec2 kNoUv[3] = {};
  for (const LinePiece& piece : Mesh().Pieces()) {
    if (piece.color.a <= 0.0f) continue;
    if (piece.triangle) {
      const Vec2 corners[3] = {piece.corners[0], piece.corners[1], piece.corners[2]};
      ui::EmitTriangle(context.ui.renderer, toScreen, corners, kNoUv, piece.color, platform::kNoTexture);
    } else {
      ui::EmitQuad(context.ui.renderer, toScreen, piece.corners, piece.color, platform::kNoTexture);
    }
  }
}

}  // namespace engine::world2d
