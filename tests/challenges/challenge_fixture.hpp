#pragma once
// A scene over a data folder of its own with the game's clock stopped at a chosen moment, so the
// challenge modes can be started "on" any day: Start<T>() creates a component on a new object as
// a start of the game does, Stop() destroys it, and the next Start finds the
// preferences it left.

#include <memory>
#include <vector>

#include "engine/clock/clock.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_preferences.hpp"

namespace challenge_testing {

class ChallengeTest : public testing_support::EngineFixture {
 protected:
  ~ChallengeTest() override { engine::Clock::UseSystemTime(); }

  static void On(const engine::DateTime& moment) { engine::Clock::Freeze(moment); }

  template <typename T>
  T& Start() {
    auto object = engine::SceneObject::Make("Start");
    T& component = object->AddComponent<T>();
    started_ = ActiveScene().AddRoot(std::move(object));
    RunFrames(1);
    return component;
  }
  void Stop() {
    if (started_ == nullptr) return;
    engine::Destroy(started_);
    started_ = nullptr;
    RunFrames(1);
  }

  testing_support::TempPreferences prefs_;
  engine::SceneObject* started_ = nullptr;
};

}  // namespace challenge_testing
