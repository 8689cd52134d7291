#pragma once
// The simulated analytics: what a phone would send to the analytics, attribution and progression
// SDKs is appended to "analytics.jsonl" in the data folder, one JSON line each,
//   {"time":"2027-01-04T09:30:00.250Z","service":"analytics","event":"Mode_0","params":{"STARTED":"1"}}
// with `service` the SDK it goes to ("analytics", "attribution", "progression"). User properties,
// consent and the collection switches are lines of their own ("set_user_property", "set_consent",
// ...). While collection is off nothing but those switches is recorded, as nothing would be sent.
// A name the analytics SDK would refuse (not a letter then letters, digits and _, or longer than
// 40) is recorded all the same, with one warning per name, so the fault shows before a phone build.

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/analytics.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

inline constexpr const char* kAnalyticsRecordName = "analytics.jsonl";

class SimulatedAnalytics final : public platform::Analytics {
 public:
  SimulatedAnalytics(std::filesystem::path record, AnalyticsSettings settings, engine::Handle<ServiceClock> clock);

  [[nodiscard]] std::string Name() const override { return "record/" + file_.File().filename().string(); }
  void Initialize(platform::ServiceCompletion done) override;
  void LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void ReportAdRevenue(const platform::AdRevenue& revenue) override;
  void LogAttributionEvent(const std::string& name, const platform::StringPairs& values) override;
  void LogProgression(platform::ProgressionStatus status, const std::string& environment,
                      const std::string& stage) override;
  void SetConsent(const platform::ConsentChoices& choices) override;
  void SetCollectionEnabled(bool enabled) override;
  void SetCrashReportsEnabled(bool enabled) override;

  [[nodiscard]] bool CollectionEnabled() const { return collecting_; }
  [[nodiscard]] const std::filesystem::path& File() const { return file_.File(); }

 private:
  void Record(const char* service, const std::string& event, Json params);
  void CheckName(const std::string& name, const char* what);

  JsonLinesFile file_;
  AnalyticsSettings settings_;
  ServiceTimer timer_;
  bool collecting_ = true;
  std::set<std::string> badNames_;
};

}  // namespace simulated
