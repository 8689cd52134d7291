#pragma once
// A template is a factory for an object tree: "copying a template" calls it and gives a fresh,
// unborn tree. Pools, lists and spawners keep templates instead of live prototype objects.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/scene_object.hpp"

namespace engine {

class Template {
 public:
  using Factory = std::function<std::shared_ptr<SceneObject>()>;

  Template() = default;
  Template(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] bool Valid() const { return static_cast<bool>(factory_); }
  explicit operator bool() const { return Valid(); }

  /// A new unborn tree; null when the template is empty.
  [[nodiscard]] std::shared_ptr<SceneObject> Build() const { return factory_ ? factory_() : nullptr; }

 private:
  std::string name_;
  Factory factory_;
};

}  // namespace engine
