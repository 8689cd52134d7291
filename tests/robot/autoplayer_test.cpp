// Autoplay's loop with strategies of the test's own: the first that claims plays, one that holds is
// not interrupted except by one that breaks in (an ad), which it hears of, a new claim drops what the
// last one queued, a run that stops moving ends with
// what it was doing, and the report lines keep each mode's fields in order.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "robot/autoplayer.hpp"
#include "support/engine_fixture.hpp"

namespace {

// Claims while `claims` is set; each frame it plays it runs `play` and notes its name.
class ScriptedStrategy final : public robot::ScreenStrategy {
 public:
  ScriptedStrategy(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  [[nodiscard]] bool Claims() override { return claims; }
  [[nodiscard]] bool Holds() const override { return holds; }
  [[nodiscard]] bool BreaksIn() const override { return breaksIn; }
  void Interrupted() override { journal_.push_back(name_ + " interrupted"); }
  void Play(robot::Robot& robot, robot::PlayRun& run) override {
    journal_.push_back(name_);
    if (play) play(robot, run);
  }
  [[nodiscard]] std::string Doing() const override { return "playing " + name_; }

  bool claims = false;
  bool holds = false;
  bool breaksIn = false;
  std::function<void(robot::Robot&, robot::PlayRun&)> play;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class AutoplayerTest : public testing_support::EngineFixture {
 protected:
  AutoplayerTest() : out_(std::tmpfile()) {}
  ~AutoplayerTest() override { std::fclose(out_); }
  AutoplayerTest(const AutoplayerTest&) = delete;
  AutoplayerTest& operator=(const AutoplayerTest&) = delete;

  // An autoplay run of `levels` levels over strategies A and B (A asked first).
  void Start(int levels) {
    player_ = std::make_unique<robot::Autoplayer>(*engine_, *backend_, levels, out_);
    auto a = std::make_unique<ScriptedStrategy>("A", journal_);
    auto b = std::make_unique<ScriptedStrategy>("B", journal_);
    a_ = a.get();
    b_ = b.get();
    player_->Strategies().Add(std::move(a));
    player_->Strategies().Add(std::move(b));
    engine_->AddFrameDrawnListener([this](platform::Renderer&) { player_->Frame(); });
  }

  std::vector<std::string> Printed() const {
    std::rewind(out_);
    std::vector<std::string> lines;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out_) != nullptr) lines.emplace_back(buffer);
    return lines;
  }

  std::FILE* out_;
  std::unique_ptr<robot::Autoplayer> player_;
  ScriptedStrategy* a_ = nullptr;
  ScriptedStrategy* b_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(AutoplayerTest, TheFirstThatClaimsPlaysAndOneThatHoldsIsNotInterrupted) {
  Start(1);
  RunFrames(1);
  b_->claims = true;
  RunFrames(1);
  b_->holds = true;
  a_->claims = true;
  RunFrames(2);
  b_->holds = false;
  RunFrames(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"B", "B", "B", "A"}));
}

TEST_F(AutoplayerTest, OneThatBreaksInTakesOverFromOneThatHoldsWhichIsToldAndDropsWhatItQueued) {
  Start(1);
  int waitsOut = 0;
  b_->claims = true;
  b_->holds = true;
  b_->play = [&](robot::Robot& hands, robot::PlayRun&) { hands.WaitFrames(10).OnDone([&](bool) { ++waitsOut; }); };
  RunFrames(2);
  a_->breaksIn = true;
  a_->claims = true;  // an ad over the half-drawn level
  RunFrames(2);
  a_->claims = false;  // closed
  b_->claims = false;  // the level under it solved meanwhile: B goes on all the same, to report it
  RunFrames(12);
  EXPECT_EQ(journal_, (std::vector<std::string>{"B", "B interrupted", "A", "A", "B", "B"}));
  EXPECT_EQ(waitsOut, 1) << "the wait queued before the ad was dropped; the one after it ran out";
}

TEST_F(AutoplayerTest, ANewClaimDropsWhatTheLastOneQueued) {
  Start(1);
  bool waitedOut = false;
  a_->claims = true;
  a_->play = [&](robot::Robot& hands, robot::PlayRun&) {
    hands.WaitFrames(10).OnDone([&](bool) { waitedOut = true; });
  };
  b_->play = [](robot::Robot& hands, robot::PlayRun&) { hands.WaitFrames(10); };
  RunFrames(3);
  a_->claims = false;
  b_->claims = true;
  RunFrames(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"A", "B"}));  // B at once: the hands are free
  RunFrames(15);
  EXPECT_FALSE(waitedOut);  // A's wait was dropped, not run out
}

TEST_F(AutoplayerTest, ARunThatStopsMovingEndsWithWhatItWasDoing) {
  Start(2);
  a_->claims = true;
  RunFrames(robot::Autoplayer::kPatience);
  EXPECT_TRUE(player_->Result()->failure.empty());
  RunFrames(1);
  EXPECT_EQ(player_->Result()->failure, "nothing happened for 600 frames while playing A");
  EXPECT_FALSE(player_->Result()->Succeeded());
  const std::size_t plays = journal_.size();
  RunFrames(5);
  EXPECT_EQ(journal_.size(), plays);  // over
}

TEST_F(AutoplayerTest, EachReportIsOneLineInTheModesOrderUntilEveryLevelIsSolved) {
  Start(2);
  a_->claims = true;
  a_->play = [](robot::Robot&, robot::PlayRun& run) {
    robot::LevelReport report;
    report.level = "c_01";
    report.fields["mode"] = "casual";
    report.fields["level"] = "c_01";
    report.fields["strokes"] = 3;
    run.Report(report);
  };
  RunFrames(4);
  const std::vector<std::string> lines = Printed();
  ASSERT_EQ(lines.size(), 2u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto line = nlohmann::ordered_json::parse(lines[i]);
    std::vector<std::string> keys;
    for (const auto& item : line.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"mode", "level", "strokes", "frame", "peak_kb"}));
    EXPECT_EQ(line["frame"], i + 1);
    EXPECT_GT(line["peak_kb"].get<long>(), 0);
  }
  EXPECT_TRUE(player_->Result()->Succeeded());
  EXPECT_EQ(journal_.size(), 2u);
  // Where the system does not tell the peak, the line says null.
  EXPECT_EQ(robot::ReportLine({"x", {{"level", "x"}}}, 7, -1), R"({"level":"x","frame":7,"peak_kb":null})");
}

}  // namespace
