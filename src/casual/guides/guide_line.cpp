/*
 * Hands the guide's points to its line renderer in order, at z = 0; without a renderer nothing
 * happens.
 */
#include "casual/guides/guide_line.hpp"

namespace Korb::Casual {

void GuideLine::Apply() {
  engine::world2d::LineRenderer* line = hintline.Get();
  if (line == nullptr) return;
  std::vector<engine::Vec3> positions;
  positions.reserve(points.size());
  for (const engine::world2d::Vec2 p : points) positions.push_back({p.x, p.y, 0.0f});
  line->SetPositions(positions);
}

}  // namespace Korb::Casual
