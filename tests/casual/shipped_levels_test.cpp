// The shipped casual levels: the content tool makes them again byte for byte, the list has the
// length the flow needs, and every level is solved by drawing its pairs' solution strokes through
// the real drawing controller, as a finger would.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "casual_fixture.hpp"
#include "casual_generator.hpp"
#include "casual_tool_files.hpp"
#include "engine/data/text_file.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(LUMORA_CONTENT_DIR) / "casual";

TEST(ShippedCasualLevelsTest, TheToolMakesThemAgainByteForByte) {
  testing_support::TempFolder out("lumora-casual-build");
  std::string error;
  ASSERT_TRUE(casual_tools::BuildContent(out.Path(), casual_tools::kShippedSeed, casual_tools::kShippedCount, error))
      << error;
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(out.Path())) {
    std::string made;
    std::string shipped;
    ASSERT_TRUE(engine::ReadTextFile(entry.path(), made));
    ASSERT_TRUE(engine::ReadTextFile(kShipped / entry.path().filename(), shipped)) << entry.path().filename();
    EXPECT_EQ(made, shipped) << entry.path().filename() << " differs: run lumora-casual build";
    ++files;
  }
  EXPECT_EQ(files, static_cast<std::size_t>(casual_tools::kShippedCount) + 1);  // and the index
}

TEST(ShippedCasualLevelsTest, PassTheContentRulesAndGrowHarder) {
  int count = 0;
  const std::vector<std::string> problems = casual_tools::ValidatePaths({kShipped.string()}, count);
  EXPECT_TRUE(problems.empty()) << problems.front();
  // At least 90, so the extra wall's list (to level 89) is all played: the last entry never is.
  EXPECT_GE(count, 90);
  const auto list = Korb::Casual::LevelManager::Load(kShipped);
  ASSERT_EQ(list.Count(), static_cast<std::size_t>(count));
  EXPECT_EQ(list.At(0)->Data()->pairs.size(), 2u);
  EXPECT_TRUE(list.At(0)->Data()->tutorial.has_value());
  EXPECT_EQ(list.At(count - 1)->Data()->pairs.size(), 7u);
  EXPECT_LT(list.At(count - 1)->Data()->lineWidth, list.At(0)->Data()->lineWidth);  // tighter corridors
  int fans = 0;
  for (int i = 0; i < count; ++i) fans += static_cast<int>(list.At(i)->Data()->fans.size());
  EXPECT_GT(fans, 0);
}

class ShippedLevelPlayTest : public casual_testing::CasualFixture {};

TEST_F(ShippedLevelPlayTest, EveryLevelIsSolvedByItsStrokes) {
  const auto list = Korb::Casual::LevelManager::Load(kShipped);
  std::vector<Korb::Casual::CasualLevelData> levels;
  for (std::size_t i = 0; i < list.Count(); ++i) levels.push_back(*list.At(static_cast<int>(i))->Data());
  // One list more than the shipped, so the flow plays the shipped last one too.
  levels.push_back(levels.front());
  Play(levels, 0);
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    SCOPED_TRACE(levels[i].id);
    engine::Preferences::SetInt(Korb::Casual::CasualPrefs::SpecialLevelCount, static_cast<int>(i));
    Flow().StartLevel();
    Frames(2);
    ASSERT_EQ(Flow().CurrentLevelData()->id, levels[i].id);
    for (const Korb::Casual::CasualStroke& stroke : levels[i].solution) Stroke(stroke.points, 0.3f);
    EXPECT_TRUE(Drawing().LevelFinished()) << Drawing().numOfLine << " of " << levels[i].pairs.size();
    const std::vector<std::string> events = TakeEvents();
    for (const std::string& event : events) {
      EXPECT_TRUE(event.rfind("destroyed", 0) != 0 && event.rfind("blocked", 0) != 0) << event;
    }
  }
}

}  // namespace
