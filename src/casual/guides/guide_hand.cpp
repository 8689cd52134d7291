/*
 * Moves a hand object along the points of a guide line. Start puts it on the first point and
 * Advance picks the target; after that each Update steps towards second_Pos from wherever the
 * transform now stands, and calls Advance on arrival. The position is kept in the transform alone,
 * so a move made elsewhere becomes the start of the next step.
 */
#include "casual/guides/guide_hand.hpp"

#include <algorithm>

#include "casual/world/vec2_operators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/time/time.hpp"
#include "engine/world2d/transform2d.hpp"

namespace Korb::Casual {

using engine::world2d::Vec2;

void GuideHand::Start() {
  elapsedTime = startElapsed_;
  const GuideLine* line = _hintLine.Get();
  if (line == nullptr || line->points.empty()) return;
  first_Pos = line->points.front();
  Advance();
  Place(first_Pos);
}

void GuideHand::Advance() {
  const GuideLine* line = _hintLine.Get();
  if (line == nullptr || line->points.empty()) return;
  ++index;
  // With three points index goes 1, 2, then 3, which equals the size: the hand jumps to the first
  // point and heads for point 1 again.
  if (static_cast<std::size_t>(index) >= line->points.size()) {
    Place(first_Pos);
    index = 1;
  }
  // A line of one point keeps the hand on it.
  second_Pos = line->points[std::min(static_cast<std::size_t>(index), line->points.size() - 1)];
}

void GuideHand::Update() {
  const GuideLine* line = _hintLine.Get();
  if (line == nullptr || line->points.empty()) return;
  float t = 0.0f;
  if (pace_ == Pace::PerFrame) {
    elapsedTime += Handyspeed;
    t = elapsedTime * engine::Time::DeltaTime();
  } else {
    elapsedTime += Handyspeed * engine::Time::DeltaTime();
    t = elapsedTime;
  }
  // At 1 the step lands exactly on the target; a larger share would carry the hand past it.
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec2 at = Position();
  Place(engine::world2d::Lerp(at, second_Pos, t));
  if (engine::world2d::LengthSquared(Position() - second_Pos) < 1e-10f) {
    elapsedTime = 0.0f;
    Advance();
  }
}

Vec2 GuideHand::Position() const {
  const auto* transform = Object().GetComponent<engine::world2d::Transform2D>();
  if (transform == nullptr) return {};
  const engine::Vec3 p = transform->Position();
  return {p.x, p.y};
}

void GuideHand::Place(Vec2 position) {
  if (auto* transform = Object().GetComponent<engine::world2d::Transform2D>()) {
    transform->SetPosition({position.x, position.y, 0.0f});
  }
}

}  // namespace Korb::Casual
