#pragma once
// What every tween and sequence shares: the clock (delay, duration, loops), the target and its
// liveness, the callbacks, and the rules for finishing and killing.
//
// A tween's clock is the time since it was created. It waits out its delay, then starts (reads its
// start value and runs on-start), then plays `loops` loops of `duration` seconds. After the last
// loop it lands exactly on its final value and runs on-update, on-complete and on-kill, once each.
//
// Every tween has an owner: the component or scene object whose state it writes (or that the
// written state belongs to). It is also the key for KillAll, Complete and IsTweening. Once the
// owner is destroyed the tween stops without another write and without any callback, so a tween
// can never write into freed memory as long as what it writes lives as long as its owner.

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/object_id.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine::tween {

enum class LoopType : std::uint8_t {
  Restart,      // every loop plays from the start to the end
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop carries on from where the last one ended
};

class TweenManager;
class Sequence;

class TweenBase {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  virtual ~TweenBase() = default;
  TweenBase(const TweenBase&) = delete;
  TweenBase& operator=(const TweenBase&) = delete;

  [[nodiscard]] TweenHandle Handle() const { return TweenHandle{id_}; }
  /// The component or scene object the tween belongs to.
  [[nodiscard]] ObjectId Owner() const { return owner_; }
  [[nodiscard]] bool IsStarted() const { return started_; }
  [[nodiscard]] bool IsDone() const { return finished_ || killed_; }
  [[nodiscard]] bool UsesRealTime() const { return realTime_; }
  [[nodiscard]] float Delay() const { return delay_; }
  [[nodiscard]] float Duration() const { return duration_; }
  /// -1 for endless.
  [[nodiscard]] int Loops() const { return loops_; }
  /// Delay plus every loop; infinite for endless loops.
  [[nodiscard]] double FullDuration() const;
  /// Seconds on the tween's clock so far, delay included.
  [[nodiscard]] double Elapsed() const { return elapsed_; }

  /// Moves the clock on by `seconds`.
  void Advance(double seconds) { Goto(elapsed_ + seconds); }
  /// Moves the clock to `elapsed` seconds since creation and writes the value for that moment.
  void Goto(double elapsed);
  /// Stops for good; with `complete` it first jumps to its final value and runs on-complete.
  /// Returns false when it had already ended.
  bool Kill(bool complete);

  /// Kills this tween (or, in a sequence, the parts of it) owned by `owner`. Returns how many.
  virtual int KillOwnedBy(ObjectId owner, bool complete);
  /// Running (or waiting out its delay) with this owner, or, for a sequence, holding such a part.
  [[nodiscard]] virtual bool IsTweening(ObjectId owner) const;
  /// Seconds on the tween's clock from now until it next has to move on: 0 while every frame
  /// counts (the default), more while nothing it writes would show (Tween::SetVisibleStep),
  /// infinity when nothing ever will. The engine's loop sleeps no longer than this.
  [[nodiscard]] virtual double NextTickIn() const { return IsDone() ? kNever : 0.0; }
  /// Back to the beginning for another loop of the sequence that owns it; start values already
  /// read are kept.
  virtual void Rewind();

 protected:
  TweenBase() = default;

  /// Reads the start value; called once, when the delay is over.
  virtual void ReadStart() = 0;
  /// Writes the value at `progress` (0..1) of loop number `loop` (from 0).
  virtual void Render(float progress, int loop) = 0;

  [[nodiscard]] bool OwnerAlive() const { return owner_.IsLive(); }
  /// Ended by a callback in the middle of a write (a sequence stops playing its parts then).
  [[nodiscard]] bool Halted() const { return IsDone() && !finalRender_; }
  /// Where the clock at `elapsed` seconds is in the loops: false before the start and at or after
  /// the end (the last loop's end for a finite tween), else the loop (from 0) and its progress.
  [[nodiscard]] bool LoopAt(double elapsed, int& loop, float& progress) const;
  /// A usable number of seconds (finite, not negative); logs `what` otherwise.
  static float CheckedSeconds(float seconds, const char* what);

  // Settings, written by TweenOptions before the first tick.
  float delay_ = 0.0f;
  float duration_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool realTime_ = false;
  std::function<void()> onStart_;
  std::function<void()> onUpdate_;
  std::function<void()> onComplete_;
  std::function<void()> onKill_;

 private:
  friend class TweenManager;
  friend class Sequence;

  void Begin();
  void Finish();
  void RenderFinal();
  [[nodiscard]] int CurrentLoop() const { return LoopOf(elapsed_); }
  [[nodiscard]] int LoopOf(double elapsed) const;

  std::uint64_t id_ = 0;
  ObjectId owner_;  // set by the manager when the tween is made
  double elapsed_ = 0.0;
  bool started_ = false;
  bool finished_ = false;     // played to the end; a looping sequence may rewind it
  bool killed_ = false;       // killed, or its target is gone: for good
  bool finalRender_ = false;  // writing the final value after finishing or a completing kill
};

}  // namespace engine::tween
