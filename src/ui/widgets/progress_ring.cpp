/*
 * Splits one fraction between two half-rings, each turning from 180 degrees when empty to 0 when
 * full, and keeps their x and y rotation.
 */
#include "ui/widgets/progress_ring.hpp"

#include <algorithm>

namespace Korb {

void ProgressRing::SetProgress(float percent) {
  // At 0.75, a is 1 (0 degrees) and b is 0.5 (90 degrees); at 0.25, a is 0.5 and b clamps to 0.
  const float a = std::clamp(2.0f * percent, 0.0f, 1.0f);
  const float b = std::clamp(2.0f * (percent - 0.5f), 0.0f, 1.0f);
  auto turn = [](engine::ui::LayoutRect* half, float fraction) {
    if (half == nullptr) return;
    const engine::Vec3 rotation = half->LocalRotation();
    half->SetLocalRotation(engine::Vec3{rotation.x, rotation.y, 180.0f - 180.0f * fraction});
  };
  turn(firstHalf.Get(), a);
  turn(secondHalf.Get(), b);
}

}  // namespace Korb
