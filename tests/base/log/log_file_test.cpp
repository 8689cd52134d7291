// The log file: the previous run's log survives every start that cannot write a new one, what is in
// the way is moved aside, and a failing file costs one warning while the terminal and subscribers
// keep every line.

#include "base/log/log.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/child_process.hpp"
#include "support/full_disk.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::FullDiskKind;
using testing_support::ListFolder;
using testing_support::LogCapture;
using testing_support::ReadFileBytes;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Quiet on the terminal for the expected warnings; LogCapture still sees them.
class LogFileTest : public ::testing::Test {
 protected:
  // The terminal switch is static and so shared by the whole process; the destructor has to turn
  // it back on, or tests that run later would stay silent.
  LogFileTest() { base::Log::SetStderrEnabled(false); }
  ~LogFileTest() override {
    // Members are destroyed after this body has run, so the log is closed before temp_ goes away.
    base::Log::CloseFile();
    base::Log::SetStderrEnabled(true);
  }
  // Declared first because log_ and previous_ are built from its path, and members are initialised
  // in declaration order.
  testing_support::TempFolder temp_{"lumora-log-test"};
  fs::path log_ = temp_.Path() / "lumora.log";
  // OpenFile is given only log_. The tests work this name out for themselves and expect the
  // rotated log to be found under it.
  fs::path previous_ = temp_.Path() / "lumora.log.previous";
};

// One state of the folder before a start, and what the start must make of it. The two nullable
// strings also act as switches: nullptr in `warning` demands that no warning at all is logged,
// while nullptr in `asideName` only skips the check for a moved entry.
struct StartCase {
  const char* name;
  std::function<void(const fs::path& folder)> make;
  std::string previousAfter;  // what lumora.log.previous holds after the start
  const char* warning;        // nullptr: no warning
  const char* asideName;      // the name something was moved aside to starts so (nullptr: nothing)
};

// LogFileTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LogStartTest : public LogFileTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LogStartTest, OpensANewLogAndKeepsThePreviousOne) {
  GetParam().make(temp_.Path());
  // Subscribes before OpenFile, so that warnings raised while the file is being opened are counted
  // too.
  LogCapture log;
  ASSERT_TRUE(base::Log::OpenFile(log_));
  base::Log::Info("this run");
  base::Log::CloseFile();
  const std::string now = ReadFileBytes(log_);
  EXPECT_TRUE(Contains(now, "[info] Log started at")) << now;
  EXPECT_TRUE(Contains(now, "[info] this run\n")) << now;
  EXPECT_FALSE(Contains(now, "old run")) << now;
  // A fatal assertion, because it has to stop the test before the read on the next line.
  ASSERT_FALSE(fs::is_fifo(previous_)) << "a pipe rotated into place (reading it would block)";
  // FirstRun and LogIsANamedPipe expect an empty string here, as neither starts with an old log
  // that could be rotated.
  EXPECT_EQ(ReadFileBytes(previous_), GetParam().previousAfter);
  // An exact count: a clean start that warns fails just as a blocked start that warns twice does.
  EXPECT_EQ(log.Count(base::LogLevel::Warning), GetParam().warning != nullptr ? 1u : 0u);
  if (GetParam().warning != nullptr) {
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, GetParam().warning));
  }
  const std::string names = ListFolder(temp_.Path());
  if (GetParam().asideName != nullptr) {
    EXPECT_TRUE(Contains(names, GetParam().asideName)) << names;
  }
  EXPECT_FALSE(Contains(names, ".tmp-")) << names;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LogStartTest,
    ::testing::Values(StartCase{"FirstRun", [](const fs::path&) {}, "", nullptr, nullptr},
                      StartCase{"PreviousRun",
                                [](const fs::path& f) { std::ofstream(f / "lumora.log") << "old run\n"; }, "old run\n",
                                nullptr, nullptr},
                      StartCase{"RotationTargetIsAFolder",
                                [](const fs::path& f) {
                                  std::ofstream(f / "lumora.log") << "old run\n";
                                  // A folder with a file in it, so it could not be cleared away as
                                  // an empty one. The old log must still end up under this name,
                                  // which takes moving the folder first and rotating second.
                                  fs::create_directory(f / "lumora.log.previous");
                                  std::ofstream(f / "lumora.log.previous" / "kept") << "x";
                                },
                                "old run\n", "moved it aside", "lumora.log.previous.not-a-file-"},
                      // Opening a pipe for writing would block until someone reads it: the game would hang.
                      StartCase{"LogIsANamedPipe",
                                [](const fs::path& f) { ::mkfifo((f / "lumora.log").c_str(), 0644); }, "",
                                "moved it aside", "lumora.log.not-a-file-"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A read-only data folder: no log file, one warning, the old logs untouched, the terminal goes on.
TEST_F(LogFileTest, ReadOnlyFolderKeepsTheOldLogs) {
  // The two logs differ, so a rotation that went ahead would show: lumora.log.previous would then
  // hold "old run" instead of "older run".
  std::ofstream(log_) << "old run\n";
  std::ofstream(previous_) << "older run\n";
  ::chmod(temp_.Path().c_str(), 0555);
  // The child reports through its result: 1 means a log was opened, 2 a missing, repeated or wrong
  // warning, 3 a line the subscriber did not get, and 0 that all held.
  const int result = testing_support::InChild([&] {
    if (!testing_support::DropRoot()) return testing_support::kChildSkipped;
    LogCapture log;
    if (base::Log::OpenFile(log_)) return 1;
    base::Log::Info("still logged");
    if (log.Count(base::LogLevel::Warning) != 1 || !log.Contains(base::LogLevel::Warning, "Permission denied"))
      return 2;
    return log.Contains("still logged") ? 0 : 3;
  });
  ::chmod(temp_.Path().c_str(), 0755);
  // GTEST_SKIP returns from the test, so it stands after the chmod that makes the folder writable
  // again for its cleanup.
  if (result == testing_support::kChildSkipped) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFileBytes(log_), "old run\n");
  EXPECT_EQ(ReadFileBytes(previous_), "older run\n");
  EXPECT_EQ(ListFolder(temp_.Path()), "lumora.log\nlumora.log.previous\n");
}

// Does not build on LogFileTest, because the folder comes from the full-disk helper and not from a
// TempFolder member. The parameter picks how the disk is made full.
class LogFullDiskTest : public ::testing::TestWithParam<FullDiskKind> {
 protected:
  LogFullDiskTest() { base::Log::SetStderrEnabled(false); }
  ~LogFullDiskTest() override { base::Log::SetStderrEnabled(true); }
};

// Starting on a full disk: the previous log is not rotated away for a log that cannot be written.
TEST_P(LogFullDiskTest, StartKeepsThePreviousLog) {
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), 0,
      [](const fs::path& folder) {
        std::ofstream(folder / "lumora.log") << "old run\n";
        std::ofstream(folder / "lumora.log.previous") << "older run\n";
      },
      [](const fs::path& folder) {
        // Failures are gathered as text and returned, one line for each; an empty string means
        // that everything held.
        std::string problems;
        LogCapture log;
        if (base::Log::OpenFile(folder / "lumora.log")) problems += "opened a log on a full disk\n";
        base::Log::Info("still logged");
        if (log.Count(base::LogLevel::Warning) != 1 || !log.Contains(base::LogLevel::Warning, "disk full")) {
          problems += "expected one disk-full warning\n";
        }
        if (!log.Contains("still logged")) problems += "subscribers lost a line\n";
        if (ReadFileBytes(folder / "lumora.log") != "old run\n") problems += "lumora.log changed\n";
        if (ReadFileBytes(folder / "lumora.log.previous") != "older run\n") problems += "the previous log changed\n";
        if (ListFolder(folder) != "lumora.log\nlumora.log.previous\n") problems += "left: " + ListFolder(folder);
        return problems;
      });
}

// The disk fills during the run: one warning, every later line still reaches the subscribers.
TEST_P(LogFullDiskTest, DiskFillingInMidRunWarnsOnceAndLoggingGoesOn) {
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), 0,
      [](const fs::path& folder) {
        std::ofstream(folder / "lumora.log") << "old run\n";
        // Opening here, in the preparing step, means "old run" has already been rotated to
        // lumora.log.previous when the lines below are written.
        base::Log::OpenFile(folder / "lumora.log");
      },
      [](const fs::path& folder) {
        std::string problems;
        LogCapture log;
        const std::string line(100, 'l');
        // 1000 lines of 100 characters are at least 100,000 bytes of log text.
        for (int i = 0; i < 1000; ++i) base::Log::Info(line);
        // A warning for each failed line would push this count far above one.
        if (log.CountContaining("cannot write the log file") != 1) problems += "expected one warning\n";
        if (!log.Contains(base::LogLevel::Warning, "disk full")) problems += "the warning does not say disk full\n";
        if (log.CountContaining(line) != 1000) problems += "subscribers lost lines\n";
        // An empty path shows that the log has given the file up, rather than trying it again for
        // each line.
        if (!base::Log::FilePath().empty()) problems += "the log still claims a file\n";
        if (ReadFileBytes(folder / "lumora.log.previous") != "old run\n") problems += "the previous log changed\n";
        return problems;
      });
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogFullDiskTest, ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit),
                         [](const auto& tested) {
                           // Every kind but Tmpfs gets the second name. A third kind needs a name
                           // of its own, since GoogleTest requires the names in a suite to be
                           // unique.
                           return std::string(tested.param == FullDiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit");
                         });

}  // namespace
