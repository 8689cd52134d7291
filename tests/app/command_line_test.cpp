// The program's arguments: what parses, what is refused, and how the program exits.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.hpp"
#include "support/temp_folder.hpp"

namespace {

// Checks the argument parser in-process first, then the built program as a separate process. The
// parser cases feed argument lists straight to ParseCommandLine: a table of refused lists, each
// paired with a piece of its message, and one list that sets many options at once. The program
// cases look at what a caller sees from outside: exit status, printed text, and files in the data
// folder. Most go through a shell helper that waits for the end; the signal case forks its own
// child, because it needs a process id to signal.
struct BadArguments {
  std::vector<std::string> args;
  // A fragment to be found in the error, not the whole text, so the rest of a message can be
  // reworded without touching the table.
  const char* messagePart;
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CommandLineErrorTest, IsRefusedWithAMessage) {
  const app::ParseResult result = app::ParseCommandLine(GetParam().args);
  // A refusal leaves the options empty, so a caller cannot go on with half-parsed ones.
  EXPECT_FALSE(result.options.has_value());
  EXPECT_NE(result.error.find(GetParam().messagePart), std::string::npos) << result.error;
}

// Missing and malformed values are refused with different messages. "--frames --headless" counts
// as missing, since the next option is not taken as the value, while "--frames -3" is read as a
// value and fails for not being positive. The 23-digit count is too big for 64 bits and must be
// refused, not wrapped. Some lists are well formed one by one and fail only in combination, such
// as --autoplay without --headless or together with --demo.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineErrorTest,
    ::testing::Values(
        BadArguments{{"--bogus"}, "unknown argument '--bogus'"}, BadArguments{{"--frames"}, "--frames needs"},
        BadArguments{{"--frames", "-3"}, "positive whole number"},
        BadArguments{{"--frames", "12x"}, "positive whole number"},
        BadArguments{{"--frames", "0"}, "positive whole number"},
        BadArguments{{"--frames", "99999999999999999999999"}, "positive whole number"},
        BadArguments{{"--frames", "--headless"}, "--frames needs"},
        BadArguments{{"--screenshot", "out.png"}, "needs --frames"}, BadArguments{{"--data-dir"}, "--data-dir needs"},
        BadArguments{{"--size", "10x10"}, "--size needs"}, BadArguments{{"--size", "540"}, "--size needs"},
        BadArguments{{"--demo"}, "only with --headless"}, BadArguments{{"--autoplay", "3"}, "only with --headless"},
        BadArguments{{"--headless", "--autoplay"}, "--autoplay needs"},
        BadArguments{{"--headless", "--autoplay", "0"}, "from 1 to 1000000"},
        BadArguments{{"--headless", "--autoplay", "5000000"}, "from 1 to"},
        BadArguments{{"--headless", "--autoplay", "2", "--demo"}, "choose one"},
        BadArguments{{"--headless", "--mode", "daily"}, "give --autoplay N too"},
        BadArguments{{"--headless", "--autoplay", "2", "--mode", "monthly"}, "not 'monthly'"},
        BadArguments{{"--headless", "--autoplay", "2", "--mode"}, "--mode needs"},

        BadArguments{{"--safe-area", "0,90,0"}, "--safe-area needs"},
        BadArguments{{"--safe-area", "0,90,0,60,1"}, "--safe-area needs"},
        BadArguments{{"--safe-area", "0,-90,0,60"}, "--safe-area needs"},
        BadArguments{{"--safe-area", "0,90,,60"}, "--safe-area needs"},
        BadArguments{{"--safe-area", "0,9000,0,60"}, "--safe-area needs"},
        BadArguments{{"--safe-area"}, "--safe-area needs"},
        BadArguments{{"--service", "internet_reachable"}, "--service needs KEY=VALUE"},
        BadArguments{{"--service", "=false"}, "--service needs KEY=VALUE"},
        BadArguments{{"--service"}, "--service needs KEY=VALUE"}));

// The list holds arguments only, without the program name. --service appears twice to show that
// repeats add up.
TEST(CommandLineTest, ParsesEveryOption) {
  const app::ParseResult result = app::ParseCommandLine({"--headless",
                                                         "--frames",
                                                         "120",
                                                         "--screenshot",
                                                         "out.png",
                                                         "--data-dir",
                                                         "/tmp/x",
                                                         "--clock",
                                                         "2027-01-04T09:30:00",
                                                         "--size",
                                                         "720x1280",
                                                         "--autoplay",
                                                         "7",
                                                         "--mode",
                                                         "timetrial",
                                                         "--safe-area",
                                                         "0,90,4,60",
                                                         "--service",
                                                         "internet_reachable=false",
                                                         "--service",
                                                         "ads.rewarded.fill_rate=0"});
  ASSERT_TRUE(result.options.has_value()) << result.error;
  const app::CommandLine& options = *result.options;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120u);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.clock, "2027-01-04T09:30:00");
  EXPECT_EQ(options.width, 720);
  EXPECT_EQ(options.height, 1280);
  EXPECT_EQ(options.autoplay, 7);
  EXPECT_EQ(options.autoplayMode, "timetrial");
  // Four different numbers, so two insets swapped by the parser would show.
  EXPECT_EQ(options.safeArea, (platform::SafeAreaInsets{0, 90, 4, 60}));
  // Kept in the order given, as unsplit KEY=VALUE text.
  EXPECT_EQ(options.serviceOverrides,
            (std::vector<std::string>{"internet_reachable=false", "ads.rewarded.fill_rate=0"}));
}

// The real program, as a player or a script starts it.
struct ProgramRun {
  // Stays -1 if the pipe could not be opened, and is set to -1 if a signal ended the command;
  // neither can pass for a real exit status.
  int status = -1;
  std::string output;
};

// The arguments reach the shell as they are, so spaces separate them and a caller must quote
// anything special.
ProgramRun RunLumora(const std::string& arguments) {
  ProgramRun run;
  const std::string command = std::string(LUMORA_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  // Waits for the command to end; the output was read to its end before, so the program cannot be
  // stuck writing to a full pipe.
  const int raw = pclose(pipe);
  // pclose returns a wait status, not the exit code: on Linux exit 2 arrives as 512, and
  // WEXITSTATUS turns it back into 2.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

TEST(ProgramTest, BadArgumentsExitWithStatusTwoAndSayWhy) {
  for (const char* arguments : {"--nope", "--frames abc", "--clock 2027-13-45T99:00:00", "--clock"}) {
    const ProgramRun run = RunLumora(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.output.find("lumora:"), std::string::npos) << run.output;
  }
  const ProgramRun help = RunLumora("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
}

TEST(ProgramTest, HeadlessRunWritesAScreenshotAndTheLogIntoTheDataFolder) {
  const testing_support::TempFolder scratch("lumora-program-test");
  const std::filesystem::path& folder = scratch.Path();
  const std::filesystem::path png = folder / "shot.png";
  const ProgramRun run =
      RunLumora("--headless --frames 30 --screenshot " + png.string() + " --data-dir " + (folder / "data").string());
  EXPECT_EQ(run.status, 0) << run.output;
  // file_size throws if the screenshot is missing, which also fails the test.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  // The test never creates "data"; the program has to.
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "lumora.log"));
}

TEST(ProgramTest, SigtermEndsAHeadlessRunInAnOrderlyWay) {
  const testing_support::TempFolder scratch("lumora-sigterm-test");
  const std::filesystem::path& folder = scratch.Path();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string dataDir = folder.string();
    // The argument list is variadic, so its end needs a null of pointer type.
    execl(LUMORA_BINARY, LUMORA_BINARY, "--headless", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    // Reached only if the exec fails. _exit keeps the child from running the test program's exit
    // handlers, and 127 then fails the status check below.
    _exit(127);
  }
  // Until the log shows a screen up, then the signal. Waiting only for the log file to appear sent the
  // signal while the scene was still being built, which on a loaded machine (the sanitizer build beside
  // the other tests) can outlast the quit deadline and end the process by the signal after all.
  const std::filesystem::path log = folder / "lumora.log";
  // Reads the file afresh on each call; a log not yet there gives empty text, so polling can start
  // at once.
  const auto logText = [&log] {
    std::ifstream file(log);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  // Waits at most about 20 seconds (1000 times 20 ms), then sends the signal anyway and leaves the
  // verdict to the checks below.
  for (int i = 0; i < 1000 && logText().find("Showing screen") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(kill(child, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "the process must end by itself, not by the signal";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Read only after waitpid, when the program can write no more to it.
  const std::string text = logText();
  EXPECT_NE(text.find("Shutting down after"), std::string::npos) << text;
}

}  // namespace
