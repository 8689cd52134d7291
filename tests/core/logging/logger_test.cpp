// The on-screen logger: its own lines on the label (warnings and errors coloured only when asked,
// info never), errors from anywhere in the log (from any thread, at the next frame, never twice),
// one registered logger per scene, and only the last lines kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "core/logging/logger.hpp"
#include "engine/log/log.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::Logger;

class LoggerTest : public testing_support::EngineFixture {
 protected:
  LoggerTest() {
    engine::SceneObject* object = ActiveScene().CreateObject("Logger");
    label_ = &object->AddComponent<engine::ui::Label>();
    logger_ = &object->AddComponent<Logger>();
    logger_->logText = label_;
    logger_->warningColor = {1.0f, 0.5f, 0.0f, 1.0f};
    logger_->errorColor = {1.0f, 0.0f, 0.0f, 1.0f};
  }

  engine::ui::Label* label_ = nullptr;
  Logger* logger_ = nullptr;
};

TEST_F(LoggerTest, ItsOwnLinesGoToTheLogAndTheLabelColouredOnlyWhenAsked) {
  testing_support::LogCapture log;
  Logger::Log("Shop", "opened");
  Logger::LogWarning("Shop", "slow");
  EXPECT_EQ(label_->Text(), "\n[Shop] opened\n[Shop] slow");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Shop] opened"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Shop] slow"));

  label_->SetText("");
  logger_->enableTextColor = true;
  Logger::Log("Shop", "closed");
  Logger::LogWarning("Shop", "slow");
  Logger::LogError("Shop", "empty");
  RunFrames(1);  // the error is not shown a second time through the log
  EXPECT_EQ(label_->Text(),
            "\n[Shop] closed"
            "\n<color=#FF8000FF>[Shop] slow</color>"
            "\n<color=#FF0000FF>[Shop] empty</color>");
}

TEST_F(LoggerTest, ErrorsFromAnywhereReachTheLabelAtTheNextFrame) {
  engine::Log::Info("[Board] not shown");
  engine::Log::Warning("[Board] not shown either");
  engine::Log::Error("[Board] a failure");
  std::thread([] { engine::Log::Error("[Worker] a failure on another thread"); }).join();
  EXPECT_EQ(label_->Text(), "") << "the label is the main thread's";
  RunFrames(1);
  EXPECT_EQ(label_->Text(), "\n[Board] a failure\n[Worker] a failure on another thread");
}

TEST_F(LoggerTest, ASecondLoggerWarnsAndTheLabelKeepsTheLastLines) {
  testing_support::LogCapture log;
  ActiveScene().CreateObject("Another")->AddComponent<Logger>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Logger] There is more than one Logger in the scene."));
  EXPECT_EQ(Logger::Instance(), logger_);

  for (int i = 0; i < 150; ++i) Logger::Log("Count", std::to_string(i));
  const std::string& text = label_->Text();
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1, Logger::kShownLines);
  EXPECT_EQ(text.substr(0, 10), "[Count] 50");
  EXPECT_EQ(text.substr(text.size() - 11), "[Count] 149");
}

TEST_F(LoggerTest, ADestroyedLoggerHearsNothingMore) {
  engine::Destroy(&logger_->Object());
  RunFrames(1);
  EXPECT_EQ(Logger::Instance(), nullptr);
  engine::Log::Error("[Board] after the logger");  // no subscriber left to reach a freed logger
  Logger::Log("Shop", "nobody shows this");
  RunFrames(1);
}

}  // namespace
