#pragma once
// Hands out copies of a SpawnObject template from a pool of its own, one every `spawnRate` seconds
// of game time, the first in the first frame. The copies live under the spawner and go back to the
// pool when they die; the pool makes new ones only when none is free. Between spawns the loop may
// sleep: the spawner declares the next spawn's moment instead of asking for every frame.

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "ui/pool/object_pool.hpp"
#include "ui/pool/spawn_object.hpp"

namespace Korb {

class ObjectSpawner : public engine::Component {
 public:
  /// Scene configuration: a template whose root has a SpawnObject (or a class derived from it).
  engine::Template spawnObjectTemplate;
  float spawnRate = 1.0f;

  [[nodiscard]] ObjectPool* SpawnObjectPool() const { return spawnObjectPool_.Get(); }

 protected:
  void Start() override;
  void Update() override;
  [[nodiscard]] double UpdateDueAt() const override { return nextSpawnAt_; }
  /// Takes a copy from the pool and tells it it was spawned; null when the template makes none.
  virtual Korb::SpawnObject* SpawnObject();

 private:
  engine::Handle<ObjectPool> spawnObjectPool_;
  // On game time, which counts the time the loop slept (no frame's delta does); the first spawn
  // comes in the first update.
  double nextSpawnAt_ = 0.0;
};

}  // namespace Korb
