/*
 * Runs an engine over a headless 540 by 960 backend, stepping whole frames by count or until game
 * time has advanced far enough.
 */
#include "support/engine_fixture.hpp"

namespace testing_support {

EngineFixture::EngineFixture()
    : backend_(platform::HeadlessBackend::WithNullRenderer({540, 960})),
      engine_(std::make_unique<engine::Engine>(*backend_)) {}

EngineFixture::~EngineFixture() { engine_.reset(); }

void EngineFixture::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void EngineFixture::RunGameSeconds(double seconds) {
  const double until = engine_->GetTime().time + seconds;
  // The frame cap ends the loop even if game time stops advancing.
  for (int i = 0; i < 100000 && engine_->GetTime().time < until; ++i) engine_->RunFrame();
}

}  // namespace testing_support
