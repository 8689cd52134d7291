/*
 * Each SDL event enters through Translate, which hands it to the handler for its kind; the handler
 * appends at most one InputEvent to the caller's list and drops what the game has no use for.
 * Mouse and finger positions are scaled to output pixels on the way, with sizes asked of SDL for
 * each event, so a resize leaves nothing stale here. Three pieces of state last between calls:
 * whether the left button is down, which pointer number each finger holds, and whether the game
 * was last told to pause. Events must therefore arrive in SDL's order, through one translator.
 */
#include "platform/sdl/sdl_event_translator.hpp"

#include <algorithm>

namespace platform {
namespace {

using Type = InputEvent::Type;

InputEvent PointerEvent(Type type, int pointerId, Vec2 position) {
  InputEvent event;
  event.type = type;
  event.pointerId = pointerId;
  event.x = position.x;
  event.y = position.y;
  return event;
}

// Escape and the system's back key share one code, as do the two Enter keys. Keypad digits are not
// mapped; like other unlisted keys they give Unknown, which TranslateKey drops.
KeyCode ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Enter;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_1:
      return KeyCode::Digit1;
    case SDLK_2:
      return KeyCode::Digit2;
    case SDLK_3:
      return KeyCode::Digit3;
    case SDLK_4:
      return KeyCode::Digit4;
    case SDLK_5:
      return KeyCode::Digit5;
    case SDLK_6:
      return KeyCode::Digit6;
    case SDLK_7:
      return KeyCode::Digit7;
    case SDLK_8:
      return KeyCode::Digit8;
    case SDLK_9:
      return KeyCode::Digit9;
    case SDLK_0:
      return KeyCode::Digit0;
    default:
      return KeyCode::Unknown;
  }
}

}  // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateMouseButton(event.button, out);
      break;
    case SDL_MOUSEMOTION:
      TranslateMouseMotion(event.motion, out);
      break;
    case SDL_MOUSEWHEEL:
      TranslateWheel(event.wheel, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, event.type, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key, out);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(event.window, out);
      break;
    // These app events go through the same paused flag as the window events, so whichever comes
    // first sends the Pause or Resume and the other adds nothing.
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true, out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false, out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(InputEvent{.type = Type::Quit});
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateMouseButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out) {
  // SDL_TOUCH_MOUSEID marks a mouse event SDL made from a touch; the finger event itself reports
  // that contact as its own pointer.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    mouseDown_ = true;
    out.push_back(PointerEvent(Type::PointerDown, 0, position));
  } else if (mouseDown_) {
    // A release without a press began outside the window; the game never saw that press.
    mouseDown_ = false;
    out.push_back(PointerEvent(Type::PointerUp, 0, position));
  }
}

void SdlEventTranslator::TranslateMouseMotion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out) {
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  out.push_back(
      PointerEvent(Type::PointerMove, 0, FromWindow(static_cast<float>(motion.x), static_cast<float>(motion.y))));
}

void SdlEventTranslator::TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  int x = 0;
  int y = 0;
  // The mouse's last known position in window coordinates is asked for here, then scaled like that
  // of any other mouse event.
  SDL_GetMouseState(&x, &y);
  // The values as the system's scrolling setting (natural or not) means them.
  InputEvent event = PointerEvent(Type::Scroll, 0, FromWindow(static_cast<float>(x), static_cast<float>(y)));
  event.scrollX = wheel.preciseX;
  event.scrollY = wheel.preciseY;
  // A wheel event with no movement on either axis is dropped, so a Scroll event has at least one
  // nonzero amount.
  if (event.scrollX != 0.0f || event.scrollY != 0.0f) out.push_back(event);
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, Uint32 type,
                                         std::vector<InputEvent>& out) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 position = FromNormalised(finger.x, finger.y);
  if (type == SDL_FINGERDOWN) {
    // Only a landing finger may claim a number; the lookup below passes false, so a stray motion
    // or lift cannot add an entry to touches_.
    out.push_back(PointerEvent(Type::PointerDown, TouchPointer(finger.fingerId, true), position));
    return;
  }
  // Motion or a lift of a finger that landed before we were watching means nothing to the game.
  const int pointer = TouchPointer(finger.fingerId, false);
  // Zero can mean "not found" because touch numbers start at 1; sent on as a pointer, it would be
  // taken for the mouse.
  if (pointer == 0) return;
  if (type == SDL_FINGERMOTION) {
    out.push_back(PointerEvent(Type::PointerMove, pointer, position));
  } else {
    out.push_back(PointerEvent(Type::PointerUp, pointer, position));
    // Freed only after the PointerUp has been given its number, so the next finger to land can
    // reuse it.
    ReleaseTouch(finger.fingerId);
  }
}

void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out) {
  if (key.repeat != 0) return;  // a held Escape must not go back through every screen
  const KeyCode code = ToKeyCode(key.keysym.sym);
  if (code == KeyCode::Unknown) return;
  InputEvent event;
  event.type = key.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
  event.key = code;
  out.push_back(event);
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& window, std::vector<InputEvent>& out) {
  // Events for another window are ignored; an event with window id 0 is let through.
  if (window.windowID != 0 && window.windowID != SDL_GetWindowID(window_)) return;
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPaused(true, out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(false, out);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      out.push_back(InputEvent{.type = Type::Quit});
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // The size is asked of the renderer, not read from the event, whose numbers are window
      // coordinates.
      const SizeI size = Output();
      out.push_back(InputEvent{.type = Type::Resize, .width = size.width, .height = size.height});
      break;
    }
    default:
      break;
  }
}

// Sends an event only when the state flips. The flag starts false, so the shown and focus events
// of a newly opened window produce no Resume.
void SdlEventTranslator::SetPaused(bool paused, std::vector<InputEvent>& out) {
  if (paused == paused_) return;
  paused_ = paused;
  out.push_back(InputEvent{.type = paused ? Type::Pause : Type::Resume});
}

SizeI SdlEventTranslator::Output() const {
  SizeI size;
  // If the renderer cannot tell its size, the window's size stands in, and FromWindow then scales
  // by 1.
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
    SDL_GetWindowSize(window_, &size.width, &size.height);
  }
  return size;
}

// Scales by output size over window size on each axis: with a 540x960 window and a 1080x1920
// output, (100, 200) becomes (200, 400).
Vec2 SdlEventTranslator::FromWindow(float x, float y) const {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const SizeI output = Output();
  // A window without area would mean dividing by zero, so the position is passed on unscaled.
  if (windowWidth <= 0 || windowHeight <= 0) return Vec2{x, y};
  return Vec2{x * static_cast<float>(output.width) / static_cast<float>(windowWidth),
              y * static_cast<float>(output.height) / static_cast<float>(windowHeight)};
}

// SDL gives finger positions as fractions of the window, so 0.5 across a 1080 pixel output is 540.
Vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
  const SizeI output = Output();
  return Vec2{x * static_cast<float>(output.width), y * static_cast<float>(output.height)};
}

// Returns the finger's number, or 0 when it has none and create is false. A finger already listed
// keeps its number even when create is true, so a repeated landing adds no second entry.
int SdlEventTranslator::TouchPointer(SDL_FingerID finger, bool create) {
  for (const auto& [id, pointer] : touches_) {
    if (id == finger) return pointer;
  }
  if (!create) return 0;
  int pointer = 1;
  const auto taken = [&](int id) {
    return std::any_of(touches_.begin(), touches_.end(), [&](const auto& touch) { return touch.second == id; });
  };
  while (taken(pointer)) ++pointer;
  touches_.emplace_back(finger, pointer);
  return pointer;
}

// Does nothing for a finger that is not listed.
void SdlEventTranslator::ReleaseTouch(SDL_FingerID finger) {
  touches_.erase(
      std::remove_if(touches_.begin(), touches_.end(), [&](const auto& touch) { return touch.first == finger; }),
      touches_.end());
}

}  // namespace platform
