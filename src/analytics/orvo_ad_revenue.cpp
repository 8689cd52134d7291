// Paid impressions: the mediation service's, reported as they come, and the app-open ads', whose
// small amounts are added up until they are worth an event.

#include <cmath>
#include <string>

#include "analytics/decimal_text.hpp"
#include "analytics/orvo_analysis_manager.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace analytics {
namespace {

// The total as stored. A text that does not read back (written by hand, or by a build that wrote
// "0,004" under a comma locale) counts as nothing, with one warning; the caller then stores over it,
// so one bad value never blocks the revenue after it.
double StoredRevenue(const std::string& key) {
  if (!engine::Preferences::HasKey(key)) return 0.0;
  const std::string text = engine::Preferences::GetString(key, "0");
  if (const std::optional<double> value = ParseDecimal(text)) return *value;
  engine::Log::Warning("[OrvoAnalysisManager] The revenue stored under {} ('{}') cannot be read; it counts as 0", key,
                       text);
  return 0.0;
}

}  // namespace

void OrvoAnalysisManager::PaidAdAnalytics(const platform::PaidImpression& impression) {
  engine::Log::Info("[OrvoAnalysisManager] Paid ad event (mediation) {} {}", impression.adUnit, impression.format);
  if (!sendAnalytics || !impression.revenue) return;
  const double revenue = *impression.revenue;
  platform::Analytics& service = Korb::AnalyticsServices::Get();
  service.LogEvent("ad_impression",
                   {{"ad_platform", platform::AdRevenueSourceName(platform::AdRevenueSource::AdMediation)},
                    {"ad_source", impression.network},
                    {"ad_unit_name", impression.adUnit},
                    {"ad_format", impression.format},
                    {"currency", "USD"},
                    {"value", revenue}});
  service.ReportAdRevenue({impression.network,
                           platform::AdRevenueSource::AdMediation,
                           revenue,
                           "USD",
                           {{"ad_unit_name", impression.adUnit}, {"ad_format", impression.format}}});
}

void OrvoAnalysisManager::PaidAdAnalytics(std::string_view adString, const platform::AppOpenPaidEvent& paid) {
  engine::Log::Info("[OrvoAnalysisManager] Paid ad event (app-open) {}", adString);
  if (!sendAnalytics) return;
  const std::string key = std::string(kRevenueKeyPrefix) + std::string(adString);
  const double revenue = static_cast<double>(paid.valueMicros) / 1'000'000.0;
  // Added up in whole micro-units, the unit the ads SDK pays in, so that 0.004 + 0.004 + 0.002
  // reaches the threshold instead of falling a rounding error short of it.
  const double total = std::round((StoredRevenue(key) + revenue) * 1'000'000.0) / 1'000'000.0;
  if (total < kRevenueThreshold) {
    engine::Preferences::SetString(key, DecimalText(total));
    return;
  }
  platform::Analytics& service = Korb::AnalyticsServices::Get();
  service.LogEvent("ad_impression", {{"value", total},
                                     {"currency", paid.currencyCode},
                                     {"precision", platform::PrecisionName(paid.precision)},
                                     {"network", paid.network}});
  engine::Preferences::SetString(key, "0");
  // Attribution hears the same total: the impressions that were too small to report on their own
  // are part of it, and would otherwise never reach it.
  service.ReportAdRevenue({paid.network,
                           platform::AdRevenueSource::AppOpenAds,
                           total,
                           paid.currencyCode,
                           {{"ad_unit_name", paid.adSourceInstance}, {"ad_format", std::string(adString)}}});
}

}  // namespace analytics
