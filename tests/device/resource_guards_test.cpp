// The memory guard's schedule (a small step per 8 MiB of growth, a full collection above 128 MiB
// and under memory pressure), the free-memory check and the frame-rate label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/platform_service_locators.hpp"
#include "device/fixed_device_facts.hpp"
#include "device/fps.hpp"
#include "device/garbage_memory_manager.hpp"
#include "device/ram_checker.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"

namespace {

using device_test::FixedDeviceFacts;

constexpr std::int64_t kMiB = 1048576;

class ResourceGuardsTest : public testing_support::EngineFixture {
 protected:
  ResourceGuardsTest() { registration_.Provide(facts_); }

  FixedDeviceFacts facts_;
  testing_support::TempPreferences prefs_;

 private:
  Korb::DeviceFactsRegistration registration_;
};

TEST_F(ResourceGuardsTest, TheMemoryGuardStepsPerEightMiBOfGrowthAndCollectsFullyAboveTheHighWater) {
  auto& guard = ActiveScene().CreateObject("Guard")->AddComponent<GarbageMemoryManager>();
  struct Frame {
    std::int64_t heapMiB;
    int steps;  // after the frame
    int full;
  };
  // The first look sets the mark at 28; growth to it steps once and moves the mark on; a drop sets
  // it 8 MiB above the new size; above 128 MiB each 8 MiB of growth is a full collection.
  const std::vector<Frame> frames{{20, 0, 0},  {27, 0, 0},  {28, 1, 0},  {30, 1, 0}, {35, 1, 0},
                                  {36, 2, 0},  {10, 2, 0},  {17, 2, 0},  {18, 3, 0}, {129, 3, 1},
                                  {136, 3, 1}, {137, 3, 2}, {100, 3, 2}, {108, 4, 2}};
  int frameIndex = 0;
  for (const Frame& frame : frames) {
    SCOPED_TRACE("frame " + std::to_string(frameIndex++) + " at " + std::to_string(frame.heapMiB) + " MiB");
    facts_.heapBytes = frame.heapMiB * kMiB;
    RunFrames(1);
    EXPECT_EQ(guard.steps, frame.steps);
    EXPECT_EQ(guard.fullCollections, frame.full);
  }
  EXPECT_EQ(facts_.releases, 6) << "every step and every collection gives the free pages back";

  facts_.WarnOfMemoryPressure();
  EXPECT_EQ(guard.fullCollections, 3);
  EXPECT_EQ(facts_.releases, 7);
}

TEST_F(ResourceGuardsTest, TheFreeMemoryCheckRecordsItsAnswerOnce) {
  struct Case {
    std::optional<std::int64_t> availableMiB;
    const char* line;
    int stored;  // -1: nothing stored
  };
  for (const Case& c : {Case{300, "Sufficient RAM 314572800", 1}, Case{256, "Sufficient RAM 268435456", 1},
                        Case{255, "Insufficient RAM 267386880", 0}, Case{std::nullopt, "does not tell", -1}}) {
    engine::Preferences::DeleteKey(RAMChecker::kRamKey);
    facts_.availableBytes = c.availableMiB ? std::optional<std::int64_t>(*c.availableMiB * kMiB) : std::nullopt;
    testing_support::LogCapture log;
    RAMChecker checker;
    checker.requiredFreeRAMInMB = 256;
    checker.RamCheck();
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
    EXPECT_EQ(engine::Preferences::GetInt(RAMChecker::kRamKey, -1), c.stored) << c.line;
  }
}

TEST_F(ResourceGuardsTest, TheFrameRateLabelRoundsHalvesToEven) {
  auto label = engine::SceneObject::Make("Label");
  auto& text = label->AddComponent<engine::ui::Label>();
  struct Case {
    int framesBefore;
    float lastFrame;
    const char* shown;
  };
  // 121 frames in 2 s is 60.5 (even: 60), 123 is 61.5 (62), 61 frames in 1.0167 s is 60.
  for (const Case& c : {Case{120, 2.0f, "FPS: 60"}, Case{122, 2.0f, "FPS: 62"}, Case{60, 1.0167f, "FPS: 60"}}) {
    FPS fps;
    fps.fpsTxt = &text;
    fps.frameCount = c.framesBefore;
    fps.CountFrame(c.lastFrame);
    EXPECT_EQ(text.Text(), c.shown);
    EXPECT_EQ(fps.frameCount, 0);
    EXPECT_NEAR(fps.time, c.lastFrame - 1.0f, 1e-6f);
  }
  // 59 frames a second, a frame at a time: the label changes once the second is over.
  FPS fps;
  fps.fpsTxt = &text;
  text.SetText("");
  for (int i = 0; i < 59; ++i) fps.CountFrame(1.0f / 59.0f);
  for (int i = 0; i < 2 && text.Text().empty(); ++i) fps.CountFrame(1.0f / 59.0f);
  EXPECT_EQ(text.Text(), "FPS: 59");
}

}  // namespace
