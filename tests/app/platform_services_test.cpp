// The run's share sheet and simulated network: the settings file switches the internet off (and
// only a true or false does), the headless run records shares in the data folder, and the
// services are the game's only while the run holds them.

#include <gtest/gtest.h>

#include <fstream>

#include "app/platform_services.hpp"
#include "core/services/platform_services.hpp"
#include "engine/data/data_folder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(SimulatedServicesSettingsTest, TheInternetIsReachableUnlessTheSettingsSayFalse) {
  testing_support::TempFolder folder("lumora-services-test");
  const auto file = folder.Path() / "simulated_services.json";
  struct Case {
    const char* text;  // null: no file
    bool reachable;
    bool warns;
  };
  const std::vector<Case> cases{{nullptr, true, false},
                                {R"({"internet_reachable": false})", false, false},
                                {R"({"internet_reachable": true})", true, false},
                                {R"({"ads_fill_rate": 0.5})", true, false},
                                {R"({"internet_reachable": "no"})", true, true},
                                {R"({"internet_reachable": 0})", true, true},
                                {"not json", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "no file");
    std::filesystem::remove(file);
    if (c.text != nullptr) std::ofstream(file) << c.text;
    testing_support::LogCapture log;
    EXPECT_EQ(app::SimulatedServicesSettings::Load(file).internetReachable, c.reachable);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
  }
}

TEST(PlatformServicesTest, AHeadlessRunRecordsSharesAndFollowsTheNetworkSetting) {
  testing_support::TempFolder folder("lumora-services-test");
  engine::DataFolder::SetPath(folder.Path());
  std::ofstream(folder.Path() / app::kSimulatedServicesName) << R"({"internet_reachable": false})";
  auto backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  {
    auto services = app::PlatformServices::ForHeadless(*backend);
    EXPECT_FALSE(Korb::Reachability::Get().IsInternetReachable());
    services->Network().SetInternetReachable(true);  // as a test switches it back on
    EXPECT_TRUE(Korb::Reachability::Get().IsInternetReachable());
    EXPECT_EQ(Korb::ShareSheets::Get().Name(), "record/shares.jsonl");
    EXPECT_TRUE(Korb::ShareSheets::Get().Share("hello").shared);
  }
  EXPECT_EQ(Korb::ShareSheets::Get().Name(), "none");
  EXPECT_TRUE(Korb::Reachability::Get().IsInternetReachable());
  std::ifstream record(folder.Path() / app::kSharesRecordName);
  std::string line;
  std::getline(record, line);
  EXPECT_EQ(line, R"({"t":0.000,"text":"hello"})");
  engine::DataFolder::SetPath({});
}

}  // namespace
