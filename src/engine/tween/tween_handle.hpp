#pragma once
// Identifies a tween or sequence of the process-wide tween manager. It reads as inactive once the
// tween has finished or was killed, and also once the tween was put into a sequence (the sequence
// is what runs it then). A default handle refers to nothing.

#include <cstdint>

namespace engine::tween {

struct TweenHandle {
  std::uint64_t id = 0;

  /// Running or waiting out its delay.
  [[nodiscard]] bool IsActive() const;
  /// Stops the tween; with `complete` it first jumps to its end and runs its on-complete.
  /// Returns false when it was no longer active.
  bool Kill(bool complete = false) const;

  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;
};

}  // namespace engine::tween
