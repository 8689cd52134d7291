#pragma once
// Shared by the 2D world tests: the interface fixture's engine (a 540 × 960 window whose renderer
// records the quads drawn), a world root and a camera showing 10 units of height (96 pixels a
// unit), with helpers to place objects.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/ui_test_fixture.hpp"
#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/transform2d.hpp"
#include "engine/world2d/world_builder.hpp"

namespace world2d_testing {

using engine::SceneObject;
using engine::Vec3;
using engine::world2d::Vec2;

class WorldFixture : public ui_testing::UiFixture {
 protected:
  WorldFixture() {
    world_ = ActiveScene().AddRoot(engine::world2d::MakeWorldObject("World"));
    camera_ = &ui_testing::Comp<engine::world2d::Camera2D>(world_->AddChild(engine::world2d::MakeCamera("Camera")));
  }

  /// A new object with a Transform2D at `position` under `parent` (the world root by default).
  SceneObject* Place(const std::string& name, Vec3 position = {}, SceneObject* parent = nullptr) {
    return (parent != nullptr ? parent : world_)->AddChild(engine::world2d::MakeWorldObject(name, position));
  }
  /// A component added to a new object at `position`.
  template <typename T>
  T& PlaceWith(const std::string& name, Vec3 position = {}, SceneObject* parent = nullptr) {
    return Place(name, position, parent)->AddComponent<T>();
  }

  /// Where a world point shows in the window now.
  [[nodiscard]] Vec2 Screen(Vec2 world) const { return camera_->WorldToScreen(world); }

  SceneObject* world_ = nullptr;
  engine::world2d::Camera2D* camera_ = nullptr;
};

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

}  // namespace world2d_testing
