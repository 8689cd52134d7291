#pragma once
// Analytics: game moments reported as named events with typed parameters, user properties, the
// revenue of paid ad impressions, and the player's consent. A phone build fans these out to the
// SDKs that take them: events and user properties to the analytics SDK, ad revenue and
// attribution events to the attribution SDK, progression to the progression-analytics SDK.
// Nothing here ever interrupts the game: calls return at once and failures are the service's to
// log. Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/consent_choices.hpp"
#include "platform/services/service_error.hpp"

namespace platform {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;
/// Name and value pairs of the attribution SDK (text only).
using StringPairs = std::vector<std::pair<std::string, std::string>>;

/// Which ad SDK earned the revenue: the mediation service, or the ads SDK of the app-open ads.
enum class AdRevenueSource : std::uint8_t { AdMediation, AppOpenAds };

[[nodiscard]] inline const char* AdRevenueSourceName(AdRevenueSource source) {
  return source == AdRevenueSource::AdMediation ? "ad_mediation" : "app_open_ads";
}

struct AdRevenue {
  std::string network;
  AdRevenueSource source = AdRevenueSource::AdMediation;
  double revenue = 0.0;
  std::string currency = "USD";
  StringPairs extra;
};

enum class ProgressionStatus : std::uint8_t { Started, Completed };

class Analytics {
 public:
  virtual ~Analytics() = default;
  /// "record/<file>", "none", or the SDK's name in a phone build.
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Starts the SDK (its dependency check on a phone); `done` says whether it is available.
  virtual void Initialize(ServiceCompletion done) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
  /// An in-app event of the attribution SDK.
  virtual void LogAttributionEvent(const std::string& name, const StringPairs& values) = 0;
  /// A progression event: a stage of an environment (a mode) started or completed.
  virtual void LogProgression(ProgressionStatus status, const std::string& environment, const std::string& stage) = 0;
  virtual void SetConsent(const ConsentChoices& choices) = 0;
  /// While off, nothing is collected (the calls still return).
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetCrashReportsEnabled(bool enabled) = 0;
};

/// Where no analytics is installed: nothing is reported. Initialize fails inside the call (the
/// start-up waits for its answer to go on).
class NoAnalytics final : public Analytics {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  void Initialize(ServiceCompletion done) override {
    if (done) done(ServiceError::NotInstalled("analytics service"));
  }
  void LogEvent(const std::string& /*name*/, const AnalyticsParameters& /*parameters*/) override {}
  void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) override {}
  void ReportAdRevenue(const AdRevenue& /*revenue*/) override {}
  void LogAttributionEvent(const std::string& /*name*/, const StringPairs& /*values*/) override {}
  void LogProgression(ProgressionStatus /*status*/, const std::string& /*environment*/,
                      const std::string& /*stage*/) override {}
  void SetConsent(const ConsentChoices& /*choices*/) override {}
  void SetCollectionEnabled(bool /*enabled*/) override {}
  void SetCrashReportsEnabled(bool /*enabled*/) override {}
};

}  // namespace platform
