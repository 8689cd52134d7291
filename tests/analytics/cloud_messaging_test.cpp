// The push service's token is a credential: the log says it arrived, never what it is, and no
// file of the data folder holds it. Messages are logged with their sender.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analytics_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

class CloudMessagingTest : public analytics_test::AnalyticsTest {
 protected:
  testing_support::LogCapture log_;
};

TEST_F(CloudMessagingTest, TheTokenIsNeverLoggedNorStoredAndMessagesAreLoggedWithTheirSender) {
  const std::string token = "tok-4f9a1c77e2b3-credential";
  simulated::ServiceSettings settings;
  settings.messaging.token = token;
  settings.messaging.tokenSeconds = 0.5;
  settings.messaging.messages.push_back({1.5, "news-desk", "Hello", "A new pack", {}});
  StartServices(settings);
  SpawnManagers();
  RunRealSeconds(2.5);
  EXPECT_TRUE(log_.Contains("Messaging functions subscribed"));
  EXPECT_EQ(log_.CountContaining("Received Registration Token: <redacted>"), 1U);
  EXPECT_TRUE(log_.Contains("Received a new message from: news-desk"));
  for (const auto& line : log_.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data_.Path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find(token), std::string::npos) << entry.path();
  }
}

}  // namespace
