#pragma once
// The base of a data asset that exists once: `T::Instance()` loads the built-in asset named after
// T or, when there is none, makes a default one in memory (nothing is written to storage).
//
// Our build ships no built-in data assets, so every instance starts from T's defaults.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_name.hpp"
#include "engine/log/log.hpp"

namespace Korb {

template <typename T>
class SingletonScriptableObject {
 public:
  SingletonScriptableObject() = default;
  virtual ~SingletonScriptableObject() = default;
  SingletonScriptableObject(const SingletonScriptableObject&) = delete;
  SingletonScriptableObject& operator=(const SingletonScriptableObject&) = delete;

  [[nodiscard]] static T* Instance() {
    if (!Stored()) GetInstance(std::string(engine::SimpleTypeName<T>()));
    return Stored().get();
  }

 private:
  static void GetInstance(const std::string& name) {
    Stored() = LoadBuiltIn(name);
    if (Stored()) return;
    engine::Log::Info("Creating Resources/{}.asset", name);
    Stored() = std::make_unique<T>();
  }

  static std::unique_ptr<T> LoadBuiltIn(std::string_view /*name*/) { return nullptr; }

  static std::unique_ptr<T>& Stored() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace Korb
