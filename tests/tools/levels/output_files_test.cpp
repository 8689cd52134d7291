// What lumora-levels writes: whole files or nothing. A failed run or a full disk leaves the old
// output byte for byte, nothing beside it, one line saying what failed, and a non-zero status.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/full_disk.hpp"
#include "support/run_command.hpp"
#include "temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::FullDiskKind;
using testing_support::ReadFileBytes;
using testing_support::RunCommand;
using testing_support::ShellQuote;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A run that hangs is killed after 120 seconds and then fails on its status instead of stalling
// the suite. Only the program's path is quoted; the arguments go in as they are, so callers must
// pass text the shell leaves alone.
std::string Levels(const std::string& arguments) {
  return "timeout -s KILL 120 " + ShellQuote(LUMORA_LEVELS_BINARY) + " " + arguments;
}

// Every file under `folder`, with its bytes: what must be the same before and after.
std::string Snapshot(const fs::path& folder) {
  std::string text;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    text += fs::relative(entry.path(), folder).string();
    // Folders get a line too, so an empty folder that appears or vanishes also changes the
    // snapshot.
    text += entry.is_regular_file() ? " = " + ReadFileBytes(entry.path()) + "\n" : "/\n";
  }
  return text;
}

// Two packs make four outputs: a .levels file for each, packs.json and catalogue.json.
// WriteOldContent lays down the same four paths, so a pack added here needs an old file there.
constexpr const char* kRecipe = R"({
  "seed": 5,
  "packs": [
    {"packId": "one", "packName": "One", "packDescription": "d", "idPrefix": "one_",
     "groups": [{"rows": 5, "cols": 5, "count": 3, "pairs": [4, 5]}]},
    {"packId": "two", "packName": "Two", "packDescription": "d", "idPrefix": "two_",
     "groups": [{"rows": 6, "cols": 6, "count": 2, "pairs": [5, 6]}]}
  ],
  "catalogue": {"packInfosMain": "one"}
})";

// Gives each output of kRecipe an earlier version to lose. Every one of these files contains the
// word "old", which the last test searches for to prove they were replaced.
void WriteOldContent(const fs::path& out) {
  fs::create_directories(out / "levels");
  fs::create_directories(out / "packs");
  // Each stream is a temporary that closes at the end of its statement, so the text is written out
  // before the tool starts.
  std::ofstream(out / "levels" / "one.levels") << "old one\n";
  std::ofstream(out / "levels" / "two.levels") << "old two\n";
  std::ofstream(out / "packs" / "packs.json") << "{\"old\": true}\n";
  std::ofstream(out / "packs" / "catalogue.json") << "{\"old\": true}\n";
}

class LevelsFullDiskTest : public ::testing::TestWithParam<FullDiskKind> {};

// The first lambda fills the folder; the second runs the tool and returns a list of problems,
// empty when all is well. Collecting them as text lets one run report a wrong status, a missing
// message and a changed folder together.
TEST_P(LevelsFullDiskTest, GenerateKeepsTheOldOutput) {
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), 0, [](const fs::path& folder) { std::ofstream(folder / "out.levels") << "old levels\n"; },
      [](const fs::path& folder) {
        std::string problems;
        const std::string before = Snapshot(folder);
        const auto run =
            RunCommand(Levels("generate --size 5x5 --count 20 -j 2 --out " + (folder / "out.levels").string()));
        // Exactly 1, not just non-zero: a crash or the timeout's kill would also give a non-zero
        // status.
        if (run.status != 1) problems += "status " + std::to_string(run.status) + "\n";
        if (!Contains(run.output, "error: cannot write " + (folder / "out.levels").string() + ": disk full")) {
          problems += "no disk-full line\n";
        }
        if (Snapshot(folder) != before) problems += "the folder changed:\n" + Snapshot(folder);
        return problems.empty() ? problems : problems + "output:\n" + run.output;
      });
}

// The recipe lies in the same folder as the output, so the snapshots cover it as well as the four
// old files, and a leftover temporary file would show up as an extra entry.
TEST_P(LevelsFullDiskTest, BuildContentKeepsEveryOldFileAndLeavesNoTemporaryFile) {
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), 0,
      [](const fs::path& folder) {
        std::ofstream(folder / "recipe.json") << kRecipe;
        WriteOldContent(folder / "out");
      },
      [](const fs::path& folder) {
        std::string problems;
        const std::string before = Snapshot(folder);
        const auto run = RunCommand(Levels("build-content -j 2 --recipe " + (folder / "recipe.json").string() +
                                           " --out " + (folder / "out").string()));
        if (run.status != 1) problems += "status " + std::to_string(run.status) + "\n";
        // The path is left out of the expected text, so the test does not fix which of the outputs
        // runs out of room first.
        if (!Contains(run.output, ": disk full") || !Contains(run.output, "keep their old contents")) {
          problems += "no disk-full line\n";
        }
        // One line: the build stops at the first file that does not fit instead of failing on each.
        std::size_t errors = 0;
        // Each search starts one character past the last hit, so every occurrence is counted once.
        // A count of zero is reported as a problem too, because exactly one is required.
        for (std::size_t at = run.output.find("error:"); at != std::string::npos;
             at = run.output.find("error:", at + 1)) {
          ++errors;
        }
        if (errors != 1) problems += std::to_string(errors) + " error lines\n";
        if (Snapshot(folder) != before) problems += "the folder changed:\n" + Snapshot(folder);
        return problems.empty() ? problems : problems + "output:\n" + run.output;
      });
}

// The name function knows two kinds only; a third would also be called "FileSizeLimit" and clash
// with the second, so extend it together with the list.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelsFullDiskTest, ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& tested) {
                           return std::string(tested.param == FullDiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit");
                         });

class LevelsOutputTest : public levels_test::TempDirTest {};

// Levels that cannot be made (here: no proof fits one search node) fail the run; the file from the
// last good run is kept, not emptied.
TEST_F(LevelsOutputTest, FailedGenerateLeavesTheOutputFileAsItWas) {
  const std::string out = Write("out.levels", "good levels from before\n");
  const auto run = RunCommand(Levels("generate --size 3x3 --pairs 4 --count 2 --max-nodes 1 --out " + out));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(Contains(run.output, "2 of 2 levels failed; " + out + " is left as it was")) << run.output;
  EXPECT_EQ(Read(out), "good levels from before\n");
}

// With room to write, every output replaces its old file, and only the outputs are left.
TEST_F(LevelsOutputTest, OutputsReplaceTheOldFilesAndNothingElseIsLeft) {
  const std::string recipe = Write("recipe.json", kRecipe);
  WriteOldContent(dir_ / "out");
  const auto build = RunCommand(Levels("build-content -j 2 --recipe " + recipe + " --out " + (dir_ / "out").string()));
  // Stops here on failure, because the checks below read the files this run should have written.
  ASSERT_EQ(build.status, 0) << build.output;
  const std::string out = Write("out.levels", "old levels\n");
  const auto generate = RunCommand(Levels("generate --size 5x5 --count 2 --out " + out));
  ASSERT_EQ(generate.status, 0) << generate.output;

  // No --id-prefix was given, so the ids use the default "level_" with a three-digit number
  // starting at 001.
  EXPECT_TRUE(Contains(Read(out), "level_001\n")) << Read(out);
  // Pack one asks for 3 levels, so finding its third id shows that the pack was written to its
  // end.
  EXPECT_TRUE(Contains(Read((dir_ / "out/levels/one.levels").string()), "one_003\n"));
  EXPECT_TRUE(Contains(Read((dir_ / "out/packs/packs.json").string()), "\"packId\": \"two\""));
  const std::string files = Snapshot(dir_);
  EXPECT_FALSE(Contains(files, ".tmp")) << files;
  // The snapshot holds file names as well as contents. Neither the recipe nor the names used here
  // contain "old", so a hit means earlier text survived; keep that word out of both.
  EXPECT_FALSE(Contains(files, "old")) << files;
}

}  // namespace
