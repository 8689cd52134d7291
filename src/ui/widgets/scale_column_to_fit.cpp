/*
 * Compares the column's least height with its parent's each frame and, on a shortfall, enlarges
 * the rectangle and scales it back down by the same factor.
 */
#include "ui/widgets/scale_column_to_fit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/vertical_layout_group.hpp"

namespace Korb {

void ScaleColumnToFit::LateUpdate() {
  auto* rect = Object().GetComponent<engine::ui::LayoutRect>();
  auto* group = Object().GetComponent<engine::ui::VerticalLayoutGroup>();
  engine::SceneObject* parentObject = Object().Parent();
  auto* parent = parentObject != nullptr ? parentObject->GetComponent<engine::ui::LayoutRect>() : nullptr;
  if (rect == nullptr || group == nullptr || parent == nullptr) return;
  const engine::ui::Vec2 room = parent->Size();
  const float needed = group->MinSize().y;
  if (room.y <= 0.0f || room.x <= 0.0f) return;
  const float scale = needed > room.y ? room.y / needed : 1.0f;
  // Steps this small change nothing on screen; they keep a column that fits from being redone.
  if (std::fabs(scale - scale_) < 1e-4f && rect->Pivot().y == 1.0f) return;
  scale_ = scale;
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // With 1000 × 800 of room and 1000 needed, the scale is 0.8 and the size 1250 × 1000, which
  // shows as 1000 × 800.
  rect->SetSizeDelta({room.x / scale - room.x, room.y / scale - room.y});
  rect->SetLocalScale(scale);
}

}  // namespace Korb
