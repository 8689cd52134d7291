// Fetched values become the game's settings: read as a finite number that fits 32 bits, truncated
// toward zero, selected by any fragment of a known name, each setting on its own; a value that
// cannot be read leaves its setting as it was with one warning, whatever the locale.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "analytics/remote_values.hpp"
#include "comma_locale.hpp"
#include "core/settings/constant_s.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"

namespace {

using analytics::RemoteInteger;

// An empty value means that the text must be refused, which is different from reading it as 0.
struct NumberCase {
  const char* text;
  std::optional<int> value;
};

TEST(RemoteIntegerTest, ReadsFiniteNumbersThatFit32BitsTruncatedTowardZero) {
  // The fraction is dropped before the limit counts: 2147483647.9 becomes the largest int, while
  // 2147483648 is one too many. The whole text must be a plain decimal number, so a space on
  // either side, a trailing letter or a hexadecimal prefix refuses it.
  const NumberCase cases[] = {
      {"45", 45},
      {"25.9", 25},
      {"-2.5", -2},
      {"0.99", 0},
      {".5", 0},
      {"1e3", 1000},
      {"2147483647.9", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"1e12", std::nullopt},
      {"1e400", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"true", std::nullopt},
      {"", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x10", std::nullopt},
      {"25,9", std::nullopt},
      {"40s", std::nullopt},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(RemoteInteger(c.text), c.value) << "'" << c.text << "'";

  // Created after the loop, so the table runs under the earlier locale. The destructor restores
  // that locale when the test ends, even if a check has failed.
  analytics_test::CommaLocale comma;
  EXPECT_EQ(RemoteInteger("25.9"), 25) << "the server writes '.', whatever the phone's language";
  EXPECT_EQ(RemoteInteger("25,9"), std::nullopt);
}

class AssignRemoteValuesTest : public ::testing::Test {
 protected:
  testing_support::TempPreferences preferences_;
  testing_support::LogCapture log_;
};

TEST_F(AssignRemoteValuesTest, EachKnownNameSelectedByAFragmentOfItTakesItsValue) {
  // The fetched key must be contained in the known name, not the other way round. "Flow" with 2
  // shows that a switch turns on for a number other than 1.
  analytics::AssignRemoteValues({{"ads_delay", "25.9"}, {"Audio", "1"}, {"Flow", "2"}, {"unrelated", "7"}});
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 25);
  EXPECT_TRUE(Constant_s::ShowAudioAds()) << "\"ShowAudioAds\" contains \"Audio\"";
  EXPECT_TRUE(Constant_s::NewGameFlow());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "RC: interstitialAdDelay_key: Value: 25"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "RC: showAudioAds_key: Value: 1"));
  EXPECT_FALSE(log_.Contains("unrelated"));

  // One key may select two names; the empty key selects none.
  analytics::AssignRemoteValues({{"a", "0"}, {"", "99"}});
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 0) << "\"ads_delay\" contains \"a\"";
  EXPECT_FALSE(Constant_s::NewGameFlow()) << "so does \"NewGameFlow\"";
  // Matching respects case, so this switch keeps the value that the first call gave it.
  EXPECT_TRUE(Constant_s::ShowAudioAds()) << "\"ShowAudioAds\" has no lower-case a";
}

TEST_F(AssignRemoteValuesTest, AValueThatIsNoNumberLeavesOnlyItsOwnSettingWithOneWarning) {
  // 30 differs from the default of 40, so a refused value that reset the delay would be noticed.
  Constant_s::SetInterstitialAdDelay(30);
  Constant_s::SetShowAudioAds(false);
  // Taken as a baseline, so that only warnings from the call below are counted.
  const std::size_t warningsBefore = log_.Count(engine::LogLevel::Warning);
  analytics::AssignRemoteValues({{"ShowAudioAds", "true"}, {"ads_delay", "1e12"}, {"NewGameFlow", "1"}});
  EXPECT_FALSE(Constant_s::ShowAudioAds());
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 30) << "1e12 is no 32-bit number: the stored delay stays";
  EXPECT_TRUE(Constant_s::NewGameFlow()) << "the good value still applies";
  // Two refusals give two messages, and the equal number of warnings shows that the accepted value
  // added none.
  EXPECT_EQ(log_.CountContaining("cannot be read as a number"), 2U);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning) - warningsBefore, 2U) << "one for each refusal";
}

}  // namespace
