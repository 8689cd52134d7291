#pragma once
// Turns SDL events into the engine's InputEvents for one window:
// - the mouse wheel is a Scroll event at the mouse's position, in notches, in the direction the
//   system's scrolling setting (natural or not) gives them;
// - the left mouse button and the mouse's motion (held or not) are pointer 0; touches are
//   pointers 1, 2, ... (the smallest free id, given back on release), so a finger that lifts and
//   lands again is not mistaken for a second finger;
// - the mouse events SDL makes up from touches, and the touches it makes up from the mouse, are
//   dropped: each contact is reported once;
// - positions are in renderer output pixels, which differ from window coordinates on high-DPI
//   screens;
// - minimising or losing focus pauses, restoring or regaining focus resumes, each only on a change
//   of state (minimising sends both events; the game must see one Pause).

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/input_event.hpp"

namespace platform {

class SdlEventTranslator {
 public:
  SdlEventTranslator(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  /// Appends what `event` means to the game (often nothing).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  void TranslateMouseButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out);
  void TranslateMouseMotion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out);
  void TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out);
  void TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  void TranslateWindow(const SDL_WindowEvent& window, std::vector<InputEvent>& out);
  void SetPaused(bool paused, std::vector<InputEvent>& out);

  [[nodiscard]] SizeI Output() const;
  [[nodiscard]] Vec2 FromWindow(float x, float y) const;
  [[nodiscard]] Vec2 FromNormalised(float x, float y) const;
  int TouchPointer(SDL_FingerID finger, bool create);
  void ReleaseTouch(SDL_FingerID finger);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::vector<std::pair<SDL_FingerID, int>> touches_;
  bool mouseDown_ = false;
  bool paused_ = false;
};

}  // namespace platform
