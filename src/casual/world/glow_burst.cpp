/*
 * Draws a burst of sparks as a pure function of the game time since it was started, with no state
 * kept per spark. Play stamps the start, Update marks the renderer changed while the burst runs,
 * and Draw works out each spark's place, size and fade from the elapsed fraction.
 */
#include "casual/world/glow_burst.hpp"

#include <cmath>

#include "casual/world/casual_art.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/draw_context.hpp"
#include "engine/ui/quad_emit.hpp"

namespace Korb::Casual {
namespace {

namespace w2 = engine::world2d;

// A fixed scatter per spark, so a burst looks the same every time it plays.
float Jitter(int index, int salt) {
  // Unsigned arithmetic wraps by definition, so any index is fine; sixteen of the hash's bits are
  // then scaled to 0 to 1, both ends included.
  const unsigned h = static_cast<unsigned>(index) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  return static_cast<float>((h >> 8) & 0xffffu) / 65535.0f;
}

}  // namespace

void GlowBurst::Play(w2::Vec2 at, platform::Rgba color) {
  center_ = at;
  startColor = color;
  startedAt_ = engine::Time::GameTime();
  MarkChanged();
}

bool GlowBurst::IsPlaying() const {
  // A negative start means it has not been played yet.
  return startedAt_ >= 0.0 && engine::Time::GameTime() - startedAt_ < static_cast<double>(lifetime);
}

void GlowBurst::Update() {
  // It moves on with the clock: the camera records it again each frame it plays, and once after.
  if (IsPlaying()) {
    MarkChanged();
    drawnLast_ = true;
  } else if (drawnLast_) {
    // KeepsFramesComing stays true through drawnLast_ until this last mark is made; clearing the
    // flag elsewhere could leave the final sparks on screen.
    MarkChanged();
    drawnLast_ = false;
  }
}

w2::Bounds2D GlowBurst::WorldBounds() const {
  if (!IsPlaying()) return {};
  // A spark's centre stays within distance, so a whole sparkSize on top covers its half width.
  const float reach = distance + sparkSize;
  return w2::Bounds2D::Around(center_, {reach, reach});
}

void GlowBurst::Draw(w2::WorldDrawContext& context) {
  if (!IsPlaying() || lifetime <= 0.0f) return;
  const auto t = static_cast<float>((engine::Time::GameTime() - startedAt_) / static_cast<double>(lifetime));
  // Halfway through, t = 0.5 gives 1 - 0.25 = 0.75 of the way out.
  const float ease = 1.0f - (1.0f - t) * (1.0f - t);  // fast out, slowing down
  const platform::TextureId texture = engine::ui::SpriteTexture(context.ui, CasualArt::Get().spark);
  for (int i = 0; i < count; ++i) {
    // Each spark strays at most 0.6 of a step from its own slot, so neighbours keep at least 0.4
    // of a step between them.
    const float angle = (static_cast<float>(i) + Jitter(i, 1) * 0.6f) / static_cast<float>(count) * 6.2831853f;
    const float reach = distance * (0.6f + 0.4f * Jitter(i, 2)) * ease;
    const float size = sparkSize * (1.0f - 0.66f * t) * (0.7f + 0.3f * Jitter(i, 3));
    const w2::Vec2 p{center_.x + std::cos(angle) * reach, center_.y + std::sin(angle) * reach};
    const platform::Rgba color{startColor.r, startColor.g, startColor.b, startColor.a * (1.0f - t)};
    engine::ui::EmitRect(context.ui.renderer, context.worldToScreen,
                         engine::ui::Rectangle{p.x - size * 0.5f, p.y - size * 0.5f, size, size}, 0, 0, 1, 1, color,
                         texture);
  }
}

}  // namespace Korb::Casual
