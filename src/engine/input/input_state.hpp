#pragma once
// Polled input: keys, the mouse and touches, as of the current frame ("Input.GetKeyDown").
// Screen positions are window pixels with the origin at the top-left and y growing downwards.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/input_event.hpp"

namespace engine {

struct Touch {
  enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended };
  int pointerId = 0;
  platform::Vec2 position;
  Phase phase = Phase::Began;
};

class InputState {
 public:
  /// Forgets last frame's presses and releases.
  void BeginFrame();
  void Apply(const platform::InputEvent& event);

  [[nodiscard]] bool GetKey(platform::KeyCode key) const;
  [[nodiscard]] bool GetKeyDown(platform::KeyCode key) const;
  [[nodiscard]] bool GetKeyUp(platform::KeyCode key) const;

  /// Pointer 0 is the mouse (or the first touch on a phone).
  [[nodiscard]] bool GetPointer(int pointerId = 0) const;
  [[nodiscard]] bool GetPointerDown(int pointerId = 0) const;
  [[nodiscard]] bool GetPointerUp(int pointerId = 0) const;
  [[nodiscard]] platform::Vec2 PointerPosition(int pointerId = 0) const;
  [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
  /// Mouse-wheel notches turned this frame (y > 0: pushed away from the user).
  [[nodiscard]] platform::Vec2 MouseScrollDelta() const { return scrollDelta_; }

 private:
  static constexpr std::size_t kKeyCount = 32;
  struct Pointer {
    int id = 0;
    platform::Vec2 position;
    bool held = false;
    bool down = false;
    bool up = false;
  };
  Pointer& PointerFor(int id);
  [[nodiscard]] const Pointer* FindPointer(int id) const;

  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> down_{};
  std::array<bool, kKeyCount> up_{};
  std::vector<Pointer> pointers_;
  std::vector<Touch> touches_;
  platform::Vec2 scrollDelta_;
};

}  // namespace engine
