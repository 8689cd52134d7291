/*
 * Plays the game by sending pointer and key events to the headless backend. The public methods
 * turn a request into a list of steps, which Queue puts at the back of the line; no event goes out
 * until Tick runs them. Tick works on the front action, with at most one acting step a tick, and
 * tells its callback how it ended. Steps aimed at an object or a cell look up its place when they
 * run. Finish alternates Tick with engine frames for a caller that waits on one action.
 */
#include "robot/robot.hpp"

#include <cmath>
#include <utility>

#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_rect.hpp"
#include "platform/headless/headless_backend.hpp"

namespace robot {

using Type = platform::InputEvent::Type;

namespace {

// The game's scale tweens end on exactly 1; a little slack keeps rounding from holding a button back.
constexpr float kFullSizeSlack = 0.001f;
// Bounds WaitSeconds and Finish in frames, so a game clock that stands still or a step that keeps
// asking to run again cannot hold them forever.
constexpr int kMaxWaitFrames = 1'000'000;

// The centre of the object on the screen, or nothing when it is gone, not shown or has no place.
std::optional<platform::Vec2> CentreOf(const engine::SceneObject* object) {
  if (object == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
  auto* rect = object->GetComponent<engine::ui::LayoutRect>();
  if (rect == nullptr) return std::nullopt;
  return rect->ScreenCenter();
}

bool AtFullSize(const engine::SceneObject& object) {
  const engine::Vec3 scale = object.LocalScale();
  return std::abs(scale.x - 1.0f) < kFullSizeSlack && std::abs(scale.y - 1.0f) < kFullSizeSlack;
}

// A canvas group that lets taps through (its raycasts off) hides everything below it from the pointer.
bool TapsReach(const engine::SceneObject& object) {
  for (const engine::SceneObject* node = &object; node != nullptr; node = node->Parent()) {
    const auto* group = node->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr || !group->IsActiveAndEnabled()) continue;
    if (!group->blocksRaycasts) return false;
    // Groups above one that ignores its parents have no say over this object, so the walk ends
    // here.
    if (group->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace

Robot::Robot(engine::Engine& engine, platform::HeadlessBackend& backend) : engine_(engine), backend_(backend) {}

bool Robot::IsReadyToTap(const engine::SceneObject* object) {
  if (object == nullptr || !object->ActiveInHierarchy()) return false;
  const auto* button = object->GetComponent<engine::ui::Button>();
  // A button switched off (as the jigsaw's pieces but the next are) takes no taps either.
  return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() && AtFullSize(*object) &&
         TapsReach(*object);
}

Korb::Pintara::GameGrid* Robot::Board() { return engine::FindObjectOfType<Korb::Pintara::GameGrid>(); }

// The queue and the returned Action share the state, so the caller can set a callback before the
// first Tick and read the result after the action has left the queue. An action without steps
// succeeds when its turn comes.
Action Robot::Queue(std::vector<Action::Step> steps) {
  auto state = std::make_shared<Action::State>();
  state->steps = std::move(steps);
  queue_.push_back(state);
  return Action(state);
}

// Down and up go out in one step, so a tap takes a single tick.
StepResult Robot::PressAndLift(std::optional<platform::Vec2> at) {
  if (!at) return StepResult::Failed;
  backend_.InjectPointer(Type::PointerDown, at->x, at->y);
  backend_.InjectPointer(Type::PointerUp, at->x, at->y);
  return StepResult::Acted;
}

Action::Step Robot::PointerStep(Type type, std::function<std::optional<platform::Vec2>()> where) {
  return [this, type, where = std::move(where)] {
    const std::optional<platform::Vec2> at = where();
    if (!at) return StepResult::Failed;
    backend_.InjectPointer(type, at->x, at->y);
    return StepResult::Acted;
  };
}

Action Robot::Tap(std::string_view path) {
  return Queue({[this, path = std::string(path)] { return PressAndLift(CentreOf(engine::FindObject(path))); }});
}

Action Robot::Tap(const engine::SceneObject& object) {
  // Held by handle because the object may be gone when the step runs; CentreOf answers null with
  // no place, and the tap fails.
  return Queue({[this, target = engine::Handle<const engine::SceneObject>(&object)] {
    return PressAndLift(CentreOf(target.Get()));
  }});
}

Action Robot::TapAt(platform::Vec2 point) {
  return Queue({[this, point] { return PressAndLift(point); }});
}

Action Robot::TapWhenReady(std::string_view path, Readiness readiness) {
  struct Watch {
    bool started = false;
    double until = 0.0;
    int readyFrames = 0;
  };
  return Queue({[this, path = std::string(path), readiness, watch = Watch{}]() mutable {
    const double now = engine_.GetTime().time;
    if (!watch.started) {
      // Patience runs from the step's first turn, not from when it was queued behind other
      // actions.
      watch.started = true;
      watch.until = now + readiness.patienceSeconds;
    }
    // Negative patience never runs out, while zero fails on the first turn, before the button is
    // looked at.
    if (readiness.patienceSeconds >= 0.0 && now >= watch.until) return StepResult::Failed;
    engine::SceneObject* target = engine::FindObject(path);
    if (!IsReadyToTap(target)) {
      watch.readyFrames = 0;
      return StepResult::Again;
    }
    // The ready frames must be consecutive: with readingFrames at 20, nineteen turns wait and the
    // twentieth taps.
    if (++watch.readyFrames < readiness.readingFrames) return StepResult::Again;
    return PressAndLift(CentreOf(target));
  }});
}

Action Robot::PressBack() {
  return Queue({[this] {
    backend_.InjectKey(platform::KeyCode::Back);
    return StepResult::Acted;
  }});
}

// A whole line is one step, and so one tick. At the other pace each event is its own step: five
// places take a press, four moves and a lift, six ticks in all.
void Robot::AddStrokeSteps(std::vector<Action::Step>& steps, std::size_t places,
                           const std::function<std::optional<platform::Vec2>(std::size_t)>& where, Pace pace) {
  if (places == 0) return;
  if (pace == Pace::WholeLine) {
    steps.emplace_back([this, places, where] {
      std::vector<platform::Vec2> at;
      // All places are found before the first event, so a missing one fails the stroke with the
      // pointer still up.
      for (std::size_t k = 0; k < places; ++k) {
        const std::optional<platform::Vec2> place = where(k);
        if (!place) return StepResult::Failed;
        at.push_back(*place);
      }
      for (std::size_t k = 0; k < places; ++k) {
        backend_.InjectPointer(k == 0 ? Type::PointerDown : Type::PointerMove, at[k].x, at[k].y);
      }
      backend_.InjectPointer(Type::PointerUp, at.back().x, at.back().y);
      return StepResult::Acted;
    });
    return;
  }
  for (std::size_t k = 0; k < places; ++k) {
    steps.push_back(PointerStep(k == 0 ? Type::PointerDown : Type::PointerMove, [where, k] { return where(k); }));
  }
  steps.push_back(PointerStep(Type::PointerUp, [where, last = places - 1] { return where(last); }));
}

void Robot::AddDragSteps(std::vector<Action::Step>& steps, const std::vector<CellPos>& cells, Pace pace) {
  // Where a cell is on the screen is read when its event goes out: the board may move in between.
  const engine::Handle<Korb::Pintara::GameGrid> board = Board();
  AddStrokeSteps(
      steps, cells.size(),
      [board,
       path = std::make_shared<const std::vector<CellPos>>(cells)](std::size_t k) -> std::optional<platform::Vec2> {
        const Korb::Pintara::GameGrid* grid = board.Get();
        if (grid == nullptr) return std::nullopt;
        return grid->CellCenterScreen((*path)[k]);
      },
      pace);
}

Action Robot::Drag(std::vector<CellPos> cells, Pace pace) {
  std::vector<Action::Step> steps;
  AddDragSteps(steps, cells, pace);
  return Queue(std::move(steps));
}

namespace {

// The solution of the level on the board, or null when no level is shown.
const std::vector<std::vector<CellPos>>* Solution() {
  Korb::Pintara::GameGrid* grid = Robot::Board();
  if (grid == nullptr || grid->currentLevelData == nullptr) return nullptr;
  return &grid->currentLevelData->LinePositions();
}

Action::Step FailStep() {
  return [] { return StepResult::Failed; };
}

}  // namespace

// No level on the board gives an action that fails in its turn; an index past the last line gives
// an empty one, which succeeds.
Action Robot::DrawSolutionLine(std::size_t index, Pace pace) {
  std::vector<Action::Step> steps;
  const auto* solution = Solution();
  if (solution == nullptr) {
    steps.push_back(FailStep());
  } else if (index < solution->size()) {
    AddDragSteps(steps, (*solution)[index], pace);
  }
  return Queue(std::move(steps));
}

Action Robot::SolveLevel(Pace pace) {
  std::vector<Action::Step> steps;
  const auto* solution = Solution();
  if (solution == nullptr) {
    steps.push_back(FailStep());
  } else {
    for (const std::vector<CellPos>& line : *solution) AddDragSteps(steps, line, pace);
  }
  return Queue(std::move(steps));
}

Action Robot::DragThrough(std::vector<platform::Vec2> points, Pace pace) {
  std::vector<Action::Step> steps;
  // Read before the points are moved into the lambda.
  const std::size_t places = points.size();
  AddStrokeSteps(
      steps, places,
      [shared = std::make_shared<const std::vector<platform::Vec2>>(std::move(points))](std::size_t k) {
        return std::optional<platform::Vec2>((*shared)[k]);
      },
      pace);
  return Queue(std::move(steps));
}

Action Robot::Swipe(platform::Vec2 from, platform::Vec2 to, int steps) {
  std::vector<Action::Step> events;
  auto at = [](platform::Vec2 point) { return [point] { return std::optional<platform::Vec2>(point); }; };
  events.push_back(PointerStep(Type::PointerDown, at(from)));
  for (int i = 1; i <= steps; ++i) {
    // With four steps from x 100 to 300, the moves land on 150, 200, 250 and 300.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    events.push_back(PointerStep(Type::PointerMove, at({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t})));
  }
  // Held still for a few frames, so the scroll view's velocity dies down before the lift.
  for (int i = 0; i < 4; ++i) events.push_back(PointerStep(Type::PointerMove, at(to)));
  events.push_back(PointerStep(Type::PointerUp, at(to)));
  return Queue(std::move(events));
}

Action Robot::WaitFrames(int frames) {
  // For 3 frames it asks again three times and passes on the fourth turn. Passing is not an input,
  // so the next action may still act in that tick.
  return Queue({[frames, passed = 0]() mutable { return passed++ < frames ? StepResult::Again : StepResult::Passed; }});
}

Action Robot::WaitSeconds(double seconds) {
  return Queue({[this, seconds, until = 0.0, frames = -1]() mutable {
    if (frames < 0) {
      until = engine_.GetTime().time + seconds;
      frames = 0;
    }
    return engine_.GetTime().time < until && frames++ < kMaxWaitFrames ? StepResult::Again : StepResult::Passed;
  }});
}

void Robot::Complete(Action::State& action, bool succeeded) {
  action.finished = true;
  action.succeeded = succeeded;
  // The callback is taken out before it is called, so it runs once at most and finds the result
  // already set.
  if (auto onDone = std::exchange(action.onDone, nullptr)) onDone(succeeded);
}

void Robot::Tick() {
  lastTickActed_ = false;
  while (!queue_.empty()) {
    const std::shared_ptr<Action::State> action = queue_.front();
    if (action->next < action->steps.size()) {
      if (lastTickActed_) return;  // one input a frame
      const StepResult result = action->steps[action->next]();
      if (result == StepResult::Again) return;
      // A failed step leaves next where it is, so the comparison below yields failure and the
      // action's remaining steps are dropped.
      if (result != StepResult::Failed) {
        ++action->next;
        lastTickActed_ = lastTickActed_ || result == StepResult::Acted;
        continue;
      }
    }
    // Popped before the callback runs, so a callback that queues or cancels no longer meets this
    // action; the local pointer keeps its state alive.
    queue_.pop_front();
    Complete(*action, action->next == action->steps.size());
  }
}

// Actions queued earlier are played first. If the frame limit is reached, the whole queue is
// cancelled, not just this action.
bool Robot::Finish(const Action& action) {
  for (int frames = 0; frames < kMaxWaitFrames; ++frames) {
    Tick();
    if (action.Finished()) {
      if (lastTickActed_) engine_.RunFrame();  // the game sees the last input
      return action.Succeeded();
    }
    engine_.RunFrame();
  }
  Cancel();
  return false;
}

// Marks the waiting actions finished and drops their callbacks without calling them.
void Robot::Cancel() {
  for (const std::shared_ptr<Action::State>& action : queue_) {
    action->finished = true;
    action->onDone = nullptr;
  }
  queue_.clear();
}

}  // namespace robot
