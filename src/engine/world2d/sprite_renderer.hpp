#pragma once
// A sprite in the world (a dot, a wall): a picture, or a solid rectangle without one, tinted by a
// colour and placed by its object's Transform2D. Its size in world units is the picture's pixels
// over the sprite's pixels per unit (a 100-pixel picture at 100 per unit is one unit) unless set;
// a solid rectangle is one unit square unless set. The pivot (0..1 of the size, the centre by
// default) sits at the object's position.

#include <memory>
#include <optional>

#include "engine/ui/sprite.hpp"
#include "engine/world2d/renderer2d.hpp"

namespace engine::world2d {

class SpriteRenderer : public Renderer2D {
 public:
  [[nodiscard]] const std::shared_ptr<ui::Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<ui::Sprite> sprite);
  [[nodiscard]] platform::Rgba Color() const { return color_; }
  void SetColor(platform::Rgba color);

  /// The size drawn, in local units.
  [[nodiscard]] Vec2 Size() const;
  void SetSize(Vec2 size);
  /// Back to the size the sprite gives.
  void ResetSize();
  [[nodiscard]] Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  [[nodiscard]] Bounds2D WorldBounds() const override;
  void Draw(WorldDrawContext& context) override;

 private:
  std::shared_ptr<ui::Sprite> sprite_;
  platform::Rgba color_{1.0f, 1.0f, 1.0f, 1.0f};
  std::optional<Vec2> size_;
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine::world2d
