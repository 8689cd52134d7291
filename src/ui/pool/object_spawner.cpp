/*
 * Spawns on a timer: Start puts a MakeTransparent pool on this object, and an Update that has
 * reached nextSpawnAt_ takes one copy and calls Spawned() on it.
 */
#include "ui/pool/object_spawner.hpp"

#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace Korb {

void ObjectSpawner::Start() {
  spawnObjectPool_ = &ObjectPool::AddTo(Object(), spawnObjectTemplate, 0, ObjectPool::PoolBehaviour::MakeTransparent);
}

void ObjectSpawner::Update() {
  if (engine::Time::GameTime() < nextSpawnAt_) return;
  SpawnObject();
  // Counted from now: at spawnRate 1, an update at 5.3 sets 6.3, so a long gap gives one spawn,
  // not several.
  nextSpawnAt_ = engine::Time::GameTime() + spawnRate;
}

Korb::SpawnObject* ObjectSpawner::SpawnObject() {
  ObjectPool* pool = spawnObjectPool_.Get();
  if (pool == nullptr) return nullptr;
  Korb::SpawnObject* spawned = pool->GetObject<Korb::SpawnObject>();
  if (spawned == nullptr) {
    engine::Log::Warning("[ObjectSpawner] The template '{}' gives no SpawnObject", spawnObjectTemplate.Name());
    return nullptr;
  }
  spawned->Spawned();
  return spawned;
}

}  // namespace Korb
