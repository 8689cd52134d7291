/*
 * Helpers that measure the window against the design size, convert points between rectangles,
 * clear children and make one-colour sprites. The engine is looked up afresh on each size query,
 * so the scales follow the current window.
 */
#include "core/util/utilities_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"

namespace Korb::Utilities {
namespace {

constexpr float kDesignWidth = 1080.0f;
constexpr float kDesignHeight = 1920.0f;

platform::SizeI ScreenSize() {
  engine::Engine* running = engine::Engine::Current();
  // The fallback equals the design size, which makes both scales exactly 1.
  return running != nullptr ? running->ScreenSize() : platform::SizeI{1080, 1920};
}

// Clamping first keeps the result within 0 to 255; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

float XScale() { return static_cast<float>(ScreenSize().width) / kDesignWidth; }
float YScale() { return static_cast<float>(ScreenSize().height) / kDesignHeight; }

engine::ui::Canvas* GetCanvas(const engine::SceneObject& object) {
  return object.GetComponentInParent<engine::ui::Canvas>();
}

void DestroyAllChildren(engine::SceneObject& parent) {
  // The test comes before the decrement, so the unsigned index ends at 0 without wrapping, and a
  // parent without children skips the loop.
  for (std::size_t i = parent.ChildCount(); i-- > 0;) engine::Destroy(parent.Child(i));
}

void SetAlpha(engine::ui::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

std::optional<platform::Vec2> SwitchToRectTransform(engine::ui::LayoutRect& from, engine::ui::LayoutRect& to) {
  // The pivot on screen: the corners span the rectangle, and the pivot sits at its fractions of it.
  const auto corners = from.GetScreenCorners();  // bottom-left, top-left, top-right, bottom-right
  const platform::Vec2 pivot = from.Pivot();
  const platform::Vec2 across{corners[3].x - corners[0].x, corners[3].y - corners[0].y};
  const platform::Vec2 up{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
  // Walks from the bottom-left corner along the two edges, which also holds for a rotated
  // rectangle. With that corner at (100, 200), across (80, 0), up (0, -40) and pivot (0.5, 0.25),
  // the point is (140, 190).
  const platform::Vec2 screen{corners[0].x + across.x * pivot.x + up.x * pivot.y,
                              corners[0].y + across.y * pivot.x + up.y * pivot.y};
  platform::Vec2 local;
  if (!to.ScreenPointToLocalPoint(screen, local)) return std::nullopt;
  return local;
}

std::shared_ptr<engine::ui::Sprite> CreateTexture(int width, int height, platform::Rgba color) {
  // A zero or negative side becomes 1, so the picture has at least one pixel.
  const platform::SizeI size{std::max(1, width), std::max(1, height)};
  // Size and colour are captured by value because the drawing may run after this function has
  // returned.
  return engine::ui::Sprite::MakeDrawn(size, [size, color] {
    platform::PixelImage picture(size.width, size.height);
    const std::uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) std::copy(rgba, rgba + 4, picture.rgba.data() + i);
    return picture;
  });
}

}  // namespace Korb::Utilities
