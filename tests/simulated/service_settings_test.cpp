// The simulated services' settings: the defaults without a file; every member of a full file
// applies; a bad member costs exactly one warning and keeps its default while the rest applies; a
// bad file costs one warning and gives the defaults; and key=value overrides go on top the same way.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "simulated/service_settings.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

using simulated::ServiceSettings;

// Checks how the settings are built in layers: a ServiceSettings starts from its defaults, Load or
// Parse lays a file or a text over them, and ApplyOverrides then changes the object in place by
// dotted key. Problems surface as logged warnings while the caller still gets usable settings, so
// a LogCapture is set up before the call under test and its warnings are counted. The two larger
// tests run tables, pairing each input with a check on the resulting settings.
TEST(ServiceSettingsTest, WithoutAFileEveryServiceHasItsDefaults) {
  testing_support::LogCapture log;
  // A file that is absent is a normal case and stays silent, unlike one that is there but cannot
  // be used, which costs a warning.
  const ServiceSettings settings = ServiceSettings::Load("/nonexistent/simulated_services.json");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_TRUE(settings.internetReachable);
  EXPECT_DOUBLE_EQ(settings.ads.rewarded.fillRate, 0.9);
  EXPECT_DOUBLE_EQ(settings.ads.banner.fillRate, 1.0);
  EXPECT_FALSE(settings.ads.rewardAfterClose);
  EXPECT_TRUE(settings.consent.required);
  EXPECT_EQ(settings.consent.answer, simulated::ConsentAnswer::Ask);
  EXPECT_TRUE(settings.remoteConfig.values.empty());
  EXPECT_EQ(settings.remoteConfig.failure, simulated::RemoteFailure::None);
  EXPECT_EQ(settings.messaging.token, "simulated-messaging-token");
  // Optional, so "not set" can be told apart from a real value.
  EXPECT_FALSE(settings.device.systemMemoryMb.has_value());
  EXPECT_TRUE(settings.notifications.permissionGranted);
  EXPECT_FALSE(settings.review.fail);
}

// Uses values that differ from the defaults wherever it is to show that a member was read, and
// leaves out the interstitial format to show that a partial "ads" object does not reset the
// others.
TEST(ServiceSettingsTest, AFullFileSetsEveryService) {
  testing_support::LogCapture log;
  const ServiceSettings s = ServiceSettings::Parse(R"({
    "internet_reachable": false,
    "ads": {"init_seconds": 2, "reward_after_close": true,
            "rewarded": {"fill_rate": 0.25, "load_seconds": 3, "show_seconds": 30, "fail_codes": [509, 520]},
            "audio": {"fill_rate": 0}},
    "consent": {"required": false, "answer": "reject_all", "latency_seconds": 0},
    "analytics": {"init_seconds": 0},
    "remote_config": {"values": {"ads_delay": 25.9, "ShowAudioAds": true, "Note": "hi"},
                      "fetch_seconds": 4, "failure": "throttled"},
    "messaging": {"token": "", "token_seconds": 0.5,
                  "messages": [{"after_seconds": 9, "title": "Hi", "body": "Come back", "data": {"k": "v"}}]},
    "device": {"system": "Android OS 10 / API-29", "model": "Vivo 2007", "system_memory_mb": 1024,
               "graphics_memory_mb": 256, "available_memory_mb": 300, "battery_level": -1,
               "battery_state": "discharging", "memory_pressure_seconds": 60},
    "notifications": {"permission_seconds": 1, "permission_granted": false},
    "review": {"latency_seconds": 0.1, "fail": true}
  })",
                                                   "test");
  // An unknown key or a refused value would warn, so a count of zero also shows that the text
  // above holds only accepted members.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_FALSE(s.internetReachable);
  EXPECT_DOUBLE_EQ(s.ads.initSeconds, 2.0);
  EXPECT_TRUE(s.ads.rewardAfterClose);
  EXPECT_DOUBLE_EQ(s.ads.rewarded.fillRate, 0.25);
  EXPECT_DOUBLE_EQ(s.ads.rewarded.loadSeconds, 3.0);
  EXPECT_DOUBLE_EQ(s.ads.rewarded.showSeconds, 30.0);
  EXPECT_EQ(s.ads.rewarded.failCodes, (std::vector<int>{509, 520}));
  // Zero is a valid rate, the lower end of the range; 1.5 and 2 are refused in the tests below.
  EXPECT_DOUBLE_EQ(s.ads.audio.fillRate, 0.0);
  EXPECT_DOUBLE_EQ(s.ads.interstitial.fillRate, 0.9) << "untouched formats keep theirs";
  EXPECT_FALSE(s.consent.required);
  EXPECT_EQ(s.consent.answer, simulated::ConsentAnswer::RejectAll);
  EXPECT_DOUBLE_EQ(s.analytics.initSeconds, 0.0);
  // Values are held as text whatever their JSON type: the number 25.9 becomes "25.9", true becomes
  // "true", and a string loses its quotes.
  EXPECT_EQ(s.remoteConfig.values,
            (std::map<std::string, std::string>{{"ads_delay", "25.9"}, {"ShowAudioAds", "true"}, {"Note", "hi"}}));
  EXPECT_DOUBLE_EQ(s.remoteConfig.fetchSeconds, 4.0);
  EXPECT_EQ(s.remoteConfig.failure, simulated::RemoteFailure::Throttled);
  // An empty string counts as given and replaces the default token.
  EXPECT_EQ(s.messaging.token, "");
  ASSERT_EQ(s.messaging.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(s.messaging.messages[0].afterSeconds, 9.0);
  EXPECT_EQ(s.messaging.messages[0].title, "Hi");
  EXPECT_EQ(s.messaging.messages[0].data.at("k"), "v");
  EXPECT_EQ(s.device.system, "Android OS 10 / API-29");
  EXPECT_EQ(s.device.model, "Vivo 2007");
  // Comparing an optional with a plain number fails when it is empty, so this checks presence and
  // value at once.
  EXPECT_EQ(s.device.systemMemoryMb, 1024);
  EXPECT_EQ(s.device.graphicsMemoryMb, 256);
  EXPECT_EQ(s.device.availableMemoryMb, 300);
  // Exactly -1 is accepted although it lies below zero; the next test shows -0.5 being refused.
  EXPECT_EQ(s.device.batteryLevel, -1.0);
  EXPECT_EQ(s.device.batteryState, platform::BatteryState::Discharging);
  EXPECT_EQ(s.device.memoryPressureSeconds, 60.0);
  EXPECT_DOUBLE_EQ(s.notifications.permissionSeconds, 1.0);
  EXPECT_FALSE(s.notifications.permissionGranted);
  EXPECT_DOUBLE_EQ(s.review.latencySeconds, 0.1);
  EXPECT_TRUE(s.review.fail);
}

TEST(ServiceSettingsTest, ABadMemberIsOneWarningAndKeepsItsDefaultWhileTheRestApplies) {
  struct Case {
    // Written without outer braces, because the loop places it inside an object.
    const char* member;  // one bad member, beside a good one
    // The full dotted path from the root, with an index for a list item, as in
    // messaging.messages[1].
    const char* key;     // named in the warning
    std::function<bool(const ServiceSettings&)> keptDefault;
  };
  // Declared before the table because several checks capture it by reference and compare with it,
  // so they need no copy of the default numbers.
  const ServiceSettings defaults;
  // The rows cover a wrong type, a number out of range, a misspelt key and a bad item in a
  // collection. How much is lost depends on the collection: one bad entry in fail_codes discards
  // the whole list, while remote values and messages lose just the bad item.
  const std::vector<Case> cases{
      {R"("internet_reachable": "no")", "internet_reachable", [](const auto& s) { return s.internetReachable; }},
      {R"("ads": {"rewarded": {"fill_rate": 1.5}})", "ads.rewarded.fill_rate",
       [&](const auto& s) { return s.ads.rewarded.fillRate == defaults.ads.rewarded.fillRate; }},
      {R"("ads": {"rewarded": {"load_seconds": "slow"}})", "ads.rewarded.load_seconds",
       [&](const auto& s) { return s.ads.rewarded.loadSeconds == defaults.ads.rewarded.loadSeconds; }},
      {R"("ads": {"banner": {"fail_codes": [1, "x"]}})", "ads.banner.fail_codes",
       [](const auto& s) { return s.ads.banner.failCodes.empty(); }},
      {R"("ads": {"rewarded": {"fil_rate": 0}})", "ads.rewarded.fil_rate",
       [&](const auto& s) { return s.ads.rewarded.fillRate == defaults.ads.rewarded.fillRate; }},
      {R"("ads": 3)", "ads", [](const auto& s) { return s.ads.initSeconds == 0.5; }},
      {R"("consent": {"answer": "maybe"})", "consent.answer",
       [](const auto& s) { return s.consent.answer == simulated::ConsentAnswer::Ask; }},
      {R"("remote_config": {"values": {"ads_delay": 25, "bad": null}})", "remote_config.values.bad",
       [](const auto& s) {
         // The null entry is gone and its neighbour stays, with 25 held as text.
         return s.remoteConfig.values == std::map<std::string, std::string>{{"ads_delay", "25"}};
       }},
      {R"("messaging": {"messages": [{"title": "kept"}, {"after_seconds": -1}]})", "messaging.messages[1]",
       [](const auto& s) { return s.messaging.messages.size() == 1 && s.messaging.messages[0].title == "kept"; }},
      {R"("device": {"battery_level": -0.5})", "device.battery_level",
       [](const auto& s) { return !s.device.batteryLevel; }},
      {R"("device": {"system_memory_mb": 2048.5})", "device.system_memory_mb",
       [](const auto& s) { return !s.device.systemMemoryMb; }},
      {R"("device": {"battery_state": "wireless"})", "device.battery_state",
       [](const auto& s) { return !s.device.batteryState; }},
      {R"("unknown_service": {})", "unknown_service", [](const auto&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // Made anew for each case, so warnings from earlier rows are not counted.
    testing_support::LogCapture log;
    // For the row "ads": 3 this gives {"ads": 3, "review": {"fail": true}}. The good member comes
    // last, so reading has to go on past the bad one.
    const std::string text = std::string("{") + c.member + R"(, "review": {"fail": true}})";
    const ServiceSettings settings = ServiceSettings::Parse(text, "simulated_services.json");
    // An assertion, as the next check's failure message takes the first log line, which must
    // exist. A failure here ends the whole test, leaving later rows unrun.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.key)) << log.Lines().front().text;
    EXPECT_TRUE(c.keptDefault(settings));
    // False by default, so true can only have come from the text.
    EXPECT_TRUE(settings.review.fail) << "the good member beside it applies";
  }
}

TEST(ServiceSettingsTest, AFileThatIsNotAnObjectOfSettingsIsOneWarningAndTheDefaults) {
  testing_support::TempFolder folder("lumora-settings-test");
  // The first is not JSON at all; the other two are valid JSON whose root is an array or a string
  // instead of an object.
  for (const char* text : {"not json", "[1, 2]", "\"text\""}) {
    SCOPED_TRACE(text);
    testing_support::LogCapture log;
    // Write returns the path that Load takes, so this goes through a real file, unlike the tests
    // that call Parse.
    const ServiceSettings settings = ServiceSettings::Load(folder.Write("simulated_services.json", text));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(settings.internetReachable);
  }
}

TEST(ServiceSettingsTest, OverridesApplyOverTheFileAndABadOneChangesNothing) {
  struct Case {
    // A dotted key, an equals sign and the value, as one string.
    const char* item;
    bool warns;
    // For a refused item this checks that the earlier value stayed; rows that return true rely on
    // the warning count alone.
    std::function<bool(const ServiceSettings&)> holds;
  };
  // A value may be given bare or as quoted JSON: "12345" in quotes arrives as the text 12345, and
  // device token arrives as written, space included. Refused rows cover a number out of range, a
  // plain number for a whole group, an unknown key and a missing equals sign.
  const std::vector<Case> cases{
      {"ads.rewarded.fill_rate=0", false, [](const auto& s) { return s.ads.rewarded.fillRate == 0.0; }},
      {"consent.answer=reject_all", false,
       [](const auto& s) { return s.consent.answer == simulated::ConsentAnswer::RejectAll; }},
      {"remote_config.values.ads_delay=25", false,
       [](const auto& s) { return s.remoteConfig.values.at("ads_delay") == "25"; }},
      {"messaging.token=\"12345\"", false, [](const auto& s) { return s.messaging.token == "12345"; }},
      {"messaging.token=device token", false, [](const auto& s) { return s.messaging.token == "device token"; }},
      {"internet_reachable=false", false, [](const auto& s) { return !s.internetReachable; }},
      {"ads.rewarded.fill_rate=2", true, [](const auto& s) { return s.ads.rewarded.fillRate == 0.5; }},
      {"ads=1", true, [](const auto& s) { return s.ads.rewarded.fillRate == 0.5; }},
      {"no.such.key=1", true, [](const auto&) { return true; }},
      {"no equals sign", true, [](const auto&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Starts from 0.5, which is neither the default 0.9 nor a value in the table. After the
    // refused fill_rate=2, reading 0.5 shows the file's value was kept, not reset to the default.
    ServiceSettings settings = ServiceSettings::Parse(R"({"ads": {"rewarded": {"fill_rate": 0.5}}})", "test");
    // Set up after Parse, so it counts only what ApplyOverrides logs.
    testing_support::LogCapture log;
    settings.ApplyOverrides({c.item});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
    EXPECT_TRUE(c.holds(settings));
  }
}

}  // namespace
