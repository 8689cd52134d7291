// Paid impressions: the mediation service's are reported as they come; the app-open ads' small
// amounts are added up under "tROAS" + the ad's type name until they reach 0.01, then reported as
// one total to analytics and attribution. The total is stored as "." text whatever the locale, and
// a stored text that cannot be read counts as 0 and is written over.

#include <gtest/gtest.h>

#include <cstdint>

#include "analytics_fixture.hpp"
#include "comma_locale.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/log_capture.hpp"

namespace {

using Strings = std::vector<std::string>;

// Micros are millionths of the currency unit, so 4000 here comes back as 0.004 in the stored text.
// The other fields are fixed so that the expected events can spell them out: Estimated is sent as
// "ESTIMATED".
platform::AppOpenPaidEvent AppOpenPaid(std::int64_t micros) {
  return {micros, "USD", platform::RevenuePrecision::Estimated, "adapter.Example", "open-source-1"};
}

class AdRevenueTest : public analytics_test::AnalyticsTest {
 protected:
  AdRevenueTest() {
    StartServices();
    manager_ = &SpawnManagers();
  }
  // The fallback "(none)" tells a total that was never written from one that was written back to
  // "0" or to an empty text.
  [[nodiscard]] static std::string Stored() { return engine::Preferences::GetString("tROASOPEN_AD", "(none)"); }

  analytics::OrvoAnalysisManager* manager_ = nullptr;
  // Members are built before the constructor body runs, so the capture already listens while the
  // services and managers start. Tests therefore count specific texts or clear it first.
  testing_support::LogCapture log_;
};

TEST_F(AdRevenueTest, AMediationImpressionIsReportedWhenItCarriesARevenue) {
  manager_->PaidAdAnalytics(platform::PaidImpression{"interstitial", "Interstitial_Level", "network-a", 0.0125, {}});
  // The banner carries no revenue: it is logged like the first one but reaches neither analytics
  // nor attribution, hence two log lines against one event in each.
  manager_->PaidAdAnalytics(platform::PaidImpression{"banner", "Banner_Home", "network-b", std::nullopt, {}});
  EXPECT_EQ(Recorded(), (Strings{R"(ad_impression {"ad_platform":"ad_mediation","ad_source":"network-a",)"
                                 R"("ad_unit_name":"interstitial","ad_format":"Interstitial_Level","currency":"USD",)"
                                 R"("value":0.0125})"}));
  EXPECT_EQ(Recorded("attribution"),
            (Strings{R"(ad_revenue {"network":"network-a","source":"ad_mediation","revenue":0.0125,"currency":"USD",)"
                     R"("ad_unit_name":"interstitial","ad_format":"Interstitial_Level"})"}));
  EXPECT_EQ(log_.CountContaining("Paid ad event (mediation)"), 2U);
}

struct AccumulationCase {
  const char* name;
  std::vector<std::int64_t> micros;
  // Needs one entry for each entry of micros, as the test compares the whole list.
  Strings stored;  // after each impression
  const char* reported;
};

class AppOpenRevenueTest : public AdRevenueTest, public ::testing::WithParamInterface<AccumulationCase> {};

TEST_P(AppOpenRevenueTest, SmallAmountsAddUpUntilTheyAreWorthOneEvent) {
  const AccumulationCase& c = GetParam();
  Strings stored;
  for (const std::int64_t micros : c.micros) {
    manager_->PaidAdAnalytics("OPEN_AD", AppOpenPaid(micros));
    // Read after every impression, so the case fixes the very impression at which the total goes
    // back to "0", not just the end state.
    stored.push_back(Stored());
  }
  EXPECT_EQ(stored, c.stored);
  const std::string value = c.reported;
  // Exactly one event may be there: a small impression reported by itself would add a second.
  EXPECT_EQ(Recorded(), (Strings{R"(ad_impression {"value":)" + value +
                                 R"(,"currency":"USD","precision":"ESTIMATED","network":"adapter.Example"})"}));
  // Attribution hears the whole total too, the small amounts included.
  EXPECT_EQ(Recorded("attribution"),
            (Strings{R"(ad_revenue {"network":"adapter.Example","source":"app_open_ads","revenue":)" + value +
                     R"(,"currency":"USD","ad_unit_name":"open-source-1","ad_format":"OPEN_AD"})"}));
}

INSTANTIATE_TEST_SUITE_P(
    Impressions, AppOpenRevenueTest,
    ::testing::Values(AccumulationCase{"ThreeSmallOnes", {4000, 4000, 3000}, {"0.004", "0.008", "0"}, "0.011"},
                      AccumulationCase{"ExactlyTheThreshold", {4000, 4000, 2000}, {"0.004", "0.008", "0"}, "0.01"},
                      AccumulationCase{"OneMicroShort", {9999, 1}, {"0.009999", "0"}, "0.01"},
                      AccumulationCase{"OneBigOne", {12000}, {"0"}, "0.012"}),
    [](const ::testing::TestParamInfo<AccumulationCase>& c) { return std::string(c.param.name); });

TEST_F(AdRevenueTest, TheTotalIsStoredAndReadWithAPointUnderACommaLocale) {
  analytics_test::CommaLocale comma;
  manager_->PaidAdAnalytics("OPEN_AD", AppOpenPaid(4500));
  EXPECT_EQ(Stored(), "0.0045");
  // 4500 + 5500 micros make exactly 0.01. Had the stored text been read as 0, the total would be
  // 0.0055 and nothing would be sent.
  manager_->PaidAdAnalytics("OPEN_AD", AppOpenPaid(5500));
  EXPECT_EQ(Stored(), "0");
  EXPECT_EQ(Recorded().size(), 1U) << "0.0045 read back as 0.0045, not as 0 or 45";
}

TEST_F(AdRevenueTest, AStoredTextThatCannotBeReadCountsAsZeroAndIsWrittenOver) {
  // A decimal comma, a word, an empty text, a nan that would turn every later sum into nan, and a
  // number beyond the range of a double.
  for (const char* bad : {"0,004", "abc", "", "nan", "1e999"}) {
    engine::Preferences::SetString("tROASOPEN_AD", bad);
    // Cleared so that the count below belongs to this text alone.
    log_.Clear();
    manager_->PaidAdAnalytics("OPEN_AD", AppOpenPaid(3000));
    EXPECT_EQ(Stored(), "0.003") << "'" << bad << "'";
    EXPECT_EQ(log_.CountContaining("cannot be read; it counts as 0"), 1U) << "'" << bad << "'";
    manager_->PaidAdAnalytics("OPEN_AD", AppOpenPaid(1000));
    EXPECT_EQ(Stored(), "0.004") << "the next impression adds to the new text";
  }
  // Every round ends at 0.004. Had the amounts carried over from one round to the next, the third
  // would have passed 0.01 and sent an event.
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(AdRevenueTest, NothingIsAddedUpOrSentWhileAnalyticsIsOff) {
  manager_->sendAnalytics = false;
  // 20000 micros are 0.02, twice the threshold, so this one impression would be reported at once
  // if analytics were on.
  manager_->PaidAdAnalytics("OPEN_AD", AppOpenPaid(20000));
  manager_->PaidAdAnalytics(platform::PaidImpression{"interstitial", "x", "n", 0.5, {}});
  EXPECT_EQ(Stored(), "(none)");
  EXPECT_TRUE(Recorded().empty());
  EXPECT_TRUE(Recorded("attribution").empty());
}

}  // namespace
