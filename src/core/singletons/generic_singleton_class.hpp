#pragma once
// The base of the process-wide managers that must always exist (the ad start-up managers, the
// analytics manager): `T::Instance()` finds the one in the scene or creates it, the instance
// survives scene loads, and any later copy (a scene loaded again brings its own) destroys itself.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/log/log.hpp"

template <typename T>
class GenericSingletonClass : public engine::Component {
 public:
  /// The instance: the one set, else the first T in the scene, else a new object named after T.
  /// Null only when no engine runs.
  [[nodiscard]] static T* Instance() {
    engine::Handle<T>& instance = Current();
    if (!instance) instance.Reset(engine::FindObjectOfType<T>());
    if (!instance) {
      engine::Engine* running = engine::Engine::Current();
      if (running == nullptr) {
        engine::Log::Error("[GenericSingletonClass] No running engine to create {} in", engine::SimpleTypeName<T>());
        return nullptr;
      }
      engine::SceneObject* object =
          running->Runtime().ActiveScene().CreateObject(std::string(engine::SimpleTypeName<T>()));
      instance.Reset(&object->AddComponent<T>());
    }
    return instance.Get();
  }

 protected:
  void Awake() override {
    engine::DontDestroyOnLoad(Object());
    engine::Handle<T>& instance = Current();
    // Instance() may have found this very component before its creation hook ran; that is no copy.
    if (instance && instance.Get() != static_cast<T*>(this)) {
      engine::Destroy(&Object());
      return;
    }
    instance.Reset(static_cast<T*>(this));
  }

 private:
  static engine::Handle<T>& Current() {
    static engine::Handle<T> instance;
    return instance;
  }
};
