// The program and its files: a screenshot that cannot be written is reported and fails the run
// without touching the old picture, the game's own data files are never a screenshot's target,
// data files that are not files are moved aside, and SIGTERM ends even a stuck run.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/command_line.hpp"
#include "support/full_disk.hpp"
#include "support/run_command.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::FullDiskKind;
using testing_support::ListFolder;
using testing_support::ReadFileBytes;
using testing_support::RunCommand;
using testing_support::ShellQuote;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Lumora(const std::string& arguments) {
  // A run that hangs is killed, so it fails the test instead of stalling the suite.
  return "timeout -s KILL 60 " + ShellQuote(LUMORA_BINARY) + " " + arguments;
}

class ProgramFullDiskTest : public ::testing::TestWithParam<FullDiskKind> {};

// The whole program on a full disk: the screenshot fails with one line and status 1, the old
// picture and the previous log are kept, the game still ran, and it left no empty files behind.
TEST_P(ProgramFullDiskTest, ScreenshotFailsCleanlyAndOldFilesSurvive) {
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), 0,
      [](const fs::path& folder) {
        std::ofstream(folder / "shot.png") << "an older screenshot";
        fs::create_directory(folder / "data");
        std::ofstream(folder / "data" / "lumora.log") << "old run\n";
      },
      [](const fs::path& folder) {
        std::string problems;
        const auto run = RunCommand(Lumora("--headless --frames 3 --screenshot " + (folder / "shot.png").string() +
                                           " --data-dir " + (folder / "data").string()));
        if (run.status != 1) problems += "status " + std::to_string(run.status) + "\n";
        if (!Contains(run.output, "No screenshot: cannot write " + (folder / "shot.png").string() + ": disk full")) {
          problems += "no one-line disk-full message\n";
        }
        if (Contains(run.output, "written")) problems += "claims it was written\n";
        if (!Contains(run.output, "ran 3 frames")) problems += "the game did not run\n";
        if (!Contains(run.output, "no log file this run")) problems += "no warning about the log\n";
        if (ReadFileBytes(folder / "shot.png") != "an older screenshot") problems += "the old picture changed\n";
        if (ReadFileBytes(folder / "data" / "lumora.log") != "old run\n") problems += "the previous log changed\n";
        if (ListFolder(folder) != "data\nshot.png\n") problems += "left: " + ListFolder(folder);
        for (const auto& entry : fs::directory_iterator(folder / "data")) {
          if (entry.is_regular_file() && entry.file_size() == 0)
            problems += "an empty file left: " + entry.path().string() + "\n";
        }
        return problems.empty() ? problems : problems + "output:\n" + run.output;
      });
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProgramFullDiskTest,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit), [](const auto& tested) {
                           return std::string(tested.param == FullDiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit");
                         });

// Which paths name one of the game's own files, however they are spelt.
TEST(OwnDataFileTest, NamesTheGamesFilesHoweverTheyAreReached) {
  testing_support::TempFolder temp("lumora-own-files-test");
  const fs::path data = temp.Path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "save.json") << "{}";
  std::ofstream(data / "preferences.sqlite") << "";
  fs::create_symlink(data / "preferences.sqlite", temp.Path() / "link.png");
  fs::create_hard_link(data / "save.json", temp.Path() / "hard.png");
  struct Case {
    fs::path file;
    const char* own;  // nullptr: not one of the game's files
  };
  const Case cases[] = {
      {data / "preferences.sqlite", "the preferences database"},
      {data / "preferences.sqlite-wal", "the preferences database's log"},
      {data / "save.json", "the save file"},
      {data / "lumora.log", "the log"},  // not there yet: still the log's name
      {data / "lumora.log.previous", "the previous run's log"},
      {data / "haptics.jsonl", "the record of vibrations"},
      {data / "sub" / ".." / "save.json", "the save file"},
      {temp.Path() / "link.png", "the preferences database"},
      {temp.Path() / "hard.png", "the save file"},
      {data / "shot.png", nullptr},
      {temp.Path() / "save.json", nullptr},
  };
  for (const Case& c : cases) {
    const auto own = app::OwnDataFileAt(c.file, data);
    EXPECT_EQ(own.value_or("(none)"), c.own != nullptr ? c.own : "(none)") << c.file;
  }
}

// The program refuses such a screenshot before it writes anything, with status 2.
TEST(ProgramTest, ScreenshotOntoTheGamesOwnFileIsRefused) {
  testing_support::TempFolder temp("lumora-own-files-test");
  const fs::path data = temp.Path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "save.json") << "{\"game\": {}}";
  const auto refused = RunCommand(
      Lumora("--headless --frames 2 --screenshot " + (data / "save.json").string() + " --data-dir " + data.string()));
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_TRUE(Contains(refused.output, "is the save file; choose another file")) << refused.output;
  EXPECT_EQ(ReadFileBytes(data / "save.json"), "{\"game\": {}}");
  EXPECT_EQ(ListFolder(data), "save.json\n") << "nothing started: no log, no preferences";

  const auto allowed = RunCommand(
      Lumora("--headless --frames 2 --screenshot " + (data / "shot.png").string() + " --data-dir " + data.string()));
  EXPECT_EQ(allowed.status, 0) << allowed.output;
}

// The sound of a run is a file like a screenshot: never one of the game's own, and a file that
// cannot be written is one line and status 1 after a run that went to its end.
TEST(ProgramTest, AudioOutIsRefusedOverTheGamesFilesAndAFailedWriteFailsTheRun) {
  testing_support::TempFolder temp("lumora-audio-out-test");
  const fs::path data = temp.Path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "save.json") << "{}";
  const auto refused = RunCommand(
      Lumora("--headless --frames 2 --audio-out " + (data / "save.json").string() + " --data-dir " + data.string()));
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_TRUE(Contains(refused.output, "--audio-out " + (data / "save.json").string() + " is the save file"))
      << refused.output;
  EXPECT_EQ(ReadFileBytes(data / "save.json"), "{}");

  const fs::path nowhere = temp.Path() / "missing" / "run.wav";
  const auto failed =
      RunCommand(Lumora("--headless --frames 3 --audio-out " + nowhere.string() + " --data-dir " + data.string()));
  EXPECT_EQ(failed.status, 1) << failed.output;
  EXPECT_TRUE(Contains(failed.output, "No sound file: ")) << failed.output;
  EXPECT_TRUE(Contains(failed.output, "ran 3 frames")) << failed.output;
  EXPECT_FALSE(Contains(failed.output, "wrote the sound")) << failed.output;
}

// Two copies of the game on one data folder would each write their progress over the other's: the
// second says so and leaves with status 2, before it touches anything (the first one's log stays).
TEST(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndLeaves) {
  testing_support::TempFolder temp("lumora-two-copies-test");
  const fs::path data = temp.Path() / "data";
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) {
      ::_exit(126);
    }
    ::execl(LUMORA_BINARY, LUMORA_BINARY, "--headless", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  for (int i = 0; i < 500 && !fs::exists(data / "lumora.log"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto second = RunCommand(Lumora("--headless --frames 3 --data-dir " + data.string()));
  ::kill(first, SIGTERM);
  int status = 0;
  ::waitpid(first, &status, 0);
  EXPECT_EQ(second.status, 2) << second.output;
  EXPECT_TRUE(Contains(second.output, "lumora: another copy of the game is using the data folder " + data.string()))
      << second.output;
  EXPECT_FALSE(fs::exists(data / "lumora.log.previous")) << ListFolder(data);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first copy: status " << status;
  // Once it has gone the folder is free.
  EXPECT_EQ(RunCommand(Lumora("--headless --frames 3 --data-dir " + data.string())).status, 0);
}

// A named pipe in the place of the preferences database used to hang the game in its first read.
TEST(ProgramTest, PreferencesThatAreAPipeAreMovedAsideAndTheGameRuns) {
  testing_support::TempFolder temp("lumora-fifo-test");
  ASSERT_EQ(::mkfifo((temp.Path() / "preferences.sqlite").c_str(), 0644), 0);
  const auto run = RunCommand(Lumora("--headless --frames 5 --data-dir " + temp.Path().string()));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Contains(run.output, "is not a regular file (it is a named pipe); moved it aside")) << run.output;
  const std::string names = ListFolder(temp.Path());
  EXPECT_TRUE(Contains(names, "preferences.sqlite.not-a-file-")) << names;
}

// Blocked where no frame runs (here: opening a content file that is a named pipe nobody writes to),
// the program still ends on the first SIGTERM: the signal breaks the open and the run quits in order,
// or, where a blocking call would only be restarted, the deadline ends it by the signal (the
// quit_signals test pins that down).
TEST(ProgramTest, FirstSigtermEndsEvenAStuckRun) {
  testing_support::TempFolder temp("lumora-stuck-test");
  const fs::path content = temp.Path() / "content";
  fs::create_directories(content / "packs");
  for (const char* entry : {"levels", "line_colors.json", "masks", "recipe.json"}) {
    fs::create_symlink(fs::path(LUMORA_CONTENT_DIR) / entry, content / entry);
  }
  fs::create_symlink(fs::path(LUMORA_CONTENT_DIR) / "packs" / "catalogue.json", content / "packs" / "catalogue.json");
  ASSERT_EQ(::mkfifo((content / "packs" / "packs.json").c_str(), 0644), 0);
  const fs::path data = temp.Path() / "data";
  const fs::path errors = temp.Path() / "stderr.txt";

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("LUMORA_CONTENT", content.c_str(), 1);
    if (std::freopen(errors.c_str(), "w", stderr) == nullptr) ::_exit(126);
    ::execl(LUMORA_BINARY, LUMORA_BINARY, "--headless", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Once the log is open the game is loading its scene, and blocks in the pipe.
  for (int i = 0; i < 500 && !fs::exists(data / "lumora.log"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(::kill(child, SIGTERM), 0);
  const auto sent = std::chrono::steady_clock::now();
  int status = 0;
  pid_t done = 0;
  while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - sent < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
  if (done == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "still running 5 s after SIGTERM";
  }
  RecordProperty("seconds_after_signal", std::to_string(seconds));
  const bool orderly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const bool byTheSignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
  EXPECT_TRUE(orderly || byTheSignal) << "status " << status << "\n" << ReadFileBytes(errors);
  if (byTheSignal) {
    EXPECT_TRUE(Contains(ReadFileBytes(errors), "still running 0.8 s after SIGTERM")) << ReadFileBytes(errors);
  }
}

}  // namespace
