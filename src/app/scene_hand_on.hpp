#pragma once
// The step of a start-up scene that loads the next scene of the build once its work is done. With
// nothing to wait for, the next scene loads while this one is being built, in the same frame. With
// `readyWhen`, it loads in the first frame that finds it true, or once `patienceSeconds` of real
// time have passed, whichever comes first.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace app {

class SceneHandOn final : public engine::Component {
 public:
  /// The scene loaded next, by name.
  std::string nextScene;
  /// What the scene waits for; none: it hands on at once.
  std::function<bool()> readyWhen;
  float patienceSeconds = 3.0f;

 protected:
  void Awake() override;

 private:
  engine::Routine WaitThenHandOn();
  void HandOn();
};

}  // namespace app
