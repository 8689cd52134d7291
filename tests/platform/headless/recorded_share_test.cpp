// The headless share sheet: each share is one JSON line at its clock time, the history is kept
// across runs, any text reads back as what was shared, and a record that cannot be written makes
// the share fail with the reason.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/recorded_share.hpp"
#include "support/temp_folder.hpp"

namespace {

std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(RecordedShareTest, AppendsEveryShareAsALineThatReadsBackAsTheText) {
  testing_support::TempFolder folder("lumora-share-test");
  const auto file = folder.Path() / "shares.jsonl";
  std::ofstream(file) << R"({"t":0.000,"text":"from an earlier run"})"
                      << "\n";
  double now = 3.5;
  const std::string awkward = "a \"quoted\" back\\slash,\nnew line, tab\t, bell\x07 and ünïcode";
  {
    platform::RecordedShare share(file, [&] { return now; });
    EXPECT_EQ(share.Name(), "record/shares.jsonl");
    const platform::ShareResult first = share.Share("I solved level 12 of Lumora in 9 moves!");
    EXPECT_TRUE(first.shared);
    EXPECT_EQ(first.notice, "");  // nobody to tell: it is a record
    now = 4.25;
    EXPECT_TRUE(share.Share(awkward).shared);
  }
  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["text"], "from an earlier run");
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"t":3.5,"text":"I solved level 12 of Lumora in 9 moves!"})"));
  EXPECT_EQ(lines[2]["text"], awkward);
  EXPECT_EQ(lines[2]["t"], 4.25);
}

TEST(RecordedShareTest, ARecordThatCannotBeWrittenFailsTheShareWithTheReason) {
  testing_support::TempFolder folder("lumora-share-test");
  platform::RecordedShare share(folder.Path() / "missing" / "shares.jsonl", [] { return 0.0; });
  const platform::ShareResult result = share.Share("text");
  EXPECT_FALSE(result.shared);
  EXPECT_NE(result.error.find("cannot open"), std::string::npos) << result.error;

  // A folder where the record belongs is moved aside, and the record goes on.
  const auto file = folder.Path() / "shares.jsonl";
  std::filesystem::create_directory(file);
  platform::RecordedShare aside(file, [] { return 1.0; });
  EXPECT_TRUE(aside.Share("after all").shared);
  EXPECT_EQ(Lines(file).size(), 1u);
}

}  // namespace
