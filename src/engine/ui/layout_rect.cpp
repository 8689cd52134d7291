/*
 * Computes a rectangle's placement lazily: a change only raises dirty_, and the next Frame or
 * FrameIn runs Compute if that flag is set or the surrounding frame's version differs from the one
 * last used. Frame finds the surrounding frame by walking up the tree, bringing the rectangles it
 * passes through up to date first; FrameIn is handed it by the caller. Corner, hit-test and point
 * queries go through Frame, so they may recompute. Size changes, enabling, disabling and
 * reparenting also mark layouts with LayoutRebuilder, using registry records.
 */
#include "engine/ui/layout_rect.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_tree.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/plain_object_frame.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {

// NextLayoutVersion hands out 2 first and parentVersion_ starts at 0, so version 1 matches neither
// and a rectangle entering or leaving this frame recomputes.
const LayoutFrame& DetachedFrame() {
  static const LayoutFrame frame = [] {
    LayoutFrame f;
    f.Finish();
    f.version = 1;
    return f;
  }();
  return frame;
}

}  // namespace

void LayoutRect::Awake() {
  if (!UiRegistry::Add(Object(), &UiObjectInfo::rect, this)) {
    Log::Warning("[UI] '{}' has a second LayoutRect; the first one places it", Name());
  }
  info_ = UiRegistry::FindRaw(Object());
}

void LayoutRect::OnEnable() {
  // Remembered because Object().Parent() already gives the new parent when OnParentChanged runs,
  // while the old parent's group still has to be marked.
  layoutParent_ = Object().Parent();
  MarkLayouts();
}

void LayoutRect::OnDisable() { MarkParentLayout(layoutParent_.Get()); }

void LayoutRect::OnDestroy() {
  // Cleared before Remove, since this rectangle's registration is what keeps the record behind the
  // raw pointer alive.
  info_ = nullptr;
  parentInfo_.reset();
  UiRegistry::Remove(Object(), &UiObjectInfo::rect, this);
}

void LayoutRect::Moved() {
  // Rectangles below are not flagged; they notice the new frame_.version when their own frames are
  // next asked for.
  dirty_ = true;
  if (info_ != nullptr) CanvasTree::InvalidateDrawn(*info_, Object());
}

void LayoutRect::OnParentChanged() {
  Moved();
  // While inactive it takes part in no layout, and OnEnable records the new parent later.
  if (!IsActiveAndEnabled()) return;
  MarkParentLayout(layoutParent_.Get());  // the layout it left
  layoutParent_ = Object().Parent();
  MarkLayouts();
}

void LayoutRect::MarkParentLayout(SceneObject* parent) {
  if (parent == nullptr) return;
  // A found record is reused until it is marked dead. A failed look-up is remembered too: if
  // nothing was found at generation 7, calls at 7 skip Find and the first one at 8 looks again.
  if (parent != parentInfoOf_ || (parentInfo_ != nullptr && parentInfo_->dead) ||
      (parentInfo_ == nullptr && parentLookedUpAt_ != UiRegistry::Generation())) {
    parentInfo_ = UiRegistry::Find(*parent);
    parentInfoOf_ = parent;
    parentLookedUpAt_ = UiRegistry::Generation();
  }
  if (parentInfo_ != nullptr && parentInfo_->layoutGroup != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutRect::MarkLayouts() {
  if (!IsActiveAndEnabled()) return;
  MarkParentLayout(Object().Parent());
  if (info_ != nullptr && (info_->layoutGroup != nullptr || info_->sizeFitter != nullptr)) {
    LayoutRebuilder::MarkLayoutForRebuild(Object());
  }
}

const LayoutFrame& LayoutRect::ParentFrameOf(const SceneObject& object) {
  // A rectangle on the canvas object itself sits in the canvas's screen frame.
  if (const UiObjectInfo* own = UiRegistry::FindRaw(object); own != nullptr && own->canvas != nullptr) {
    return own->canvas->ScreenFrame();
  }
  for (const SceneObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
    const UiObjectInfo* info = UiRegistry::FindRaw(*node);
    if (info != nullptr) {
      // The rectangle is tested before the canvas: on an object with both, children sit in the
      // rectangle, which itself sits in the screen frame.
      if (info->rect != nullptr) return info->rect->Frame();
      if (info->canvas != nullptr) return info->canvas->ScreenFrame();
    }
    // The recursion yields the frame this plain object sits in, so several scaled or turned plain
    // objects in a row accumulate.
    if (!node->HasIdentityTransform()) return PlainObjectFrame(*node, ParentFrameOf(*node));
  }
  return DetachedFrame();
}

const LayoutFrame& LayoutRect::Frame() { return FrameIn(ParentFrameOf(Object())); }

const LayoutFrame& LayoutRect::FrameIn(const LayoutFrame& parent) {
  const LayoutFrame& area = fillsWindow_ && parent.window != nullptr ? *parent.window : parent;
  // Versions are unique across all frames, so a mismatch also catches a move to a different
  // surrounding frame, not just a recomputed one.
  if (dirty_ || parentVersion_ != area.version) Compute(area);
  return frame_;
}

void LayoutRect::Compute(const LayoutFrame& parent) {
  const Rectangle& area = parent.rect;
  // With an area 400 wide, anchors 0 and 1 and a size delta of -20, the width is 380; a pivot of
  // 0.5 then puts the local left edge at -190.
  const float width = area.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float height = area.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  // Kept before the overwrite so the end of the method can tell whether the size changed.
  const Rectangle previous = frame_.rect;
  frame_.rect = Rectangle{-pivot_.x * width, -pivot_.y * height, width, height};

  // The pivot sits at its place between the anchors, moved by the anchored position.
  const float px =
      area.x + area.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x) + anchoredPosition_.x;
  const float py =
      area.y + area.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y) + anchoredPosition_.y;
  const SceneObject& object = Object();
  const Affine2 local = PlacementTransform(object.LocalScale(), object.LocalRotation(), {px, py});

  frame_.world = parent.world * local;
  frame_.screen = parent.screen * local;
  frame_.Finish();
  frame_.version = NextLayoutVersion();
  // The canvas's own rectangle is its screen frame, column and all.
  frame_.window = info_ != nullptr && info_->canvas != nullptr ? parent.window : nullptr;
  parentVersion_ = parent.version;
  dirty_ = false;
  // A group stretched in a parent that changed size lays its children out again.
  if (info_ != nullptr && (info_->layoutGroup != nullptr || info_->sizeFitter != nullptr) &&
      (previous.width != width || previous.height != height) && IsActiveAndEnabled()) {
    LayoutRebuilder::MarkLayoutForRebuild(Object());
  }
}

Vec2 LayoutRect::OffsetMin() const {
  return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 LayoutRect::OffsetMax() const {
  return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
          anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

// Moves the lower-left corner while the upper-right stays. With position 10, size delta 100 and
// pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives delta 80 and position 20,
// and the maximum is still 60.
void LayoutRect::SetOffsetMin(Vec2 value) {
  // Taken before the setters run, because OffsetMin reads the size delta they change.
  const Vec2 change{value.x - OffsetMin().x, value.y - OffsetMin().y};
  SetSizeDelta({sizeDelta_.x - change.x, sizeDelta_.y - change.y});
  SetAnchoredPosition(
      {anchoredPosition_.x + change.x * (1.0f - pivot_.x), anchoredPosition_.y + change.y * (1.0f - pivot_.y)});
}

void LayoutRect::SetOffsetMax(Vec2 value) {
  const Vec2 change{value.x - OffsetMax().x, value.y - OffsetMax().y};
  SetSizeDelta({sizeDelta_.x + change.x, sizeDelta_.y + change.y});
  SetAnchoredPosition({anchoredPosition_.x + change.x * pivot_.x, anchoredPosition_.y + change.y * pivot_.y});
}

// Solves Compute's size formula for the delta using the parent's size now: 300 wide in a parent of
// 400 with anchors 0 and 1 stores -100. A stretched rectangle still follows later parent changes.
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
  // On failure localPoint is left untouched.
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
