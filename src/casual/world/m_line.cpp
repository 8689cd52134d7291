/*
 * Grows one drawn line point by point and keeps three shapes in step: the line, its glow and the
 * collider's ribbon. Updateline filters the pointer's positions and setPoint passes an accepted
 * one to all three. MakeTemplate builds the object with the parts that Awake looks up.
 */
#include "casual/world/m_line.hpp"

#include <cmath>

#include "casual/level/level_builder.hpp"
#include "casual/world/casual_art.hpp"
#include "casual/world/vec2_operators.hpp"
#include "engine/world2d/transform2d.hpp"
#include "engine/world2d/world_builder.hpp"
#include "ui/theme/palette.hpp"

namespace Korb::Casual {

namespace w2 = engine::world2d;

void MLine::Awake() {
  mlineRendrer = Object().GetComponent<w2::LineRenderer>();
  polygonCollider2D = Object().GetComponent<w2::PolygonCollider2D>();
  if (const w2::LineRenderer* line = mlineRendrer.Get()) halfWidth = 0.5f * line->EndWidth();
  polygon2DPoints.Clear();
}

void MLine::Updateline(Vec2 mousePos) {
  if (mpoints_.empty()) {
    // Done before the first point, so an offset from the object's position equals a world
    // position.
    if (auto* transform = Object().GetComponent<w2::Transform2D>()) transform->SetPosition({0.0f, 0.0f, 0.0f});
    setPoint(mousePos);
    return;
  }
  // Measured from the last point kept, not the last one offered: after (0, 0), a pointer at (0.05,
  // 0) is dropped, but (0.12, 0) is taken.
  if (w2::Length(mousePos - mpoints_.back()) > kSpacing) setPoint(mousePos);
}

void MLine::setPoint(Vec2 newPoint) {
  mpoints_.push_back(newPoint);
  const engine::Vec3 position{newPoint.x, newPoint.y, 0.0f};
  if (w2::LineRenderer* line = mlineRendrer.Get()) line->AddPosition(position);
  if (w2::LineRenderer* glow = glowRenderer.Get()) glow->AddPosition(position);

  const Vec2 previous = mpoints_.size() >= 2 ? mpoints_[mpoints_.size() - 2] : mpoints_.front();
  const Vec2 d = newPoint - previous;
  // For the first point d is zero and -d.y is -0: atan2(0, -0) is pi, as the ribbon's start wants.
  angle = std::atan2(d.x, -d.y);
  // For a stroke to the right, d = (1, 0) gives angle pi/2 and offset (0, halfWidth), the upper
  // side.
  const Vec2 offset{halfWidth * std::cos(angle), halfWidth * std::sin(angle)};
  polygon2DPoints.PushBack(newPoint + offset);
  polygon2DPoints.PushFront(newPoint - offset);
  // Handed over only after both corners are in, so n points reach the collider as 2n corners.
  if (w2::PolygonCollider2D* collider = polygonCollider2D.Get()) collider->SetPoints(polygon2DPoints.Points());
}

// Corners already in the outline are not moved, so a change in the middle of a stroke leaves the
// ribbon's earlier part at the old width.
void MLine::SetWidth(float width) {
  if (w2::LineRenderer* line = mlineRendrer.Get()) line->SetWidths(width, width);
  if (w2::LineRenderer* glow = glowRenderer.Get()) {
    glow->SetWidths(width * CasualColors::kLineGlowWidth, width * CasualColors::kLineGlowWidth);
  }
  halfWidth = 0.5f * width;
}

void MLine::SetColor(platform::Rgba color) {
  if (w2::LineRenderer* line = mlineRendrer.Get()) line->SetColors(color, color);
  if (w2::LineRenderer* glow = glowRenderer.Get()) {
    // Scales the colour's own alpha, so a translucent line gets a glow fainter in proportion.
    const platform::Rgba faint = Korb::Theme::WithAlpha(color, color.a * CasualColors::kLineGlowAlpha);
    glow->SetColors(faint, faint);
  }
}

engine::Template MLine::MakeTemplate() {
  return {"Line", [] {
            w2::LineStyle style;
            style.startWidth = style.endWidth = 0.26f;
            auto object = w2::MakeLine("Line", style, CasualSorting::kLine);
            object->SetTag(CasualNames::kLineTag);
            auto& collider = object->AddComponent<w2::PolygonCollider2D>();
            collider.SetOrder(CasualColliderOrder::kLine);
            w2::LineStyle glowStyle = style;
            glowStyle.startWidth = glowStyle.endWidth = style.endWidth * CasualColors::kLineGlowWidth;
            engine::SceneObject* glow = object->AddChild(w2::MakeLine("Glow", glowStyle, CasualSorting::kLineGlow));
            // Added after the renderer and the collider, because Awake looks both up on this
            // object. The glow sits on a child, out of that lookup's reach, and is assigned by
            // hand.
            auto& line = object->AddComponent<MLine>();
            line.glowRenderer = glow->GetComponent<w2::LineRenderer>();
            return object;
          }};
}

}  // namespace Korb::Casual
