#include "engine/ui/layout_rect.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {

const LayoutFrame& DetachedFrame() {
  static const LayoutFrame frame = [] {
    LayoutFrame f;
    f.Finish();
    f.version = 1;
    return f;
  }();
  return frame;
}

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

void LayoutRect::Awake() {
  if (!UiRegistry::Add(Object(), &UiObjectInfo::rect, this)) {
    Log::Warning("[UI] '{}' has a second LayoutRect; the first one places it", Name());
  }
}

void LayoutRect::OnDestroy() { UiRegistry::Remove(Object(), &UiObjectInfo::rect, this); }

const LayoutFrame& LayoutRect::ParentFrameOf(const SceneObject& object) {
  // A rectangle on the canvas object itself sits in the canvas's screen frame.
  if (const UiObjectInfo* own = UiRegistry::FindRaw(object); own != nullptr && own->canvas != nullptr) {
    return own->canvas->ScreenFrame();
  }
  for (const SceneObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
    const UiObjectInfo* info = UiRegistry::FindRaw(*node);
    if (info == nullptr) continue;
    if (info->rect != nullptr) return info->rect->Frame();
    if (info->canvas != nullptr) return info->canvas->ScreenFrame();
  }
  return DetachedFrame();
}

const LayoutFrame& LayoutRect::Frame() { return FrameIn(ParentFrameOf(Object())); }

const LayoutFrame& LayoutRect::FrameIn(const LayoutFrame& parent) {
  if (dirty_ || parentVersion_ != parent.version) Compute(parent);
  return frame_;
}

void LayoutRect::Compute(const LayoutFrame& parent) {
  const Rectangle& area = parent.rect;
  const float width = area.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float height = area.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  frame_.rect = Rectangle{-pivot_.x * width, -pivot_.y * height, width, height};

  // The pivot sits at its place between the anchors, moved by the anchored position.
  const float px =
      area.x + area.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x) + anchoredPosition_.x;
  const float py =
      area.y + area.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y) + anchoredPosition_.y;

  // Rotation applied z, then x, then y; only the part that lands in the screen plane matters.
  const float ax = localRotation_.x * kDegreesToRadians;
  const float ay = localRotation_.y * kDegreesToRadians;
  const float az = localRotation_.z * kDegreesToRadians;
  const float cx = std::cos(ax), sx = std::sin(ax);
  const float cy = std::cos(ay), sy = std::sin(ay);
  const float cz = std::cos(az), sz = std::sin(az);
  Affine2 local;
  local.a = (cy * cz + sy * sx * sz) * localScale_.x;
  local.b = (cx * sz) * localScale_.x;
  local.c = (-cy * sz + sy * sx * cz) * localScale_.y;
  local.d = (cx * cz) * localScale_.y;
  local.tx = px;
  local.ty = py;

  frame_.world = parent.world * local;
  frame_.screen = parent.screen * local;
  frame_.Finish();
  frame_.version = NextLayoutVersion();
  parentVersion_ = parent.version;
  dirty_ = false;
}

void LayoutRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rectangle& area = ParentFrameOf(Object()).rect;
  if (axis == Axis::Horizontal) {
    SetSizeDelta({size - area.width * (anchorMax_.x - anchorMin_.x), sizeDelta_.y});
  } else {
    SetSizeDelta({sizeDelta_.x, size - area.height * (anchorMax_.y - anchorMin_.y)});
  }
}

std::array<Vec2, 4> LayoutRect::GetWorldCorners() {
  const LayoutFrame& f = Frame();
  const Rectangle& r = f.rect;
  return {f.world.Apply({r.x, r.y}), f.world.Apply({r.x, r.YMax()}), f.world.Apply({r.XMax(), r.YMax()}),
          f.world.Apply({r.XMax(), r.y})};
}

std::array<Vec2, 4> LayoutRect::GetScreenCorners() {
  const LayoutFrame& f = Frame();
  return {f.screenCorners[3], f.screenCorners[0], f.screenCorners[1], f.screenCorners[2]};
}

bool LayoutRect::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) {
  const LayoutFrame& f = Frame();
  if (!f.invertible) return false;
  localPoint = f.screenToLocal.Apply(screenPoint);
  return true;
}

bool LayoutRect::ContainsScreenPoint(Vec2 screenPoint) { return Frame().ContainsScreenPoint(screenPoint); }

Vec2 LayoutRect::ScreenCenter() {
  const LayoutFrame& f = Frame();
  return f.screen.Apply(f.rect.Center());
}

}  // namespace engine::ui
