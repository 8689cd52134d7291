// Links: only http, https and mailto go to the backend, which headless keeps and records in its
// file after what the file held.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/open_url.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

// IsOpenableUrl is checked as a plain function here, with no engine running, so this test needs no
// fixture.
TEST(OpenUrlTest, OnlyWebAndMailLinksWithoutSpacesOrControlCharactersAreOpenable) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"https://example.org/game", true},
      {"HTTP://example.org", true},
      {"mailto:team@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"", false},
      {"/usr/bin/xterm", false},
  };
  for (const auto& [url, openable] : cases) EXPECT_EQ(engine::IsOpenableUrl(url), openable) << url;
}

class OpenUrlRecordTest : public testing_support::EngineFixture {};

TEST_F(OpenUrlRecordTest, HeadlessKeepsTheLinksAndAddsThemToItsFile) {
  testing_support::TempFolder folder;
  // The file starts with a line already in it, so the last comparison can tell appending from
  // overwriting.
  const std::string file = folder.Write("opened_links.txt", "https://earlier.example\n");
  backend_->RecordLinksIn(file);
  testing_support::LogCapture log;
  EXPECT_TRUE(engine::OpenUrl("https://example.org/a"));
  // A refused link returns false and logs a warning, and the checks below expect it in neither the
  // backend's list nor the file.
  EXPECT_FALSE(engine::OpenUrl("file:///tmp/x"));
  EXPECT_TRUE(engine::OpenUrl("https://example.org/b"));
  EXPECT_EQ(backend_->OpenedUrls(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  // One link to a line, in the order opened.
  EXPECT_EQ(text.str(), "https://earlier.example\nhttps://example.org/a\nhttps://example.org/b\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not an http, https or mailto link"));
}

}  // namespace
