#pragma once
// The base of the app-open ad launcher: `T::Instance()` finds or creates the one instance under a
// per-type lock, so that two callers never create two, and keeps it across scene loads. Once the
// instance has been destroyed (the app is quitting) it is never created again: Instance() is null
// for the rest of the run.
//
// The lock covers the whole search and creation, which run on the calling thread; the engine is
// otherwise single-threaded, so a caller off the main thread must not race a running frame. The
// lock is re-entrant: the new instance's creation hook (or anything it calls) may ask for
// Instance() again on the same thread, and finds the instance being created.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/log/log.hpp"

namespace OrvoAdmobOpenAds {

template <typename T>
class Singleton : public engine::Component {
 public:
  [[nodiscard]] static T* Instance() {
    if (ApplicationIsQuitting().load()) {
      engine::Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          engine::FullTypeName<T>());
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(Lock());
    engine::Handle<T>& instance = Stored();
    if (T* existing = instance.Get()) return existing;

    instance.Reset(engine::FindObjectOfType<T>());
    if (engine::CountObjectsOfType<T>() > 1) {
      engine::Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
          "scene might fix it.");
      return instance.Get();
    }
    if (!instance) {
      engine::Engine* running = engine::Engine::Current();
      if (running == nullptr) {
        engine::Log::Error("[Singleton] No running engine to create {} in", engine::FullTypeName<T>());
        return nullptr;
      }
      // Stored before the object comes alive, so that its creation hook finds it when it asks.
      std::shared_ptr<engine::SceneObject> unborn =
          engine::SceneObject::Make("~" + std::string(engine::FullTypeName<T>()));
      instance.Reset(&unborn->AddComponent<T>());
      engine::SceneObject* object = running->Runtime().ActiveScene().AddRoot(std::move(unborn));
      engine::DontDestroyOnLoad(*object);
      engine::Log::Info(
          "[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
          "DontDestroyOnLoad.",
          engine::FullTypeName<T>(), object->Name());
    } else {
      engine::Log::Info("[Singleton] Using instance already created: {}", instance->Object().Name());
    }
    return instance.Get();
  }

 protected:
  // Destruction of the instance means the app is going away; a new one would outlive its services.
  void OnDestroy() override { ApplicationIsQuitting().store(true); }

 private:
  static engine::Handle<T>& Stored() {
    static engine::Handle<T> instance;
    return instance;
  }
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }
  static std::atomic<bool>& ApplicationIsQuitting() {
    static std::atomic<bool> quitting{false};
    return quitting;
  }
};

}  // namespace OrvoAdmobOpenAds
