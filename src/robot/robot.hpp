#pragma once
// The robot player's hands and eyes. It acts on the game only as a player does, through pointer and
// key events put into the headless backend's input, and reads the scene to decide what to do; it
// draws nothing and the game does not know it is there.
//
// Every action is queued and played out over the frames that follow, at most one input a frame (a
// tap's press and release go together, as a quick finger's do), so the same actions serve both ways
// of running the game:
// - a caller that runs the frames itself (the end-to-end tests): Finish(action) runs frames until the
//   action is over, and one more after its last input so the game has seen it;
// - a caller called once a frame by the engine (autoplay, the demo): Tick() between two frames.
//
//   robot::Robot hands(engine, backend);
//   hands.Finish(hands.SolveLevel());
//   hands.Finish(hands.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
//
// Paths name objects from a root, as engine::FindObject takes them ("Canvas/GameScreen/Undo").

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_pos.hpp"
#include "platform/geometry.hpp"
#include "platform/input_event.hpp"
#include "robot/action.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
namespace platform {
class HeadlessBackend;
}
namespace Korb::Pintara {
class GameGrid;
}

namespace robot {

using Korb::Pintara::CellPos;

/// How fast a finger moves over the board.
enum class Pace : std::uint8_t {
  OneEventPerFrame,  // press, each cell, lift: a frame after each, as a finger drags
  WholeLine,         // press, every cell and lift in one frame: the quickest a line can be drawn
};

/// When TapWhenReady gives up, and how long it looks before it taps.
struct Readiness {
  /// Game seconds it waits for the button to become ready; below zero, for as long as it takes.
  double patienceSeconds = 5.0;
  /// Frames in a row the button must have been ready before the tap (a player reads a popup first,
  /// and a screenshot of the run can catch it at rest); 1 taps in the first frame it is ready.
  int readingFrames = 1;
};

class Robot {
 public:
  Robot(engine::Engine& engine, platform::HeadlessBackend& backend);

  // A player's hands. Each queues an action and returns its handle.
  /// Presses and releases at the centre of the shown object at `path`; fails when nothing is shown
  /// there (or it has no place on the screen).
  Action Tap(std::string_view path);
  /// The same on `object`, found already; fails when it is gone or not shown by then.
  Action Tap(const engine::SceneObject& object);
  /// Presses and releases at a point of the window (pixels, origin top-left).
  Action TapAt(platform::Vec2 point);
  /// Waits until the button at `path` is ready (IsReadyToTap) for `readiness.readingFrames` frames in
  /// a row, then taps it; fails when `readiness.patienceSeconds` of game time pass first.
  Action TapWhenReady(std::string_view path, Readiness readiness = {});
  /// The back key (Escape, a phone's back button): pressed and released.
  Action PressBack();
  /// One finger pressed on the first cell of the board, moved through every cell, lifted on the last.
  Action Drag(std::vector<CellPos> cells, Pace pace = Pace::OneEventPerFrame);
  /// Line `index` of the level on the board, drawn along its solution; nothing when there is no such line.
  Action DrawSolutionLine(std::size_t index, Pace pace = Pace::OneEventPerFrame);
  /// Every line of the level on the board, one after another along the solution.
  Action SolveLevel(Pace pace = Pace::OneEventPerFrame);
  /// One finger pressed at the first point of the window, moved through the others, lifted at the
  /// last: a stroke through any points (a free-drawn line, a piece dragged into place).
  Action DragThrough(std::vector<platform::Vec2> points, Pace pace = Pace::OneEventPerFrame);
  /// One finger pressed at `from`, moved to `to` in `steps` frames, held still (so nothing flings)
  /// and lifted: a slow scroll by the distance moved.
  Action Swipe(platform::Vec2 from, platform::Vec2 to, int steps = 12);
  /// Lets `frames` frames pass.
  Action WaitFrames(int frames);
  /// Lets frames pass until `seconds` of game time have (at most a million frames: a time scale of 0
  /// never gets there).
  Action WaitSeconds(double seconds);

  // Its eyes.
  /// Whether a tap on the object would be taken: shown, a button switched on and grown to its full
  /// size that answers taps (its own switch and every canvas group above it), and no canvas group above it lets taps
  /// through to what lies beneath. A popup zooming in around it does not hold it back: the robot
  /// taps where the button is drawn, and the tap lands on it there.
  [[nodiscard]] static bool IsReadyToTap(const engine::SceneObject* object);
  /// The board of the classic game when one is shown; null otherwise.
  [[nodiscard]] static Korb::Pintara::GameGrid* Board();

  // Running it.
  /// Plays the queued actions on for this frame: call once between two frames.
  void Tick();
  /// Runs frames until `action` is over, one more after its last input; returns whether it went
  /// through. Only for a caller that runs the frames itself. An action still going after a million
  /// frames (a TapWhenReady without patience on a button that never comes) is dropped, as failed.
  bool Finish(const Action& action);
  /// Drops every queued action (each reads as finished, not succeeded; no OnDone is called). A
  /// press it made stays pressed until a later action lifts it.
  void Cancel();
  /// No action queued.
  [[nodiscard]] bool Idle() const { return queue_.empty(); }

 private:
  Action Queue(std::vector<Action::Step> steps);
  /// A tap's press and release at `at`; fails when there is no place to tap.
  StepResult PressAndLift(std::optional<platform::Vec2> at);
  /// A step that sends one pointer event where `where` says at the time it runs; it fails when that
  /// place is gone.
  Action::Step PointerStep(platform::InputEvent::Type type, std::function<std::optional<platform::Vec2>()> where);
  /// Press at the first place, a move to each next one, lift at the last; `where(k)` says where
  /// place k is when its event goes out, or nothing when it is gone.
  void AddStrokeSteps(std::vector<Action::Step>& steps, std::size_t places,
                      const std::function<std::optional<platform::Vec2>(std::size_t)>& where, Pace pace);
  void AddDragSteps(std::vector<Action::Step>& steps, const std::vector<CellPos>& cells, Pace pace);
  static void Complete(Action::State& action, bool succeeded);

  engine::Engine& engine_;
  platform::HeadlessBackend& backend_;
  std::deque<std::shared_ptr<Action::State>> queue_;
  bool lastTickActed_ = false;
};

}  // namespace robot
