// SIGINT and SIGTERM set the headless quit flag instead of killing the process.

#include <gtest/gtest.h>

#include <csignal>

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
  }
  platform::ClearQuitSignal();
  // Each handler has run once and put the default action back.
}

}  // namespace
}  // namespace platform_test
