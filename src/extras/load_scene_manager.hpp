#pragma once
// The plain delayed loader: loads `sceneName` `delay` seconds of game time after it starts.

#include <string>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace extras {

class LoadSceneManager final : public engine::Component {
 public:
  float delay = 3.0f;
  std::string sceneName = "MainMenu";

 protected:
  void Start() override { StartRoutine(LoadLater()); }

 private:
  engine::Routine LoadLater();
};

}  // namespace extras
