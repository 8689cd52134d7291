#pragma once
// What a backend reports to the engine once per frame.

#include <cstdint>

namespace platform {

enum class KeyCode : std::uint8_t {
  Unknown,
  Back,  // Escape on the desktop, the back button on a phone
  Enter,
  Space,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Digit0,
};

struct InputEvent {
  enum class Type : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll,  // the mouse wheel at (x, y); scrollX / scrollY hold the notches turned
    KeyDown,
    KeyUp,
    Pause,   // app sent to the background (minimised, focus lost)
    Resume,  // app back in the foreground
    Quit,    // orderly shutdown requested (window closed, SIGINT, SIGTERM)
    Resize,  // window size changed; width / height hold the new drawable size
  };

  Type type = Type::PointerMove;
  int pointerId = 0;  // the mouse is pointer 0, touches are 1, 2, ...
  float x = 0.0f;     // window pixels, origin top-left, y down
  float y = 0.0f;
  KeyCode key = KeyCode::Unknown;
  int width = 0;
  int height = 0;
  float scrollX = 0.0f;  // notches to the right
  float scrollY = 0.0f;  // notches away from the user (the wheel pushed up)
};

}  // namespace platform
