#include "engine/ui/plain_object_frame.hpp"

#include <cstdint>
#include <unordered_map>

#include "engine/core/object_id.hpp"
#include "engine/core/scene_object.hpp"

namespace engine::ui {
namespace {

struct Cached {
  ObjectId id;  // an address may be reused by a later object: the id tells them apart
  std::uint64_t parentVersion = 0;
  std::uint32_t transformRevision = 0;
  LayoutFrame frame;
};

struct Cache {
  std::unordered_map<const SceneObject*, Cached> entries;
  std::size_t pruneAt = 64;

  // Entries of destroyed objects go once the cache has doubled since the last sweep.
  void Prune() {
    if (entries.size() < pruneAt) return;
    std::erase_if(entries, [](const auto& entry) { return !entry.second.id.IsLive(); });
    pruneAt = entries.size() * 2 + 64;
  }
};

Cache& State() {
  static Cache cache;
  return cache;
}

}  // namespace

const LayoutFrame& PlainObjectFrame(const SceneObject& object, const LayoutFrame& parent) {
  Cache& cache = State();
  auto [it, added] = cache.entries.try_emplace(&object);
  Cached& entry = it->second;
  if (!added && entry.id == object.Id() && entry.parentVersion == parent.version &&
      entry.transformRevision == object.TransformRevision()) {
    return entry.frame;
  }
  entry.id = object.Id();
  entry.parentVersion = parent.version;
  entry.transformRevision = object.TransformRevision();
  const Rectangle& area = parent.rect;
  const Affine2 local = PlacementTransform(object.LocalScale(), object.LocalRotation(), area.Center());
  entry.frame.rect = Rectangle{-area.width * 0.5f, -area.height * 0.5f, area.width, area.height};
  entry.frame.world = parent.world * local;
  entry.frame.screen = parent.screen * local;
  entry.frame.Finish();
  entry.frame.window = nullptr;
  entry.frame.version = NextLayoutVersion();
  if (added) cache.Prune();
  // Pruning may rehash; find the entry again.
  return cache.entries.find(&object)->second.frame;
}

}  // namespace engine::ui
