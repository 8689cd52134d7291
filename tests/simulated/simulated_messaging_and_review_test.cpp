// The push service and the in-app review, on the engine's clock: the token and the planned messages
// arrive at their times, a late listener still hears the token and the messages that waited for it;
// a review flow must be requested before it launches, fails offline, and each step is recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services_fixture.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/simulated_cloud_messaging.hpp"
#include "simulated/simulated_in_app_review.hpp"

namespace {

using simulated_test::ServicesTest;

struct RecordingListener final : platform::CloudMessagingListener {
  void OnTokenReceived(const std::string& token) override { heard.push_back("token " + token); }
  void OnMessageReceived(const platform::CloudMessage& message) override {
    heard.push_back("message " + message.title);
  }
  std::vector<std::string> heard;
};

TEST_F(ServicesTest, TheTokenAndMessagesArriveAtTheirTimesAndWaitForAListener) {
  simulated::MessagingSettings settings;
  settings.token = "abc";
  settings.tokenSeconds = 0.5;
  settings.messages.push_back({0.2, "sender", "Early", "", {}});
  settings.messages.push_back({1.0, "sender", "Later", "", {}});
  simulated::SimulatedCloudMessaging messaging(settings, clock_);
  RunRealSeconds(0.7);  // the token has come, and the early message waits: nobody listens yet
  EXPECT_EQ(messaging.Token(), "abc");

  RecordingListener listener;
  const platform::ListenerSubscription subscription = messaging.AddListener(listener);
  EXPECT_TRUE(listener.heard.empty()) << "not inside the call";
  RunFrames(1);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"token abc", "message Early"}));
  RunRealSeconds(0.4);
  EXPECT_EQ(listener.heard.back(), "message Later");
}

TEST_F(ServicesTest, AListenerThatLeavesBeforeItsTokenArrivesHearsNothing) {
  simulated::MessagingSettings settings;
  settings.tokenSeconds = 0.0;
  simulated::SimulatedCloudMessaging messaging(settings, clock_);
  RunFrames(2);
  RecordingListener listener;
  platform::ListenerSubscription subscription = messaging.AddListener(listener);
  subscription.Cancel();
  RunFrames(2);
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(ServicesTest, AReviewFlowIsRequestedThenLaunchedOnceAndEachStepIsRecorded) {
  struct Case {
    const char* name;
    bool fail;
    bool offline;
  };
  for (const Case& c : {Case{"works", false, false}, Case{"no store", true, false}, Case{"offline", false, true}}) {
    SCOPED_TRACE(c.name);
    const auto record = File("reviews.jsonl");
    std::filesystem::remove(record);
    simulated::SimulatedInAppReview review(record, {0.5, c.fail}, clock_, [&] { return !c.offline; });
    std::vector<bool> answers;  // true: succeeded
    const auto answer = [&](const std::optional<platform::ServiceError>& error) { answers.push_back(!error); };
    review.RequestReviewFlow(answer);
    RunRealSeconds(0.45);
    EXPECT_TRUE(answers.empty());
    RunRealSeconds(0.1);
    review.LaunchReviewFlow(answer);
    review.LaunchReviewFlow(answer);  // the flow is used up by the first
    RunRealSeconds(0.6);
    const bool works = !c.fail && !c.offline;
    EXPECT_EQ(answers, (std::vector<bool>{works, works, false}));
    std::vector<std::string> events;
    for (const auto& line : simulated::JsonLinesFile::ReadAll(record)) events.push_back(line["event"]);
    const std::vector<std::string> expected =
        works ? std::vector<std::string>{"flow_requested", "review_shown"} : std::vector<std::string>{"flow_requested"};
    EXPECT_EQ(events, expected);
  }
}

}  // namespace
