#pragma once
// A canvas's mirror of its object tree: for every object, its interface components (from the
// registry) and the mirrors of its children. Each walk checks the mirror against the live tree (a
// pointer comparison per child), so objects added, removed, moved or reordered since the last walk
// are picked up, while a frame with nothing changed touches no maps and does no type searches.
//
// The walks: drawing (depth first, later siblings on top; inactive objects, disabled graphics and
// invisible groups skipped; masks clip) and raycasting (the same order reversed).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/draw_context.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/raycast_hit.hpp"
#include "engine/ui/ui_object_info.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class CanvasTree {
 public:
  explicit CanvasTree(Canvas& owner) : owner_(owner) {}

  void Draw(SceneObject& root, const LayoutFrame& screen, DrawContext& context);
  /// The top-most graphic with raycastTarget under `point` (window pixels).
  RaycastHit Raycast(SceneObject& root, const LayoutFrame& screen, Vec2 point);

 private:
  struct Node {
    const SceneObject* object = nullptr;  // identity only; never followed
    std::shared_ptr<UiObjectInfo> info;
    std::uint64_t lookedUpAt = 0;  // registry generation of the last look-up that found nothing
    std::vector<Node> children;
  };
  struct DrawState {
    const LayoutFrame* frame;
    float alpha;
    bool interactable;
    bool clipped;
    platform::RectF clip;
  };
  struct RayState {
    const LayoutFrame* frame;
    bool blocks;
  };

  static UiObjectInfo* InfoOf(const SceneObject& object, Node& node);
  static void Sync(const SceneObject& object, Node& node);
  void DrawObject(SceneObject& object, Node& node, DrawState state, DrawContext& context, bool isRoot);
  void DrawChildren(SceneObject& object, Node& node, const DrawState& state, DrawContext& context);
  bool RaycastObject(SceneObject& object, Node& node, RayState state, Vec2 point, bool isRoot, RaycastHit& hit);

  Canvas& owner_;
  Node root_;
};

}  // namespace engine::ui
