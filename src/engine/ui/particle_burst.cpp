/*
 * Draws a one-shot burst of glowing sparks flying out from the centre of the element's rectangle.
 * Play only stores the game time; Draw works out each spark afresh from the elapsed share of the
 * lifetime, so no state is kept per spark. Draw marks the graphic dirty while the burst runs, and
 * once it is over nothing is emitted and the redrawing stops.
 */
#include "engine/ui/particle_burst.hpp"

#include <cmath>

#include "engine/render/painter.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/draw_context.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/quad_emit.hpp"
#include "engine/ui/texture_cache.hpp"

namespace engine::ui {
namespace {

std::shared_ptr<Sprite> SparkSprite() {
  static const std::shared_ptr<Sprite> sprite = [] {
    constexpr int kSize = 64;
    return Sprite::MakePainted({kSize, kSize}, {}, [](Painter& painter) {
      const float c = kSize * 0.5f;
      // A glow: a faint halo around a brighter core.
      painter.FillCircle({c, c}, c - 1.0f, {1, 1, 1, 0.35f});
      painter.FillCircle({c, c}, c * 0.55f, {1, 1, 1, 0.8f});
    });
  }();
  return sprite;
}

// A fixed scatter per spark, so a burst looks the same every time it plays.
float Jitter(int index, int salt) {
  // Unsigned arithmetic wraps, so large products are well defined. Sixteen middle bits are scaled
  // to 0 to 1 inclusive: index 0 with salt 1 gives 158 / 65535, about 0.002.
  const unsigned h = static_cast<unsigned>(index * 2654435761u + static_cast<unsigned>(salt) * 40503u);
  return static_cast<float>((h >> 8) & 0xffff) / 65535.0f;
}

}  // namespace

void ParticleBurst::Awake() {
  Graphic::Awake();
  spark_ = SparkSprite();
  SetRaycastTarget(false);
}

void ParticleBurst::Play() {
  startedAt_ = Time::GameTime();
  SetDirty();
}

bool ParticleBurst::IsPlaying() const {
  return startedAt_ >= 0.0 && Time::GameTime() - startedAt_ < static_cast<double>(lifetime);
}

void ParticleBurst::Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) {
  if (!IsPlaying() || lifetime <= 0.0f) return;
  SetDirty();  // it moves on with the clock: drawn again next frame, till it is over
  const auto t = static_cast<float>((Time::GameTime() - startedAt_) / static_cast<double>(lifetime));
  // Halfway through, at t = 0.5, a spark has already covered 75% of its reach.
  const float ease = 1.0f - (1.0f - t) * (1.0f - t);  // fast out, slowing down
  const platform::TextureId texture = SpriteTexture(context, spark_);
  const Vec2 centre = frame.rect.Center();
  for (int i = 0; i < count; ++i) {
    // Jitter moves a spark by at most 0.6 of its slot, so sparks keep their order round the
    // circle; with 8 sparks that is up to 27 of 45 degrees.
    const float angle = (static_cast<float>(i) + Jitter(i, 1) * 0.6f) / static_cast<float>(count) * 6.2831853f;
    const float reach = distance * (0.6f + 0.4f * Jitter(i, 2)) * ease;
    // Sparks shrink to 34% of their starting size by the end, and alpha fades to zero, so the last
    // frame does not cut them off visibly.
    const float size = sparkSize * (1.0f - 0.66f * t) * (0.7f + 0.3f * Jitter(i, 3));
    const Vec2 p{centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach};
    const platform::Rgba color{startColor.r * Color().r, startColor.g * Color().g, startColor.b * Color().b,
                               startColor.a * Color().a * (1.0f - t) * groupAlpha};
    EmitRect(context.renderer, frame.screen, Rectangle{p.x - size * 0.5f, p.y - size * 0.5f, size, size}, 0, 0, 1, 1,
             color, texture);
  }
}

}  // namespace engine::ui
