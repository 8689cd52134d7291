#pragma once
// The base of the scene managers that exist once per scene (GameManager, the event bus, the
// screen and popup managers, ...): `T::Instance()` reaches the one registered component.
//
// The first component to be created registers itself; a second one warns, stays in the scene and
// runs, but is never returned. A missing manager reads as null (with a warning) and callers cope.
// A destroyed manager reads as missing, and the next access searches the scene again.
//
//   class SaveManager : public Korb::SingletonComponent<SaveManager> {
//    protected:
//     void Awake() override {
//       SingletonComponent::Awake();  // registers first
//       ...
//     }
//   };

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/log/log.hpp"

namespace Korb {

template <typename T>
class SingletonComponent : public engine::Component {
 public:
  /// The registered instance, searched for in the loaded scenes when there is none; null (with a
  /// warning) when the scenes hold no active T.
  [[nodiscard]] static T* Instance() {
    engine::Handle<T>& instance = Registered();
    if (!instance) {
      if (T* found = engine::FindObjectOfType<T>()) instance.Reset(found);
    }
    if (!instance) {
      engine::Log::Warning("[SingletonComponent] Returning null instance for component of type {}.",
                           engine::FullTypeName<T>());
    }
    return instance.Get();
  }

  /// True when an instance is registered; neither searches nor warns.
  [[nodiscard]] static bool Exists() { return static_cast<bool>(Registered()); }

  /// Registers the T on this component's object. False (with a warning) when another instance is
  /// already registered; this component then stays as it is, unregistered.
  bool SetInstance() {
    engine::Handle<T>& instance = Registered();
    T* own = Object().template GetComponent<T>();
    if (instance && instance.Get() != own) {
      engine::Log::Warning("[SingletonComponent] Instance already set for type {}", engine::FullTypeName<T>());
      return false;
    }
    instance.Reset(own);
    return true;
  }

 protected:
  void Awake() override { SetInstance(); }

 private:
  // One per T; a function-local static so that T need not be complete where the base is named.
  static engine::Handle<T>& Registered() {
    static engine::Handle<T> instance;
    return instance;
  }
};

}  // namespace Korb
