#pragma once
// The start-up scene's spawner of the process-wide managers: onAwake() creates a copy of every
// template in `values`, in order, each at the root of the scene under the template's name, spread
// evenly over 2.5 seconds of game time (n templates: 2.5 / n seconds apart, the first at once, each
// within a frame of its instant), so that no single frame pays for all of them. The managers mark themselves to survive
// scene loads.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"
#include "engine/routine/routine.hpp"

namespace Korb {

class SingletonManager : public engine::Component {
 public:
  static constexpr float kSpreadSeconds = 2.5f;

  /// Scene configuration.
  std::vector<engine::Template> values;

  /// Starts creating; called by the loading screen. Nothing happens without templates.
  void onAwake();

 private:
  engine::Routine CreateAll();
};

}  // namespace Korb
