#pragma once
// The pointers as the world saw them: the presses that reached it (no interface element above the
// world took them), with their moves and releases, polled by frame ("pressed this frame", "held",
// "released this frame"). Positions are window pixels, as the events give them.

#include <cstdint>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/input_event.hpp"

namespace engine::world2d {

class WorldPointerState {
 public:
  /// `frame`: the engine's frame count while the event is handled.
  void Apply(const platform::InputEvent& event, std::uint64_t frame);
  /// Releases every press silently (the world stopped listening).
  void CancelAll();

  [[nodiscard]] bool Held(int pointerId) const;
  [[nodiscard]] bool PressedIn(int pointerId, std::uint64_t frame) const;
  [[nodiscard]] bool ReleasedIn(int pointerId, std::uint64_t frame) const;
  /// The last position the world saw for the pointer; the origin when it saw none.
  [[nodiscard]] platform::Vec2 Position(int pointerId) const;

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  struct Pointer {
    int id = 0;
    platform::Vec2 position;
    bool held = false;
    std::uint64_t pressedIn = kNever;
    std::uint64_t releasedIn = kNever;
  };
  Pointer& For(int pointerId);
  [[nodiscard]] const Pointer* Find(int pointerId) const;

  std::vector<Pointer> pointers_;
};

}  // namespace engine::world2d
