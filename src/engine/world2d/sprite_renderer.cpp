/*
 * Draws a sprite, or a plain rectangle without one, as a single quad placed by its object's world
 * matrix. The setters call MarkChanged only on a real change, so repeating a value does not make
 * cameras record again. Bounds and drawing both start from Size and the pivot, which keeps them in
 * agreement.
 */
#include "engine/world2d/sprite_renderer.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/ui/quad_emit.hpp"

namespace engine::world2d {

void SpriteRenderer::SetSprite(std::shared_ptr<ui::Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkChanged();
}

void SpriteRenderer::SetColor(platform::Rgba color) {
  if (color == color_) return;
  color_ = color;
  MarkChanged();
}

Vec2 SpriteRenderer::Size() const {
  if (size_) return *size_;
  // This also keeps a zero or negative scale out of the division below.
  if (!sprite_ || sprite_->PixelsPerUnit() <= 0.0f) return {1.0f, 1.0f};
  const float perUnit = sprite_->PixelsPerUnit();
  return {static_cast<float>(sprite_->Width()) / perUnit, static_cast<float>(sprite_->Height()) / perUnit};
}

void SpriteRenderer::SetSize(Vec2 size) {
  size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
  // A size equal to the sprite's own is still stored, so it stays in force when the sprite changes
  // later.
  if (size_ && *size_ == size) return;
  size_ = size;
  MarkChanged();
}

void SpriteRenderer::ResetSize() {
  if (!size_) return;
  size_.reset();
  MarkChanged();
}

void SpriteRenderer::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  MarkChanged();
}

Bounds2D SpriteRenderer::WorldBounds() const {
  const Vec2 size = Size();
  if (size.x <= 0.0f || size.y <= 0.0f) return {};
  const Affine2& toWorld = WorldMatrixOf(Object());
  // The pivot lands on the local origin: size (2,1) with pivot (0.5,0.5) runs from (-1,-0.5) to
  // (1,0.5).
  const Vec2 lo{-size.x * pivot_.x, -size.y * pivot_.y};
  const Vec2 hi = lo + size;
  Bounds2D bounds;
  bounds.Add(toWorld.Apply(lo));
  bounds.Add(toWorld.Apply(Vec2{hi.x, lo.y}));
  bounds.Add(toWorld.Apply(hi));
  bounds.Add(toWorld.Apply(Vec2{lo.x, hi.y}));
  return bounds;
}

void SpriteRenderer::Draw(WorldDrawContext& context) {
  const Vec2 size = Size();
  if (color_.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  // The right-hand matrix applies first: local to world, then world to screen.
  const Affine2 toScreen = context.worldToScreen * WorldMatrixOf(Object());
  const ui::Rectangle local{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  ui::EmitRect(context.ui.renderer, toScreen, local, 0.0f, 0.0f, 1.0f, 1.0f, color_,
               ui::SpriteTexture(context.ui, sprite_));
}

}  // namespace engine::world2d
