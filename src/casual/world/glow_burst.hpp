#pragma once
// The glow played on every dot a stroke touches: soft sparks flying out from a point of the world
// and fading, in the colour it is given. Play(at, colour) restarts it; it asks for frames only
// while it plays.

#include <memory>

#include "engine/ui/sprite.hpp"
#include "engine/world2d/renderer2d.hpp"

namespace Korb::Casual {

class GlowBurst final : public engine::world2d::Renderer2D {
 public:
  platform::Rgba startColor{1, 1, 1, 0.5f};
  int count = 14;
  float lifetime = 0.45f;   // game seconds
  float distance = 0.9f;    // how far a spark flies, world units
  float sparkSize = 0.42f;  // world units at the start; sparks shrink to a third

  void Play(engine::world2d::Vec2 at, platform::Rgba color);
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] engine::world2d::Vec2 Center() const { return center_; }

  [[nodiscard]] engine::world2d::Bounds2D WorldBounds() const override;
  void Draw(engine::world2d::WorldDrawContext& context) override;

 protected:
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return IsPlaying() || drawnLast_; }

 private:
  engine::world2d::Vec2 center_;
  double startedAt_ = -1.0;
  bool drawnLast_ = false;  // sparks were drawn: one more frame clears them
};

}  // namespace Korb::Casual
