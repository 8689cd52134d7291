// The record of vibrations where nothing can rumble: one line per pulse at its clock time, scaled
// by the player's level, this run's only, and a file that cannot be written costs one warning.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/recorded_haptics.hpp"
#include "support/full_disk.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

using platform::HapticPreset;

// Plays vibration presets into a RecordedHaptics whose clock the test supplies, then reads the
// resulting file back as text through this helper. The file's exact content is compared where
// writing succeeds, and captured log lines are counted where it cannot. The failing cases cover a
// missing parent folder, a disk with too little room and a folder sitting at the record's own
// path.
std::string Read(const std::filesystem::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(RecordedHapticsTest, RecordsThisRunsPulsesAtTheirTimesScaledByTheLevel) {
  testing_support::TempFolder folder("lumora-haptics-test");
  const auto file = folder.Path() / "haptics.jsonl";
  // Leftover content from before, which must be gone from the text compared below.
  std::ofstream(file) << "{\"t\":0.000,\"from\":\"an earlier run\"}\n";
  double now = 1.25;
  {
    platform::RecordedHaptics haptics(file, [&] { return now; });
    haptics.Play(HapticPreset::LightImpact);
    now = 2.5;
    haptics.SetLevel(0.5f);
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.SetLevel(0.0f);
    haptics.Play(HapticPreset::HeavyImpact);  // felt by nobody: not recorded
  }
  // The recorder went out of scope above, so the file is finished when read. Halving the level
  // halves the strength, here to 0.5, but leaves the 45 ms length alone. The third pulse, at level
  // 0, adds no line.
  EXPECT_EQ(Read(file),
            "{\"t\":1.250,\"preset\":\"light_impact\",\"level\":1,\"strength\":0.35,\"ms\":20}\n"
            "{\"t\":2.500,\"preset\":\"heavy_impact\",\"level\":0.5,\"strength\":0.5,\"ms\":45}\n");
}

TEST(RecordedHapticsTest, AFileThatCannotBeWrittenCostsOneWarning) {
  testing_support::TempFolder folder("lumora-haptics-test");
  testing_support::LogCapture log;
  // The parent folder is never created, so the file cannot be opened.
  platform::RecordedHaptics haptics(folder.Path() / "missing" / "haptics.jsonl", [] { return 0.0; });
  for (int i = 0; i < 3; ++i) haptics.Play(HapticPreset::LightImpact);
  EXPECT_EQ(log.CountContaining("[Haptics] No record of vibrations this run"), 1u);
}

// A full disk leaves no empty record behind, and no line cut short: only the whole lines written.
TEST(RecordedHapticsTest, AFullDiskLeavesOnlyWholeLines) {
  // With the clock fixed at 0.0 and one preset, the three pulses produce identical lines, so this
  // text serves for any of them.
  const std::string firstLine = "{\"t\":0.000,\"preset\":\"light_impact\",\"level\":1,\"strength\":0.35,\"ms\":20}\n";
  // No room at all, then room for one line and 10 bytes of the second, which tempts the writer to
  // leave a fragment.
  for (const std::size_t room : {std::size_t{0}, firstLine.size() + 10}) {
    SCOPED_TRACE(room);
    LUMORA_EXPECT_ON_FULL_DISK(
        testing_support::FullDiskKind::FileSizeLimit, room, [](const std::filesystem::path&) {},
        [&](const std::filesystem::path& folder) {
          const auto file = folder / "haptics.jsonl";
          testing_support::LogCapture log;
          {
            platform::RecordedHaptics haptics(file, [] { return 0.0; });
            for (int i = 0; i < 3; ++i) haptics.Play(HapticPreset::LightImpact);
          }
          // Failures are gathered as text and returned to the macro instead of being asserted
          // here.
          std::string problems;
          if (log.CountContaining("[Haptics] No record of vibrations this run") != 1) problems += "not one warning\n";
          if (room == 0 && std::filesystem::exists(file)) problems += "an empty record was left behind\n";
          // Comparing the whole file catches both a lost first line and a leftover piece of the
          // second.
          if (room > 0 && Read(file) != firstLine) problems += "the record is not its one whole line: " + Read(file);
          return problems;
        });
  }
}

TEST(RecordedHapticsTest, AFolderWhereTheRecordBelongsIsMovedAside) {
  testing_support::TempFolder folder("lumora-haptics-test");
  const auto file = folder.Path() / "haptics.jsonl";
  std::filesystem::create_directory(file);
  testing_support::LogCapture log;
  platform::RecordedHaptics haptics(file, [] { return 0.0; });
  haptics.Play(HapticPreset::LightImpact);
  EXPECT_TRUE(log.Contains("was a folder; moved it aside")) << "warned";
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  // The recorder is still alive here, so the pulse's line must already be in the file without
  // waiting for the destructor.
  EXPECT_NE(Read(file).find("light_impact"), std::string::npos);
}

}  // namespace
