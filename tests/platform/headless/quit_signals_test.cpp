// SIGINT and SIGTERM: the first is a request the program notices (and quits on in an orderly way),
// and it always ends the program, even one stuck where it never looks at the request.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/headless/quit_signals.hpp"

namespace platform_test {
namespace {

TEST(QuitSignalsTest, InterruptAndTerminateAreNoticedNotFatal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    platform::InstallQuitSignalHandlers();
    platform::ClearQuitSignal();
    EXPECT_FALSE(platform::QuitSignalReceived());
    std::raise(signal);  // would end the test program without the handler
    EXPECT_TRUE(platform::QuitSignalReceived()) << "signal " << signal;
    EXPECT_TRUE(platform::QuitSignalReceived()) << "the flag stays until cleared";
    platform::ClearQuitSignal();  // and the deadline with it, or it would end this test program
  }
}

struct QuitCase {
  const char* name;
  int signal;
  bool stuck;  // blocked in a read that never returns (and is restarted after the handler)
};

class QuitDeadlineTest : public ::testing::TestWithParam<QuitCase> {};

// A child stands in for the program: it installs the handlers, says it is ready, then either polls
// the flag and exits 0 when it is set, or blocks for ever. The signal must end both.
TEST_P(QuitDeadlineTest, FirstSignalEndsTheProgram) {
  const QuitCase& c = GetParam();
  int ready[2];
  int errors[2];
  int silent[2];  // nobody ever writes to it
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(errors), 0);
  ASSERT_EQ(::pipe(silent), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(errors[1], STDERR_FILENO);
    platform::InstallQuitSignalHandlers();
    const char byte = 'r';
    if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
    if (c.stuck) {
      char never = 0;
      for (;;) {
        if (::read(silent[0], &never, 1) < 0 && errno != EINTR) ::_exit(4);
      }
    }
    while (!platform::QuitSignalReceived()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::_exit(0);
  }
  ::close(errors[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_EQ(::kill(pid, c.signal), 0);
  int status = 0;
  pid_t done = 0;
  // Generous for a loaded machine; without the deadline the stuck child would never end.
  while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - sent < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
  if (done == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "still running 5 s after the signal";
  }
  std::string stderrText;
  ::fcntl(errors[0], F_SETFL, O_NONBLOCK);
  char buffer[512];
  for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;) stderrText.append(buffer, got);
  ::close(errors[0]);
  for (const int fd : {ready[0], ready[1], silent[0], silent[1]}) ::close(fd);
  if (c.stuck) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
    EXPECT_GE(seconds, platform::kQuitDeadlineSeconds * 0.9) << "the orderly quit gets its time first";
    EXPECT_NE(stderrText.find("stopping now"), std::string::npos) << stderrText;
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(stderrText, "");
  }
  RecordProperty("seconds_after_signal", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Programs, QuitDeadlineTest,
                         ::testing::Values(QuitCase{"OrderlyAfterInterrupt", SIGINT, false},
                                           QuitCase{"OrderlyAfterTerminate", SIGTERM, false},
                                           QuitCase{"StuckAtInterrupt", SIGINT, true},
                                           QuitCase{"StuckAtTerminate", SIGTERM, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace platform_test
