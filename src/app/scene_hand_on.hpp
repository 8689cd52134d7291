#pragma once
// The step of a start-up scene that loads the next scene of the build once its work is done. Until
// the consent and start-up flows have work of their own, there is nothing to wait for and the next
// scene loads while this one is being built, in the same frame.

#include <string>

#include "engine/core/component.hpp"

namespace app {

class SceneHandOn final : public engine::Component {
 public:
  /// The scene loaded next, by name.
  std::string nextScene;

 protected:
  void Awake() override;
};

}  // namespace app
