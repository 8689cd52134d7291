/*
 * Turns the game's analytics, attribution and progression calls into JSON lines. The reporting
 * methods gather their values into a params object and hand it to Record, which adds the time, the
 * service and the event name and appends the line. The calls that carry data stop early while
 * collecting_ is off; consent and the two switches do not look at it. Nothing waits for
 * Initialize: a line logged before its timer fires is written just the same.
 */
#include "simulated/simulated_analytics.hpp"

#include <cctype>
#include <utility>
#include <variant>

#include "engine/log/log.hpp"

namespace simulated {
namespace {

// The analytics SDK's rule for event and parameter names.
constexpr std::size_t kLongestName = 40;

// A name of exactly 40 characters still passes. Mode_0 is accepted, while _mode and 2nd fail on
// their first character. The casts matter because the character tests are undefined for negative
// char values, which bytes outside ASCII can be.
bool IsValidName(const std::string& name) {
  if (name.empty() || name.size() > kLongestName || std::isalpha(static_cast<unsigned char>(name[0])) == 0) {
    return false;
  }
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  }
  return true;
}

Json ToJson(const platform::AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  return std::get<double>(value);  // not finite: written as null
}

}  // namespace

SimulatedAnalytics::SimulatedAnalytics(std::filesystem::path record, AnalyticsSettings settings,
                                       engine::Handle<ServiceClock> clock)
    : file_(std::move(record)), settings_(settings), timer_(clock) {}

void SimulatedAnalytics::Record(const char* service, const std::string& event, Json params) {
  Json line = Json::object();
  line["time"] = RecordTime();
  line["service"] = service;
  line["event"] = event;
  line["params"] = std::move(params);
  file_.Append(line);
}

// Order matters in the condition: only a bad name reaches insert, whose second is false when the
// name is already in the set. Events and parameters share badNames_, so a name warned about as one
// is silent as the other.
void SimulatedAnalytics::CheckName(const std::string& name, const char* what) {
  if (IsValidName(name) || !badNames_.insert(name).second) return;
  engine::Log::Warning("[SimulatedAnalytics] The {} name '{}' would be refused by the analytics SDK", what, name);
}

void SimulatedAnalytics::Initialize(platform::ServiceCompletion done) {
  timer_.After(settings_.initSeconds, [this, done = std::move(done)] {
    engine::Log::Info("[SimulatedAnalytics] Available; recording to {}", file_.File().string());
    if (done) done(std::nullopt);
  });
}

void SimulatedAnalytics::LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters) {
  if (!collecting_) return;
  CheckName(name, "event");
  Json params = Json::object();
  for (const platform::AnalyticsParameter& parameter : parameters) {
    CheckName(parameter.name, "parameter");
    // A parameter name that occurs twice keeps its last value, because the assignment overwrites.
    params[parameter.name] = ToJson(parameter.value);
  }
  Record("analytics", name, std::move(params));
}

void SimulatedAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!collecting_) return;
  Record("analytics", "set_user_property", Json{{"name", name}, {"value", value}});
}

void SimulatedAnalytics::ReportAdRevenue(const platform::AdRevenue& revenue) {
  if (!collecting_) return;
  Json params = Json{{"network", revenue.network},
                     {"source", platform::AdRevenueSourceName(revenue.source)},
                     {"revenue", revenue.revenue},
                     {"currency", revenue.currency}};
  // Written after the four fixed fields, so an extra pair named currency would replace the one
  // above.
  for (const auto& [key, value] : revenue.extra) params[key] = value;
  Record("attribution", "ad_revenue", std::move(params));
}

void SimulatedAnalytics::LogAttributionEvent(const std::string& name, const platform::StringPairs& values) {
  if (!collecting_) return;
  Json params = Json::object();
  for (const auto& [key, value] : values) params[key] = value;
  Record("attribution", name, std::move(params));
}

void SimulatedAnalytics::LogProgression(platform::ProgressionStatus status, const std::string& environment,
                                        const std::string& stage) {
  if (!collecting_) return;
  // Any status other than Started is written as completed.
  Record("progression", status == platform::ProgressionStatus::Started ? "started" : "completed",
         Json{{"environment", environment}, {"stage", stage}});
}

void SimulatedAnalytics::SetConsent(const platform::ConsentChoices& choices) {
  Json params = Json::object();
  for (const platform::ConsentPurpose purpose : platform::kConsentPurposes) {
    params[platform::ConsentPurposeName(purpose)] = choices.Granted(purpose) ? "granted" : "denied";
  }
  Record("analytics", "set_consent", std::move(params));
}

void SimulatedAnalytics::SetCollectionEnabled(bool enabled) {
  // Record does not test collecting_, so the line that reports switching off is still written.
  collecting_ = enabled;
  Record("analytics", "set_collection_enabled", Json{{"enabled", enabled}});
}

void SimulatedAnalytics::SetCrashReportsEnabled(bool enabled) {
  Record("analytics", "set_crash_reports_enabled", Json{{"enabled", enabled}});
}

}  // namespace simulated
