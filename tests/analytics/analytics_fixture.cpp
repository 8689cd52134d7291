/*
 * Sets up and tears down the environment the analytics tests share. Construction prepares the
 * folders, StartServices places a service host over the engine, and the spawn, destroy and run
 * functions then step that engine's frames. Results are read back from the record file in the data
 * folder, raw through Lines or filtered through Recorded.
 */
#include "analytics_fixture.hpp"

#include "analytics/analytics_feature.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"

namespace analytics_test {

AnalyticsTest::AnalyticsTest() {
  engine::DataFolder::SetPath(data_.Path());
  content_.Write("remote_config.json", "{}");
}

AnalyticsTest::~AnalyticsTest() {
  engine_->Shutdown();
  host_.reset();
  engine::Preferences::Close();
  engine::DataFolder::SetPath({});
}

void AnalyticsTest::StartServices(simulated::ServiceSettings settings) {
  // Releasing the old host first keeps two from existing at once: a plain assignment would build
  // the new one before destroying the old.
  host_.reset();
  host_ = std::make_unique<simulated::ServiceHost>(*engine_, std::move(settings),
                                                   simulated::ServiceHostPaths{data_.Path(), content_.Path()});
}

analytics::OrvoAnalysisManager& AnalyticsTest::SpawnManagers() {
  for (const engine::Template& manager : analytics::ManagerTemplates()) engine::Instantiate(manager);
  RunFrames(1);
  analytics::OrvoAnalysisManager* manager = analytics::OrvoAnalysisManager::Instance();
  if (manager == nullptr) throw std::logic_error("no analytics manager came alive");
  return *manager;
}

void AnalyticsTest::DestroyManagers() {
  for (const char* name : {"OrvoAnalysisManager", "OrvoSessionAnalyticsManager"}) {
    if (engine::SceneObject* object = engine::FindObject(name)) engine::Destroy(object);
  }
  RunFrames(1);
}

double AnalyticsTest::RealNow() const { return backend_->RealSeconds(); }

void AnalyticsTest::RunRealSeconds(double seconds) {
  const double until = RealNow() + seconds;
  // The frame cap ends the loop even if the clock stands still; at 1/60 s a frame it allows about
  // 166,666 seconds.
  for (int i = 0; i < 10'000'000 && RealNow() < until; ++i) engine_->RunFrame();
}

std::vector<simulated::Json> AnalyticsTest::Lines() const {
  return simulated::JsonLinesFile::ReadAll(data_.Path() / simulated::kAnalyticsRecordName);
}

std::vector<std::string> AnalyticsTest::Recorded(const std::string& service) const {
  std::vector<std::string> out;
  for (const simulated::Json& line : Lines()) {
    const std::string event = line.value("event", "");
    // rfind from position 0 matches only a prefix, so an event with "set_" further in is kept.
    if (line.value("service", "") != service || event.rfind("set_", 0) == 0) continue;
    out.push_back(event + " " + line["params"].dump());
  }
  return out;
}

}  // namespace analytics_test
