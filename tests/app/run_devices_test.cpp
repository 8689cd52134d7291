// What a headless run gives the game through the service host: shares and vibrations recorded in
// the data folder, the simulated network as the settings say, and nothing of it left once the host
// is gone.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/run_devices.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(RunDevicesTest, AHeadlessRunRecordsSharesAndVibrationsAndFollowsTheNetworkSetting) {
  testing_support::TempFolder folder("lumora-devices-test");
  engine::DataFolder::SetPath(folder.Path());
  std::ofstream(folder.Path() / simulated::kServiceSettingsName) << R"({"internet_reachable": false})";
  auto backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  auto devices = app::RunDevices::ForHeadless(*backend, false);
  {
    engine::Engine engine(*backend);
    auto services = simulated::ServiceHost::ForDataFolder(engine, LUMORA_CONTENT_DIR, devices->TakeForServices());
    EXPECT_FALSE(Korb::Reachability::Get().IsInternetReachable());
    services->Network().SetInternetReachable(true);  // as a test switches it back on
    EXPECT_TRUE(Korb::Reachability::Get().IsInternetReachable());
    EXPECT_EQ(Korb::ShareSheets::Get().Name(), "record/shares.jsonl");
    EXPECT_TRUE(Korb::ShareSheets::Get().Share("hello").shared);
    EXPECT_EQ(Korb::HapticDevices::Get().Name(), "record/haptics.jsonl");
    EXPECT_TRUE(devices->TakeForServices().share == nullptr) << "handed over once";
  }
  EXPECT_EQ(Korb::ShareSheets::Get().Name(), "none");
  EXPECT_EQ(Korb::HapticDevices::Get().Name(), "none");
  EXPECT_TRUE(Korb::Reachability::Get().IsInternetReachable());
  std::ifstream record(folder.Path() / app::kSharesRecordName);
  std::string line;
  std::getline(record, line);
  EXPECT_EQ(line, R"({"t":0.000,"text":"hello"})");
  engine::DataFolder::SetPath({});
}

}  // namespace
