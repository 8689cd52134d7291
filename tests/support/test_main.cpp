#include <gtest/gtest.h>

#include "engine/log/log.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through LogCapture; only warnings and errors reach the terminal.
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
