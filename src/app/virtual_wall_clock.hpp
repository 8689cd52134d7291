#pragma once
// A headless run's frames come as fast as the machine goes, on a virtual clock; the game's own clock
// (engine::Clock, which the ad gates, the daily puzzles and the jigsaw cycle read) would otherwise
// run on the machine's time, so 30 s of play could pass in one real second and no timer would ever
// come due. While this component lives the game's clock keeps pace with the virtual one: it stands
// at the instant it had when the component was made (the system's time, or --clock's) and moves on
// by each frame's real seconds, at the start of the frame's updates. A move of the game's clock made
// meanwhile (a test that sets it back) stays: the frames add to it. When the component goes, a clock
// that was running before runs again as it did (the system's time, or the offset it had); one that
// was frozen before (a test's) stays frozen where it stands now.

#include "engine/clock/time_span.hpp"
#include "engine/core/component.hpp"

namespace app {

class VirtualWallClock final : public engine::Component {
 public:
  /// A persistent object carrying one, made in the running engine's world.
  static VirtualWallClock& Install();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Follow();
  double lastRealSeconds_ = 0.0;
  bool wasFrozen_ = false;
  engine::TimeSpan offsetBefore_;
};

}  // namespace app
