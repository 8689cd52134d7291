#pragma once
// How the robot plays one screen, popup or board of a feature. Autoplay asks its strategies, in the
// order they were added, which one claims what the game shows now; that one plays the frame. A
// feature teaches the robot to play it by adding strategies (see StrategyRegistry); the robot
// itself knows no feature.
//
// A strategy plays through the robot's hands (it queues actions; they run from the same frame on)
// and tells the run what happened through PlayRun: a level solved, progress made, or why it cannot
// go on.

#include <string>

#include "robot/level_report.hpp"

namespace robot {

class Robot;

/// What a strategy tells the run it plays in.
class PlayRun {
 public:
  virtual ~PlayRun() = default;
  /// A level was solved: its line is printed now (with this frame).
  virtual void Report(const LevelReport& report) = 0;
  /// The game moved on: the robot's patience starts again.
  virtual void Progressed() = 0;
  /// The robot cannot go on: the run ends with `why`.
  virtual void Fail(const std::string& why) = 0;
};

class ScreenStrategy {
 public:
  virtual ~ScreenStrategy() = default;
  /// Whether it plays what the game shows now.
  [[nodiscard]] virtual bool Claims() = 0;
  /// True while it is in the middle of something no other strategy may break into (a level half
  /// drawn): it keeps playing without the others being asked.
  [[nodiscard]] virtual bool Holds() const { return false; }
  /// True for what may come over any screen at any moment (an ad, a consent form): while it claims,
  /// it breaks into a strategy that holds, which is told so (Interrupted).
  [[nodiscard]] virtual bool BreaksIn() const { return false; }
  /// One that breaks in took over while this one held: what it queued was dropped, and what it did
  /// meanwhile may have gone to what lay over the screen; it starts its step again when it plays next.
  virtual void Interrupted() {}
  /// Plays one frame. Called while it claims (or holds) and the robot's hands are free; what it
  /// queues starts in this frame. When another strategy claims, the actions it queued are dropped.
  virtual void Play(Robot& robot, PlayRun& run) = 0;
  /// What it is doing, for the message when the game stops answering ("drawing level main_0003").
  [[nodiscard]] virtual std::string Doing() const = 0;
};

}  // namespace robot
