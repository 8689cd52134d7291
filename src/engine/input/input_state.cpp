/*
 * Turns a stream of input events into per-frame state that game code can poll. BeginFrame clears
 * the one-frame flags and must run before the frame's events go through Apply, or their presses
 * and releases would be lost. Held flags and pointer positions carry over between frames until an
 * event changes them.
 */
#include "engine/input/input_state.hpp"

#include <algorithm>

namespace engine {
namespace {
std::size_t KeyIndex(platform::KeyCode key) { return static_cast<std::size_t>(key); }
}  // namespace

void InputState::BeginFrame() {
  scrollDelta_ = {};
  down_.fill(false);
  up_.fill(false);
  for (Pointer& pointer : pointers_) {
    pointer.down = false;
    pointer.up = false;
  }
  // Ended touches stay listed for the frame of their release and go here. This must come before
  // the phase reset, which would turn them into Stationary touches that no release removes.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches_) touch.phase = Touch::Phase::Stationary;
}

// Creates the entry on first use. Adding one may move the vector's storage, so a returned
// reference holds only until the next new id.
InputState::Pointer& InputState::PointerFor(int id) {
  for (Pointer& pointer : pointers_) {
    if (pointer.id == id) return pointer;
  }
  pointers_.push_back(Pointer{id, {}, false, false, false});
  return pointers_.back();
}

const InputState::Pointer* InputState::FindPointer(int id) const {
  for (const Pointer& pointer : pointers_) {
    if (pointer.id == id) return &pointer;
  }
  return nullptr;
}

void InputState::Apply(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  switch (event.type) {
    case Type::KeyDown: {
      const std::size_t k = KeyIndex(event.key);
      if (k < kKeyCount) {
        // Repeated KeyDown events for a held key leave down_ alone, so it marks only the real
        // press. A press and release within one frame leaves held_ false but down_ and up_ both
        // true, so a quick tap is still seen.
        if (!held_[k]) down_[k] = true;
        held_[k] = true;
      }
      break;
    }
    case Type::KeyUp: {
      const std::size_t k = KeyIndex(event.key);
      if (k < kKeyCount) {
        held_[k] = false;
        up_[k] = true;
      }
      break;
    }
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp: {
      Pointer& pointer = PointerFor(event.pointerId);
      pointer.position = {event.x, event.y};
      auto touch = std::find_if(touches_.begin(), touches_.end(),
                                [&](const Touch& t) { return t.pointerId == event.pointerId; });
      if (event.type == Type::PointerDown) {
        pointer.held = true;
        pointer.down = true;
        // An entry can already exist when the pointer was released earlier in the same frame; it
        // is reused, so each pointer id has at most one touch.
        if (touch == touches_.end()) {
          touches_.push_back(Touch{event.pointerId, pointer.position, Touch::Phase::Began});
        } else {
          touch->phase = Touch::Phase::Began;
          touch->position = pointer.position;
        }
      } else if (event.type == Type::PointerUp) {
        pointer.held = false;
        pointer.up = true;
        if (touch != touches_.end()) {
          touch->phase = Touch::Phase::Ended;
          touch->position = pointer.position;
        }
      } else if (touch != touches_.end()) {
        // Began outlasts moves in the same frame, so a poller still sees the touch start; only the
        // position advances. A pointer moving without a press has no touch and updates just its
        // Pointer entry.
        if (touch->phase != Touch::Phase::Began) touch->phase = Touch::Phase::Moved;
        touch->position = pointer.position;
      }
      break;
    }
    case Type::Scroll:
      scrollDelta_.x += event.scrollX;
      scrollDelta_.y += event.scrollY;
      break;
    default:
      break;
  }
}

bool InputState::GetKey(platform::KeyCode key) const { return KeyIndex(key) < kKeyCount && held_[KeyIndex(key)]; }
bool InputState::GetKeyDown(platform::KeyCode key) const { return KeyIndex(key) < kKeyCount && down_[KeyIndex(key)]; }
bool InputState::GetKeyUp(platform::KeyCode key) const { return KeyIndex(key) < kKeyCount && up_[KeyIndex(key)]; }

bool InputState::GetPointer(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p != nullptr && p->held;
}
bool InputState::GetPointerDown(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p != nullptr && p->down;
}
bool InputState::GetPointerUp(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p != nullptr && p->up;
}
// An id that has sent no event yet gives a default Vec2; after a release the last position
// remains.
platform::Vec2 InputState::PointerPosition(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p != nullptr ? p->position : platform::Vec2{};
}

}  // namespace engine
