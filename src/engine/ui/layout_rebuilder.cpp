#include "engine/ui/layout_rebuilder.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {

struct State {
  std::vector<Handle<SceneObject>> dirty;
  std::vector<Handle<SceneObject>> controllers;  // every object with a group or a fitter
  const SceneObject* current = nullptr;          // the root being laid out now
};

State& S() {
  static State state;
  return state;
}

bool Controls(const UiObjectInfo* info) {
  return info != nullptr && (info->layoutGroup != nullptr || info->sizeFitter != nullptr);
}

bool HasActiveGroup(const SceneObject* object) {
  if (object == nullptr) return false;
  const UiObjectInfo* info = UiRegistry::FindRaw(*object);
  return info != nullptr && info->layoutGroup != nullptr && info->layoutGroup->IsActiveAndEnabled();
}

int Depth(const SceneObject& object) {
  int depth = 0;
  for (const SceneObject* node = object.Parent(); node != nullptr; node = node->Parent()) ++depth;
  return depth;
}

void Apply(SceneObject& object) {
  UiObjectInfo* info = UiRegistry::FindRaw(object);
  if (info == nullptr) return;
  if (ContentSizeFitter* fitter = info->sizeFitter; fitter != nullptr && fitter->IsActiveAndEnabled()) fitter->Fit();
  LayoutGroup* group = info->layoutGroup;
  if (group == nullptr || !group->IsActiveAndEnabled()) return;
  group->Arrange();
  for (const auto& child : object.Children()) {
    if (child->ActiveInHierarchy() && Controls(UiRegistry::FindRaw(*child))) Apply(*child);
  }
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(SceneObject& object) {
  SceneObject* root = &object;
  if (!Controls(UiRegistry::FindRaw(object))) {
    root = object.Parent();
    if (!HasActiveGroup(root)) return;
  }
  while (HasActiveGroup(root->Parent())) root = root->Parent();
  State& state = S();
  if (root == state.current) return;  // the pass's own writes to what it is laying out
  UiObjectInfo* info = UiRegistry::FindRaw(*root);
  if (info == nullptr || info->layoutMarked) return;
  info->layoutMarked = true;
  state.dirty.emplace_back(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(LayoutRect& rect) { MarkLayoutForRebuild(rect.Object()); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(LayoutRect& rect) {
  State& state = S();
  SceneObject& object = rect.Object();
  if (UiObjectInfo* info = UiRegistry::FindRaw(object)) info->layoutMarked = false;
  const SceneObject* outer = std::exchange(state.current, &object);
  Apply(object);
  state.current = outer;
}

void LayoutRebuilder::MarkAll() {
  State& state = S();
  std::erase_if(state.controllers, [](const Handle<SceneObject>& h) { return h.Get() == nullptr; });
  // A copy: marking never registers, but stay safe against it.
  const std::vector<Handle<SceneObject>> controllers = state.controllers;
  for (const Handle<SceneObject>& handle : controllers) {
    if (SceneObject* object = handle.Get(); object != nullptr && object->ActiveInHierarchy()) {
      MarkLayoutForRebuild(*object);
    }
  }
}

bool LayoutRebuilder::HasDirty() { return !S().dirty.empty(); }

void LayoutRebuilder::RebuildDirty() {
  State& state = S();
  if (state.dirty.empty() || state.current != nullptr) return;
  // Laying out may mark other chains (a child whose size changed in a group of its own); they are
  // laid out in a further round. Layouts settle in one or two; the cap stops a pair of layouts
  // that keep undoing each other.
  constexpr int kMaxRounds = 4;
  for (int round = 0; round < kMaxRounds && !state.dirty.empty(); ++round) {
    std::vector<std::pair<int, SceneObject*>> roots;
    for (const Handle<SceneObject>& handle : state.dirty) {
      if (SceneObject* object = handle.Get()) roots.emplace_back(Depth(*object), object);
    }
    state.dirty.clear();
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, object] : roots) {
      UiObjectInfo* info = UiRegistry::FindRaw(*object);
      if (info == nullptr || !info->layoutMarked) continue;  // laid out already
      info->layoutMarked = false;
      if (!object->ActiveInHierarchy()) continue;  // laid out when it is switched on again
      state.current = object;
      Apply(*object);
      state.current = nullptr;
    }
  }
}

void LayoutRebuilder::Register(SceneObject& object) {
  State& state = S();
  for (const Handle<SceneObject>& handle : state.controllers) {
    if (handle.Get() == &object) return;
  }
  state.controllers.emplace_back(&object);
}

void LayoutRebuilder::Unregister(SceneObject& object) {
  if (Controls(UiRegistry::FindRaw(object))) return;  // the other of its group and fitter stays
  std::erase_if(S().controllers, [&object](const Handle<SceneObject>& h) {
    SceneObject* target = h.Get();
    return target == nullptr || target == &object;
  });
}

}  // namespace engine::ui
