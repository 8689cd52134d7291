#pragma once
// An engine over the headless backend with a renderer that draws nothing, for tests of behaviour.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "platform/headless/headless_backend.hpp"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  engine::Scene& ActiveScene() { return engine_->Runtime().ActiveScene(); }
  void RunFrames(int count);
  /// Runs frames until at least `seconds` of game time have passed (at most 100,000 frames).
  void RunGameSeconds(double seconds);

  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
