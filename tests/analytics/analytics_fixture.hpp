#pragma once
// A headless engine with the simulated services over a fresh data folder (whose preferences the
// game reads), a content folder whose remote_config.json the test writes, and the analytics
// feature's managers copied from its templates, as the start-up scene copies them. The headless
// clock steps 1/60 s a frame, so seconds of real time pass as fast as frames run.

#include <memory>
#include <string>
#include <vector>

#include "analytics/orvo_analysis_manager.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/service_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace analytics_test {

class AnalyticsTest : public testing_support::EngineFixture {
 protected:
  AnalyticsTest();
  ~AnalyticsTest() override;

  /// The simulated services with `settings` (a test may start them again: a new launch's).
  void StartServices(simulated::ServiceSettings settings = {});
  /// Copies the managers' templates into the scene and runs one frame (they start); the analytics
  /// manager is returned.
  analytics::OrvoAnalysisManager& SpawnManagers();
  /// Ends the run's managers, as the end of a launch does (the services stay).
  void DestroyManagers();
  void RunRealSeconds(double seconds);
  [[nodiscard]] double RealNow() const;

  /// The lines the simulated services recorded, each as `event {params}` ("Mode_0 {"STARTED":"1"}"),
  /// of one service ("analytics", "attribution", "progression"), skipping the switches and consent.
  [[nodiscard]] std::vector<std::string> Recorded(const std::string& service = "analytics") const;
  /// Every line of analytics.jsonl.
  [[nodiscard]] std::vector<simulated::Json> Lines() const;

  testing_support::TempFolder data_{"lumora-analytics-data"};
  testing_support::TempFolder content_{"lumora-analytics-content"};
  std::unique_ptr<simulated::ServiceHost> host_;
};

}  // namespace analytics_test
