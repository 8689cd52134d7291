// The robot's hands on a small scene: which input each action sends and in which frames, when a
// button counts as ready to tap, a dropped action, and the board drawn at either pace, both with
// the caller running the frames (Finish) and with the engine calling the robot once a frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "engine/input/pointer_sink.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_test_fixture.hpp"
#include "robot/robot.hpp"

namespace {

using engine::SceneObject;
using robot::Action;
using robot::Pace;
using Type = platform::InputEvent::Type;

// Every pointer event the game receives, with the frame it came in; it lets every event on.
class RecordingSink final : public engine::PointerSink {
 public:
  struct Seen {
    Type type;
    std::uint64_t frame;
  };
  explicit RecordingSink(engine::Engine& engine) : engine_(engine) { engine_.AddPointerSink(this); }
  ~RecordingSink() override { engine_.RemovePointerSink(this); }
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;

  [[nodiscard]] int PointerPriority() const override { return 1'000'000; }
  bool OnPointerEvent(const platform::InputEvent& event) override {
    seen.push_back({event.type, engine_.GetTime().frameCount});
    return false;
  }
  [[nodiscard]] std::string Types() const {
    std::string out;
    for (const Seen& event : seen)
      out += event.type == Type::PointerDown ? 'D' : event.type == Type::PointerUp ? 'U' : 'M';
    return out;
  }
  /// Whether every event came in a frame of its own, one after the other.
  [[nodiscard]] bool OneAFrame() const {
    for (std::size_t i = 1; i < seen.size(); ++i) {
      if (seen[i].frame != seen[i - 1].frame + 1) return false;
    }
    return true;
  }

  std::vector<Seen> seen;

 private:
  engine::Engine& engine_;
};

class RobotTest : public ui_testing::UiFixture {
 protected:
  RobotTest() {
    canvas_ = MakeCanvas();
    panel_ = canvas_->AddChild(engine::ui::MakeRect("Panel"));
    engine::ui::Stretch(engine::ui::RectOf(*panel_));
    group_ = &panel_->AddComponent<engine::ui::CanvasGroup>();
    button_ = panel_->AddChild(engine::ui::MakeButton("Next", "Next"));
    engine::ui::Centre(engine::ui::RectOf(*button_), {400, 200}, {0, 400});
    ui_testing::Comp<engine::ui::Button>(button_).onClick.AddListener(*button_, [this] { ++clicks_; });
    RunFrames(1);
  }

  /// Runs `action` to its end as a test does; the frames it took.
  int FramesFor(const Action& action, bool* succeeded = nullptr) {
    const std::uint64_t before = engine_->GetTime().frameCount;
    const bool done = robot_.Finish(action);
    if (succeeded != nullptr) *succeeded = done;
    return static_cast<int>(engine_->GetTime().frameCount - before);
  }

  engine::ui::Button& Button() { return ui_testing::Comp<engine::ui::Button>(button_); }

  SceneObject* canvas_ = nullptr;
  SceneObject* panel_ = nullptr;
  SceneObject* button_ = nullptr;
  engine::ui::CanvasGroup* group_ = nullptr;
  int clicks_ = 0;
  robot::Robot robot_{*engine_, *backend_};
  RecordingSink sink_{*engine_};
};

TEST_F(RobotTest, EachActionSendsItsInputOneFrameApartAndLetsTheGameSeeTheLast) {
  static constexpr platform::Vec2 kCorner{10, 10};
  static constexpr platform::Vec2 kFrom{100, 800};
  static constexpr platform::Vec2 kTo{100, 200};
  static const std::vector<platform::Vec2> kStroke{{50, 50}, {60, 50}, {70, 60}};
  const struct {
    const char* name;
    std::function<Action(robot::Robot&)> act;
    std::string events;  // D down, M move, U up
    int frames;
    bool succeeds;
  } cases[] = {
      {"tap by path", [](robot::Robot& r) { return r.Tap("Canvas/Panel/Next"); }, "DU", 1, true},
      {"tap by path, nothing there", [](robot::Robot& r) { return r.Tap("Canvas/Panel/Missing"); }, "", 0, false},
      {"tap at a point", [](robot::Robot& r) { return r.TapAt(kCorner); }, "DU", 1, true},
      {"back key", [](robot::Robot& r) { return r.PressBack(); }, "", 1, true},
      {"swipe", [](robot::Robot& r) { return r.Swipe(kFrom, kTo, 3); }, "DMMMMMMMU", 9, true},
      {"stroke", [](robot::Robot& r) { return r.DragThrough(kStroke); }, "DMMU", 4, true},
      {"stroke in one frame", [](robot::Robot& r) { return r.DragThrough(kStroke, Pace::WholeLine); }, "DMMU", 1, true},
      {"frames", [](robot::Robot& r) { return r.WaitFrames(4); }, "", 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sink_.seen.clear();
    bool succeeded = false;
    EXPECT_EQ(FramesFor(c.act(robot_), &succeeded), c.frames);
    EXPECT_EQ(succeeded, c.succeeds);
    EXPECT_EQ(sink_.Types(), c.events);
    if (c.frames > 1) {
      EXPECT_TRUE(sink_.OneAFrame());
    }
    EXPECT_TRUE(robot_.Idle());
  }
  EXPECT_EQ(clicks_, 1);  // the tap by path, at the button's centre
}

TEST_F(RobotTest, WaitingGameSecondsStopsAtTheFirstFrameThatReachesThem) {
  const double start = engine_->GetTime().time;
  robot_.Finish(robot_.WaitSeconds(0.25));
  const double waited = engine_->GetTime().time - start;
  EXPECT_GE(waited, 0.25);
  EXPECT_LT(waited - engine_->GetTime().deltaTime, 0.25);
}

// Each gate keeps the button from counting as ready (TapWhenReady gives up after its patience,
// without a click); opened again, the tap goes through and clicks it.
TEST_F(RobotTest, TapWhenReadyWaitsForEveryGateAndTapsWhereTheButtonIsDrawn) {
  const struct {
    const char* name;
    std::function<void(bool closed)> gate;
  } gates[] = {
      {"switched off", [this](bool closed) { Button().SetInteractable(!closed); }},
      {"its button component disabled", [this](bool closed) { Button().SetEnabled(!closed); }},
      {"a canvas group above not interactable", [this](bool closed) { group_->interactable = !closed; }},
      {"a canvas group above lets taps through", [this](bool closed) { group_->blocksRaycasts = !closed; }},
      {"still growing",
       [this](bool closed) {
         button_->SetLocalScale({closed ? 0.6f : 1.0f, closed ? 0.6f : 1.0f, 1});
       }},
      {"not shown", [this](bool closed) { button_->SetActive(!closed); }},
  };
  for (const auto& g : gates) {
    SCOPED_TRACE(g.name);
    clicks_ = 0;
    g.gate(true);
    EXPECT_FALSE(robot_.IsReadyToTap(button_));
    const double start = engine_->GetTime().time;
    EXPECT_FALSE(robot_.Finish(robot_.TapWhenReady("Canvas/Panel/Next", {.patienceSeconds = 0.2})));
    EXPECT_GE(engine_->GetTime().time - start, 0.2);
    EXPECT_EQ(clicks_, 0);
    g.gate(false);
    EXPECT_TRUE(robot_.Finish(robot_.TapWhenReady("Canvas/Panel/Next", {.patienceSeconds = 0.2})));
    EXPECT_EQ(clicks_, 1);
  }
  // A panel zooming in around a ready button does not hold it back: the tap lands on it.
  panel_->SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_TRUE(robot_.Finish(robot_.TapWhenReady("Canvas/Panel/Next")));
  EXPECT_EQ(clicks_, 2);
}

TEST_F(RobotTest, TapWhenReadyReadsForItsFramesInARowBeforeTheTap) {
  Button().SetInteractable(false);
  bool tapped = false;
  robot_.TapWhenReady("Canvas/Panel/Next", {.patienceSeconds = -1, .readingFrames = 5}).OnDone([&](bool ok) {
    tapped = ok;
  });
  // Called once a frame by the engine, as autoplay does.
  engine_->AddFrameDrawnListener([this](platform::Renderer&) { robot_.Tick(); });
  RunFrames(3);
  Button().SetInteractable(true);
  RunFrames(3);  // ready for three frames, then not again: the count starts over
  Button().SetInteractable(false);
  RunFrames(2);
  Button().SetInteractable(true);
  RunFrames(4);
  EXPECT_TRUE(sink_.seen.empty());
  EXPECT_FALSE(tapped);
  RunFrames(1);  // the fifth ready frame in a row
  EXPECT_TRUE(tapped);
  EXPECT_EQ(sink_.Types(), "");  // sent, not yet seen
  RunFrames(1);
  EXPECT_EQ(sink_.Types(), "DU");
  EXPECT_EQ(clicks_, 1);
}

TEST_F(RobotTest, CancelDropsTheQueueWithoutCallingBack) {
  Button().SetInteractable(false);
  bool called = false;
  const Action waiting = robot_.TapWhenReady("Canvas/Panel/Next", {.patienceSeconds = -1});
  robot_.TapAt({10, 10}).OnDone([&](bool) { called = true; });
  robot_.Tick();
  robot_.Cancel();
  EXPECT_TRUE(robot_.Idle());
  EXPECT_TRUE(waiting.Finished());
  EXPECT_FALSE(waiting.Succeeded());
  RunFrames(2);
  robot_.Tick();
  EXPECT_FALSE(called);
  EXPECT_TRUE(sink_.seen.empty());
}

class RobotBoardTest : public ui_testing::UiFixture {
 protected:
  RobotBoardTest() {
    SceneObject* canvas = MakeCanvas();
    SceneObject* screen = canvas->AddChild(engine::ui::MakeRect("GameScreen"));
    engine::ui::Stretch(engine::ui::RectOf(*screen));
    SceneObject* board = screen->AddChild(Korb::Pintara::MakeBoard({}));
    grid_ = Korb::Pintara::BoardGrid(*board);
    grid_->gameScreen = &screen->AddComponent<engine::ui::CanvasGroup>();
    grid_->Initialize();
    RunFrames(1);
    // Two rows, each one line from left to right.
    const std::string text =
        "robot_1\n{\"rows\":2,\"cols\":3,\"cells\":[[0,0,0],[0,0,0]],"
        "\"line_coords\":[[0,0,0,1,0,2],[1,0,1,1,1,2]]}";
    grid_->SetupLevel(std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(text), "test", 0),
                      std::make_shared<Korb::Pintara::LevelSaveData>());
    RunFrames(1);
  }

  Korb::Pintara::GameGrid* grid_ = nullptr;
  robot::Robot robot_{*engine_, *backend_};
  RecordingSink sink_{*engine_};
};

TEST_F(RobotBoardTest, SolvesTheBoardAtAFingersPaceOrALineAFrame) {
  std::vector<std::uint64_t> lifts;  // the frames the lines were done in
  engine_->AddFrameDrawnListener([&](platform::Renderer&) {
    if (robot_.Idle() && lifts.size() < 2) {
      robot_.DrawSolutionLine(lifts.size(), Pace::WholeLine).OnDone([&](bool drawn) {
        if (drawn) lifts.push_back(engine_->GetTime().frameCount);
      });
    }
    robot_.Tick();
  });
  RunFrames(3);
  ASSERT_EQ(lifts.size(), 2u);
  EXPECT_EQ(lifts[1], lifts[0] + 1);  // one line a frame
  EXPECT_EQ(sink_.Types(), "DMMUDMMU");
  EXPECT_EQ(sink_.seen[0].frame, sink_.seen[3].frame);
  EXPECT_EQ(grid_->LinesText(), "2/2");
  EXPECT_TRUE(grid_->IsSolved());
}

TEST_F(RobotBoardTest, DragsAndSolvesOneEventAFrame) {
  robot_.Finish(robot_.Drag({{0, 0}, {0, 1}}));
  EXPECT_EQ(sink_.Types(), "DMU");
  EXPECT_FALSE(grid_->IsSolved());
  sink_.seen.clear();
  EXPECT_TRUE(robot_.Finish(robot_.SolveLevel()));
  EXPECT_EQ(sink_.Types(), "DMMUDMMU");
  EXPECT_TRUE(sink_.OneAFrame());
  EXPECT_TRUE(grid_->IsSolved());
  // No such line: nothing to do, no frame run.
  EXPECT_TRUE(robot_.Finish(robot_.DrawSolutionLine(7)));
  EXPECT_EQ(sink_.seen.size(), 8u);
}

}  // namespace
