#include "casual/world/fan_spinner.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/time/time.hpp"

namespace Korb::Casual {

void FanSpinner::StartRotation() {
  if (isRotating) return;
  isRotating = true;
}

void FanSpinner::Update() {
  if (!isRotating) return;
  engine::Vec3 rotation = Object().LocalRotation();
  // Kept within a turn, so a fan spinning for hours keeps its float precision.
  rotation.z = std::fmod(rotation.z + rotationSpeed * engine::Time::DeltaTime(), 360.0f);
  Object().SetLocalRotation(rotation);
}

}  // namespace Korb::Casual
