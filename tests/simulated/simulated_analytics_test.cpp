// The analytics record: every call is one well-formed JSON line with its time, service, event and
// typed parameters, appended after what earlier runs wrote; nothing is collected while collection is
// off; a line torn by an interrupted run is moved aside before new lines go in; and a write that
// does not fit leaves no half line behind.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/clock/clock.hpp"
#include "services_fixture.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/simulated_analytics.hpp"
#include "support/full_disk.hpp"
#include "support/log_capture.hpp"

namespace {

using simulated::Json;
using simulated::JsonLinesFile;

// Freezes the engine's clock so that the time written in a line can be compared exactly. The clock
// is set through static calls and would stay frozen for later tests, so the destructor gives it
// back to the system time. RunRealSeconds goes by the backend's real seconds and still advances
// meanwhile.
class AnalyticsTest : public simulated_test::ServicesTest {
 protected:
  // The 250 milliseconds show that the fraction is written: the expected time ends in "00.250Z".
  AnalyticsTest() { engine::Clock::Freeze(engine::DateTime(2027, 1, 4, 9, 30, 0, 250, engine::DateTimeKind::Utc)); }
  ~AnalyticsTest() override { engine::Clock::UseSystemTime(); }

  // Built after the base class, whose temporary folder File() needs.
  std::filesystem::path record_ = File("analytics.jsonl");
};

// One line is put in the file beforehand and the service makes seven calls, so eight lines are
// expected, with the earlier one still first.
TEST_F(AnalyticsTest, EveryCallIsOneLineWithItsServiceEventAndTypedParameters) {
  std::ofstream(record_) << R"({"time":"earlier","service":"analytics","event":"from_an_earlier_run","params":{}})"
                         << "\n";
  {
    simulated::SimulatedAnalytics analytics(record_, {}, clock_);
    EXPECT_EQ(analytics.Name(), "record/analytics.jsonl");
    analytics.LogEvent("Mode_0", {{"STARTED", std::string("1")}});
    analytics.LogEvent("ad_impression",
                       {{"value", 0.011}, {"count", std::int64_t{3}}, {"currency", std::string("USD")}});
    analytics.SetUserProperty("rank", "Genius");
    analytics.ReportAdRevenue(
        {"network-a", platform::AdRevenueSource::AppOpenAds, 0.011, "USD", {{"ad_format", "OPEN_AD"}}});
    analytics.LogAttributionEvent("SESSION", {{"SESSION", "Session_1_Minutes"}});
    analytics.LogProgression(platform::ProgressionStatus::Completed, "Progression", "7");
    platform::ConsentChoices choices;
    choices.Set(platform::ConsentPurpose::AnalyticsStorage, true);
    analytics.SetConsent(choices);
  }
  // Starts at a value that cannot be right, so a 0 afterwards proves that ReadAll set the count.
  std::size_t bad = 99;
  const std::vector<Json> lines = JsonLinesFile::ReadAll(record_, &bad);
  EXPECT_EQ(bad, 0u);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0]["event"], "from_an_earlier_run");
  EXPECT_EQ(lines[1], Json::parse(R"({"time":"2027-01-04T09:30:00.250Z","service":"analytics","event":"Mode_0",
                                      "params":{"STARTED":"1"}})"));
  EXPECT_EQ(lines[2]["params"], Json::parse(R"({"value":0.011,"count":3,"currency":"USD"})"));
  // Checked apart from the comparison above because the JSON library treats 3 and 3.0 as equal, so
  // the equality would not notice a count written as a floating-point number.
  EXPECT_TRUE(lines[2]["params"]["count"].is_number_integer());
  EXPECT_EQ(lines[3]["params"], Json::parse(R"({"name":"rank","value":"Genius"})"));
  EXPECT_EQ(lines[4]["service"], "attribution");
  // The extra parameters of the revenue report are merged into the same flat object as its fixed
  // fields, so "ad_format" stands beside "network".
  EXPECT_EQ(lines[4]["params"], Json::parse(R"({"network":"network-a","source":"app_open_ads","revenue":0.011,
                                               "currency":"USD","ad_format":"OPEN_AD"})"));
  EXPECT_EQ(lines[5]["event"], "SESSION");
  EXPECT_EQ(lines[6]["service"], "progression");
  EXPECT_EQ(lines[6]["event"], "completed");
  EXPECT_EQ(lines[7]["params"]["analytics_storage"], "granted");
  // Advertising storage was never set in `choices`; it is written out as denied rather than left
  // out.
  EXPECT_EQ(lines[7]["params"]["ad_storage"], "denied");
}

TEST_F(AnalyticsTest, OddTextAndBadNamesStillMakeWholeLinesAndBadNamesWarnOnce) {
  testing_support::LogCapture log;
  {
    simulated::SimulatedAnalytics analytics(record_, {}, clock_);
    // The quote, the line break and the control character need escaping to stay on one JSON line,
    // and the bytes ff fe are not valid UTF-8, which the JSON library refuses to write by default.
    const std::string odd = "quote \" newline \n nul \x01 broken \xff\xfe utf-8";
    analytics.LogEvent("level 3 done", {{"text", odd}});
    analytics.LogEvent("level 3 done", {});
  }
  // Two events with the same bad name give one warning, while both are still recorded, with the
  // name unchanged.
  EXPECT_EQ(log.CountContaining("would be refused"), 1u);
  std::size_t bad = 99;
  const std::vector<Json> lines = JsonLinesFile::ReadAll(record_, &bad);
  EXPECT_EQ(bad, 0u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "level 3 done");
}

// The event, the property and the revenue sent while collection is off leave no line and are not
// made up for later. The switches are recorded even then, and the second ShareClicked is written
// because collection is on again.
TEST_F(AnalyticsTest, WhileCollectionIsOffOnlyTheSwitchesAreRecorded) {
  simulated::SimulatedAnalytics analytics(record_, {}, clock_);
  analytics.SetCollectionEnabled(false);
  analytics.LogEvent("ShareClicked", {});
  analytics.SetUserProperty("rank", "x");
  analytics.ReportAdRevenue({});
  analytics.SetCrashReportsEnabled(true);
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("ShareClicked", {});
  std::vector<std::string> events;
  for (const Json& line : JsonLinesFile::ReadAll(record_)) events.push_back(line["event"]);
  EXPECT_EQ(events, (std::vector<std::string>{"set_collection_enabled", "set_crash_reports_enabled",
                                              "set_collection_enabled", "ShareClicked"}));
}

TEST_F(AnalyticsTest, InitializeAnswersAfterItsLatency) {
  simulated::SimulatedAnalytics analytics(record_, {0.2}, clock_);
  // The outer optional tells whether the callback has come, the inner one whether it carried an
  // error. So `answer` being set with an empty inner value means success.
  std::optional<std::optional<platform::ServiceError>> answer;
  analytics.Initialize([&](const std::optional<platform::ServiceError>& error) { answer = error; });
  // With a latency of 0.2 s there is no answer at 0.15 s and there is one by 0.25 s.
  RunRealSeconds(0.15);
  EXPECT_FALSE(answer);
  RunRealSeconds(0.1);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->has_value());
}

TEST_F(AnalyticsTest, ALineTornByAnInterruptedRunIsMovedAsideBeforeTheNextOne) {
  // The second line has neither its closing quote and brace nor a line break, as if the run had
  // stopped in mid-write. Appending straight after it would spoil the new line as well.
  std::ofstream(record_) << R"({"event":"whole"})"
                         << "\n"
                         << R"({"event":"cut off in the mid)";
  testing_support::LogCapture log;
  {
    JsonLinesFile file(record_);
    EXPECT_TRUE(file.Append(Json{{"event", "next"}}));
  }
  EXPECT_EQ(log.CountContaining("torn line"), 1u);
  std::size_t bad = 99;
  const std::vector<Json> lines = JsonLinesFile::ReadAll(record_, &bad);
  EXPECT_EQ(bad, 0u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["event"], "next");
  std::string aside;
  // The name of the file set aside has a further part after this prefix, so the folder is searched
  // for the prefix instead of opening a fixed name.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("analytics.jsonl.torn-line-", 0) == 0) aside = testing_support::ReadFileBytes(entry.path());
  }
  EXPECT_EQ(aside, R"({"event":"cut off in the mid)");
}

// The first line takes 17 bytes and the limit leaves 10 more. The line of a hundred x cannot fit,
// while {"e":1} with its line break takes 8 and does, provided that the failed write left no bytes
// behind to use up the room.
TEST(JsonLinesFileTest, AWriteThatDoesNotFitLeavesNoHalfLine) {
  const std::string first = R"({"event":"fits"})"
                            "\n";
  LUMORA_EXPECT_ON_FULL_DISK(
      testing_support::FullDiskKind::FileSizeLimit, first.size() + 10,
      [&](const std::filesystem::path& folder) { std::ofstream(folder / "analytics.jsonl") << first; },
      [&](const std::filesystem::path& folder) -> std::string {
        // Problems are gathered as text and returned, so one run can report several of them; an
        // empty string means that all three checks held.
        std::string problems;
        JsonLinesFile file(folder / "analytics.jsonl");
        if (file.Append(Json{{"event", std::string(100, 'x')}})) problems += "the long line was taken\n";
        if (testing_support::ReadFileBytes(folder / "analytics.jsonl") != first) problems += "the file changed\n";
        if (!file.Append(Json{{"e", 1}})) problems += "a short line after it was refused\n";
        return problems;
      });
}

}  // namespace
