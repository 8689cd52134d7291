#pragma once
// A three-component value: an object's local scale, or its rotation angles in degrees.

namespace engine {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace engine
