/*
 * Sizes and places a camera so that the boundary, with its margin, fills as much of the play area
 * as it can. Fit does the work and records the window, area and bounds it used; LateUpdate
 * compares these with the current ones and calls Fit again when one differs.
 */
#include "casual/world/camera_script.hpp"

#include <algorithm>

#include "casual/world/vec2_operators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/transform2d.hpp"

namespace Korb::Casual {

namespace w2 = engine::world2d;

platform::RectF CameraScript::PlayAreaPixels(platform::SizeI screen) const {
  const platform::RectF window{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  engine::ui::LayoutRect* area = playArea.Get();
  if (area == nullptr || !area->Object().ActiveInHierarchy()) return window;
  const auto corners = area->GetScreenCorners();  // bottom-left, top-left, top-right, bottom-right
  // Window pixels grow downwards, so the top-left corner is the origin and the height is bottom
  // minus top.
  const platform::RectF rect{corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y};
  // An area of a pixel or less would give a useless scale, so the whole window stands in.
  return rect.w > 1.0f && rect.h > 1.0f ? rect : window;
}

void CameraScript::Fit() {
  // The camera on its own object; the main camera when it sits elsewhere.
  w2::Camera2D* camera = Object().GetComponent<w2::Camera2D>();
  if (camera == nullptr) camera = w2::Camera2D::Main();
  const w2::Renderer2D* boundary = boundry.Get();
  const platform::SizeI screen = w2::Camera2D::ScreenSize();
  if (camera == nullptr || boundary == nullptr || screen.width <= 0 || screen.height <= 0) return;
  const w2::Bounds2D bounds = boundary->WorldBounds();
  if (bounds.Empty()) return;
  const platform::RectF area = PlayAreaPixels(screen);
  // Recorded only past the early returns, so a fit that could not run leaves the old values.
  fittedScreen_ = screen;
  fittedArea_ = area;
  fittedBounds_ = bounds;

  const w2::Vec2 size = bounds.Size() + w2::Vec2{2 * margin, 2 * margin};
  // The tighter direction decides. A 10 by 12 boundary becomes 10.3 by 12.3; in an area of 1030 by
  // 1600 pixels that allows 100 or 130 pixels per unit, so 100 is used. A window 2000 high then
  // gives an orthographic size of 10.
  const float pixelsPerUnit = std::min(area.w / size.x, area.h / size.y);
  camera->SetOrthographicSize(static_cast<float>(screen.height) / pixelsPerUnit * 0.5f);
  // The boundary's centre goes to the play area's centre.
  const float offsetX = (area.x + area.w * 0.5f - static_cast<float>(screen.width) * 0.5f) / pixelsPerUnit;
  const float offsetY = (area.y + area.h * 0.5f - static_cast<float>(screen.height) * 0.5f) / pixelsPerUnit;
  const w2::Vec2 center = bounds.Center();
  if (auto* transform = camera->Object().GetComponent<w2::Transform2D>()) {
    // The camera moves opposite to the wanted shift. World y points up while pixel y points down,
    // hence the plus.
    transform->SetPosition({center.x - offsetX, center.y + offsetY, transform->Position().z});
  }
  if (w2::SpriteRenderer* back = backdrop.Get()) {
    // Read after the camera has its new size and position, or the backdrop would cover the old
    // view.
    const w2::Bounds2D visible = camera->VisibleBounds(screen);
    if (auto* transform = back->Object().GetComponent<w2::Transform2D>()) {
      const w2::Vec2 middle = visible.Center();
      transform->SetPosition({middle.x, middle.y, 0.0f});
    }
    back->SetSize(visible.Size() + w2::Vec2{2.0f, 2.0f});
  }
}

void CameraScript::LateUpdate() {
  const platform::SizeI screen = w2::Camera2D::ScreenSize();
  const w2::Renderer2D* boundary = boundry.Get();
  if (boundary == nullptr) return;
  const platform::RectF area = PlayAreaPixels(screen);
  const w2::Bounds2D bounds = boundary->WorldBounds();
  const bool same = screen.width == fittedScreen_.width && screen.height == fittedScreen_.height &&
                    area.x == fittedArea_.x && area.y == fittedArea_.y && area.w == fittedArea_.w &&
                    area.h == fittedArea_.h && bounds.min == fittedBounds_.min && bounds.max == fittedBounds_.max;
  if (!same) Fit();
}

}  // namespace Korb::Casual
