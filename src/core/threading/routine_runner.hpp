#pragma once
// Runs a waiting routine that belongs to no particular object (the expandable list's animation, a
// timed piece of start-up): on a new object "routine", or on a runner already in the scene, which
// destroys its object once the routine has ended. A routine stopped from outside leaves the
// runner's object in place.
//
//   Korb::RoutineRunner::Start(FadeEverythingIn());

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace Korb {

class RoutineRunner : public engine::Component {
 public:
  /// Null (with an error line) when no engine runs.
  static RoutineRunner* Start(engine::Routine routine);
  engine::RoutineHandle RunRoutine(engine::Routine routine);

 protected:
  using engine::Component::Start;  // the start hook, which the static Start above would hide

 private:
  engine::Routine RunThenLeave(engine::Routine routine);
};

}  // namespace Korb
