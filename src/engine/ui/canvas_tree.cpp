/*
 * Walks a canvas's objects to draw them or to find what lies under a point, with one tree of nodes
 * kept between walks. Both walks get an object's components from InfoOf, derive its frame from its
 * parent's, apply its group and mask, and call Sync before descending, so that nodes and children
 * match by index. State goes down by value, so what a group or mask changes stays within its
 * subtree. Drawing paints an object before its children; the raycast tries the children first,
 * from the last to the first, and stops at the first hit.
 */
#include "engine/ui/canvas_tree.hpp"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/plain_object_frame.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {

// Edges count: rectangles that only touch still overlap.
bool Overlaps(const platform::RectF& a, const platform::RectF& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Disjoint rectangles give a zero size, not a negative one: spans 0 to 10 and 20 to 30 give x0 =
// 20, x1 = 10 and width 0.
platform::RectF Intersect(const platform::RectF& a, const platform::RectF& b) {
  const float x0 = std::fmax(a.x, b.x);
  const float y0 = std::fmax(a.y, b.y);
  const float x1 = std::fmin(a.x + a.w, b.x + b.w);
  const float y1 = std::fmin(a.y + a.h, b.y + b.h);
  return platform::RectF{x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

// Rounds outwards so that partly covered pixels stay inside the clip: x 10.4 with width 5.2 ends
// at 15.6 and becomes pixels 10 to 16, width 6.
platform::RectI Pixels(const platform::RectF& r) {
  const int x0 = static_cast<int>(std::floor(r.x));
  const int y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w));
  const int y1 = static_cast<int>(std::ceil(r.y + r.h));
  return platform::RectI{x0, y0, x1 - x0, y1 - y0};
}

bool Visible(const SceneObject& object) { return object.ActiveSelf() && !object.IsDestroyPending(); }

}  // namespace

// A found entry is reused until it is marked dead. A miss is remembered by the registry's
// generation, so a plain object is not looked up again until that number changes.
UiObjectInfo* CanvasTree::InfoOf(const SceneObject& object, Node& node) {
  if (node.info) {
    if (!node.info->dead) return node.info.get();
    node.info.reset();
    node.lookedUpAt = 0;
  }
  const std::uint64_t generation = UiRegistry::Generation();
  if (node.lookedUpAt != generation) {
    node.info = UiRegistry::Find(object);
    node.lookedUpAt = generation;
  }
  return node.info.get();
}

void CanvasTree::Sync(const SceneObject& object, Node& node) {
  const auto& children = object.Children();
  if (node.children.size() == children.size()) {
    bool same = true;
    for (std::size_t i = 0; i < children.size() && same; ++i) same = node.children[i].object == children[i].get();
    if (same) return;
  }
  // Keep the mirrors of children that are still here (reordered or not); make the rest afresh.
  std::vector<Node> old = std::move(node.children);
  node.children.clear();
  node.children.resize(children.size());
  // The search for each child starts just after the previous match, so a list that kept its order
  // is matched in about one pass. With A B C turned into A C, A matches at once and C on the
  // second try, after B.
  std::size_t hint = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const SceneObject* child = children[i].get();
    Node& slot = node.children[i];
    for (std::size_t k = 0; k < old.size(); ++k) {
      Node& candidate = old[(hint + k) % old.size()];
      if (candidate.object == child) {
        slot = std::exchange(candidate, Node{});  // the old list's entry is left empty
        hint = (hint + k + 1) % old.size();
        break;
      }
    }
    slot.object = child;
  }
}

void CanvasTree::Draw(SceneObject& root, const LayoutFrame& screen, DrawContext& context) {
  root_.object = &root;
  DrawObject(root, root_, DrawState{&screen, 1.0f, true, false, {}}, context, true);
}

void CanvasTree::DrawObject(SceneObject& object, Node& node, DrawState state, DrawContext& context, bool isRoot) {
  UiObjectInfo* info = InfoOf(object, node);
  if (info == nullptr) {
    // A plain object: stretched over its parent, scaled and turned about its centre if it says so.
    if (!object.HasIdentityTransform()) state.frame = &PlainObjectFrame(object, *state.frame);
    DrawChildren(object, node, state, context);
    return;
  }
  if (info->canvas != nullptr && info->canvas != &owner_ && !isRoot) return;  // a nested canvas draws itself
  // Most of a board is hidden leaves: leave them before touching their rectangle or graphic.
  if (!info->graphicLive && info->selectable == nullptr && object.Children().empty()) return;
  if (info->rect != nullptr) {
    state.frame = &info->rect->FrameIn(*state.frame);
  } else if (!object.HasIdentityTransform()) {
    state.frame = &PlainObjectFrame(object, *state.frame);
  }
  if (const CanvasGroup* group = info->group; group != nullptr && group->IsActiveAndEnabled()) {
    // With 0.5 above and 0.5 here the result is 0.25; ignoring parent groups it is 0.5.
    state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
    state.interactable = group->ignoreParentGroups ? group->interactable : state.interactable && group->interactable;
  }
  // This also ends the walk for deeper groups that ignore their parents: they cannot show again
  // under a zero alpha.
  if (state.alpha <= 0.0f) return;  // nothing below can show
  if (info->selectable != nullptr) info->selectable->ApplyTransition(state.interactable);
  // Only this object's own graphic is culled by the clip; the children are still walked, as they
  // may lie outside its rectangle.
  if (Graphic* graphic = info->graphic; info->graphicLive && graphic != nullptr && !graphic->IsDestroyPending() &&
                                        (!state.clipped || Overlaps(state.frame->screenBounds, state.clip))) {
    graphic->Draw(context, *state.frame, state.alpha);
  }
  if (const RectMask* mask = info->mask; mask != nullptr && mask->IsActiveAndEnabled()) {
    const platform::RectF bounds = state.frame->screenBounds;
    // The mask starts after its own graphic has drawn, so it clips the children only. state.clip
    // gathers the masks above for culling, while the renderer is given this mask's own bounds.
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
    context.renderer.PushClip(Pixels(bounds));
    DrawChildren(object, node, state, context);
    context.renderer.PopClip();
    return;
  }
  DrawChildren(object, node, state, context);
}

void CanvasTree::DrawChildren(SceneObject& object, Node& node, const DrawState& state, DrawContext& context) {
  const auto& children = object.Children();
  if (children.empty()) {
    node.children.clear();
    return;
  }
  // The loop indexes both lists by i, so nothing called from it may add or remove children of this
  // object.
  Sync(object, node);
  for (std::size_t i = 0; i < children.size(); ++i) {
    SceneObject& child = *children[i];
    if (Visible(child)) DrawObject(child, node.children[i], state, context, false);
  }
}

RaycastHit CanvasTree::Raycast(SceneObject& root, const LayoutFrame& screen, Vec2 point) {
  root_.object = &root;
  RaycastHit hit;
  RaycastObject(root, root_, RayState{&screen, true}, point, true, hit);
  return hit;
}

bool CanvasTree::RaycastObject(SceneObject& object, Node& node, RayState state, Vec2 point, bool isRoot,
                               RaycastHit& hit) {
  UiObjectInfo* info = InfoOf(object, node);
  bool childrenReachable = true;
  if (info == nullptr) {
    if (!object.HasIdentityTransform()) state.frame = &PlainObjectFrame(object, *state.frame);
  } else {
    if (info->canvas != nullptr && info->canvas != &owner_ && !isRoot) return false;
    if (!info->graphicLive && object.Children().empty()) return false;
    if (info->rect != nullptr) {
      state.frame = &info->rect->FrameIn(*state.frame);
    } else if (!object.HasIdentityTransform()) {
      state.frame = &PlainObjectFrame(object, *state.frame);
    }
    // Blocking turned off does not end the walk, because a deeper group that ignores its parents
    // can turn it on again. Alpha is not consulted in this walk.
    if (const CanvasGroup* group = info->group; group != nullptr && group->IsActiveAndEnabled()) {
      state.blocks = group->ignoreParentGroups ? group->blocksRaycasts : state.blocks && group->blocksRaycasts;
    }
    // A point outside the mask rules out the whole subtree, but this object's own graphic is still
    // tested below.
    if (const RectMask* mask = info->mask; mask != nullptr && mask->IsActiveAndEnabled()) {
      childrenReachable = state.frame->ContainsScreenPoint(point);
    }
  }
  const auto& children = object.Children();
  if (childrenReachable && !children.empty()) {
    Sync(object, node);
    for (std::size_t i = children.size(); i-- > 0;) {
      SceneObject& child = *children[i];
      if (Visible(child) && RaycastObject(child, node.children[i], state, point, false, hit)) return true;
    }
  }
  // The children have had their turn by now, so this refuses only the object itself.
  if (info == nullptr || !state.blocks) return false;
  Graphic* graphic = info->graphic;
  if (!info->graphicLive || graphic == nullptr || graphic->IsDestroyPending() || !graphic->RaycastTarget() ||
      !state.frame->ContainsScreenPoint(point) || !graphic->HitTest(point, *state.frame)) {
    return false;
  }
  hit.object = &object;
  hit.graphic = graphic;
  hit.canvas = &owner_;
  return true;
}

}  // namespace engine::ui
