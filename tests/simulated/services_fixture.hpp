#pragma once
// A headless engine with a service clock and a fresh folder for the records, for the tests of the
// simulated services. The headless clock steps 1/60 s a frame, so seconds of real time pass as fast
// as frames run.

#include <filesystem>

#include "engine/core/handle.hpp"
#include "simulated/service_clock.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace simulated_test {

class ServicesTest : public testing_support::EngineFixture {
 protected:
  ServicesTest() : clock_(&simulated::ServiceClock::Create(engine_->Runtime())) {}

  [[nodiscard]] double RealNow() const { return backend_->RealSeconds(); }
  /// Runs frames until `seconds` of real time have passed.
  void RunRealSeconds(double seconds) {
    const double until = RealNow() + seconds;
    for (int i = 0; i < 1'000'000 && RealNow() < until; ++i) engine_->RunFrame();
  }
  [[nodiscard]] std::filesystem::path File(const char* name) const { return folder_.Path() / name; }

  engine::Handle<simulated::ServiceClock> clock_;
  testing_support::TempFolder folder_{"lumora-simulated-test"};
};

}  // namespace simulated_test
