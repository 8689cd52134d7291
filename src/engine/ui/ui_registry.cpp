/*
 * Keeps one shared record per scene object in a single map keyed by the object's address.
 * Components arrive through Acquire and depart through Release, which count members, and redraw
 * requests go on to the canvas tree.
 */
#include "engine/ui/ui_registry.hpp"

#include <unordered_map>

#include "engine/ui/canvas_tree.hpp"

namespace engine::ui {
namespace {

struct Registry {
  std::unordered_map<const SceneObject*, std::shared_ptr<UiObjectInfo>> records;
  std::uint64_t generation = 1;
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

std::shared_ptr<UiObjectInfo> UiRegistry::Find(const SceneObject& object) {
  auto& records = State().records;
  auto found = records.find(&object);
  return found != records.end() ? found->second : nullptr;
}

UiObjectInfo* UiRegistry::FindRaw(const SceneObject& object) {
  auto& records = State().records;
  auto found = records.find(&object);
  return found != records.end() ? found->second.get() : nullptr;
}

void UiRegistry::Redraw(const SceneObject& object) { CanvasTree::Invalidate(object); }

void UiRegistry::RedrawDrawn(UiObjectInfo& info, const SceneObject& object) {
  CanvasTree::InvalidateDrawn(info, object);
}

std::uint64_t UiRegistry::Generation() { return State().generation; }

UiObjectInfo& UiRegistry::Acquire(const SceneObject& object) {
  Registry& registry = State();
  auto& record = registry.records[&object];
  if (!record) {
    record = std::make_shared<UiObjectInfo>();
    ++registry.generation;
  }
  return *record;
}

void UiRegistry::Release(const SceneObject& object) {
  auto& records = State().records;
  auto found = records.find(&object);
  if (found == records.end()) return;
  // Components that found their slot taken are counted too. With two graphics on an object,
  // removing the first empties the slot, but the record stays until the second leaves.
  if (--found->second->members > 0) return;
  // Marked before the erase, which invalidates `found`; holders of the shared pointer may still
  // read the record afterwards.
  found->second->dead = true;
  records.erase(found);
}

}  // namespace engine::ui
