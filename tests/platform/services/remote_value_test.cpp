// A remote value's typed reads: each gives a value only when the text is that type, so a bad server
// value leaves the game's setting as it was instead of turning into 0.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/remote_config.hpp"
#include "platform/services/remote_value.hpp"

namespace {

TEST(RemoteValueTest, EachReadGivesAValueOnlyForTextOfItsType) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> whole;
    std::optional<double> number;
    std::optional<bool> flag;
  };
  const std::vector<Case> cases{
      {"40", 40, 40.0, std::nullopt},
      {"-3", -3, -3.0, std::nullopt},
      {"25.9", std::nullopt, 25.9, std::nullopt},
      {"1e3", std::nullopt, 1000.0, std::nullopt},
      {"1", 1, 1.0, true},
      {"0", 0, 0.0, false},
      {"true", std::nullopt, std::nullopt, true},
      {"OFF", std::nullopt, std::nullopt, false},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {" 40", std::nullopt, std::nullopt, std::nullopt},
      {"40 ", std::nullopt, std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const platform::RemoteValue value(c.text, platform::RemoteValueSource::Remote);
    EXPECT_EQ(value.AsString(), c.text);
    EXPECT_EQ(value.AsInt64(), c.whole);
    EXPECT_EQ(value.AsDouble(), c.number);
    EXPECT_EQ(value.AsBool(), c.flag);
  }
}

TEST(RemoteValueTest, DefaultsAreKeptAsTheTextTheServerWouldSend) {
  EXPECT_EQ(platform::RemoteDefaultText(std::int64_t{40}), "40");
  EXPECT_EQ(platform::RemoteDefaultText(0.1), "0.1");
  EXPECT_EQ(platform::RemoteDefaultText(true), "true");
  EXPECT_EQ(platform::RemoteDefaultText(std::string("x")), "x");

  // Without a service installed, reads give the defaults and a fetch fails at once.
  platform::NoRemoteConfig none;
  none.SetDefaults({{"ads_delay", std::int64_t{40}}});
  EXPECT_EQ(none.GetValue("ads_delay").AsInt64(), 40);
  EXPECT_EQ(none.GetValue("ads_delay").Source(), platform::RemoteValueSource::Default);
  bool failed = false;
  none.FetchAndActivate(
      [&](const platform::FetchInfo& info) { failed = info.status == platform::FetchStatus::Failure; });
  EXPECT_TRUE(failed);
}

}  // namespace
