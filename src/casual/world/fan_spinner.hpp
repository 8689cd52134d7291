#pragma once
// Spins its object in the plane: while rotating, every frame it turns it by rotationSpeed × the
// frame's seconds degrees about the axis facing the viewer. It starts rotating when it starts, and
// keeps frames coming only while it turns.

#include "engine/core/component.hpp"

namespace Korb::Casual {

class FanSpinner final : public engine::Component {
 public:
  float rotationSpeed = 50.0f;  // degrees a second
  bool isRotating = false;

  /// Does nothing while it already rotates.
  void StartRotation();
  void StopRotation() { isRotating = false; }

 protected:
  void Start() override { StartRotation(); }
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return isRotating; }
};

}  // namespace Korb::Casual
