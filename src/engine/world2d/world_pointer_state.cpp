/*
 * Turns pointer events into state that can be asked about per pointer and per frame. Apply records
 * the position, whether the pointer is held, and the frame numbers of its latest press and
 * release. The queries compare those numbers with the frame they are given, so nothing has to be
 * cleared between frames.
 */
#include "engine/world2d/world_pointer_state.hpp"

namespace engine::world2d {

WorldPointerState::Pointer& WorldPointerState::For(int pointerId) {
  for (Pointer& pointer : pointers_) {
    if (pointer.id == pointerId) return pointer;
  }
  Pointer& added = pointers_.emplace_back();
  added.id = pointerId;
  return added;
}

// Unlike For, this adds no entry, so asking about an unknown pointer leaves the state as it was.
const WorldPointerState::Pointer* WorldPointerState::Find(int pointerId) const {
  for (const Pointer& pointer : pointers_) {
    if (pointer.id == pointerId) return &pointer;
  }
  return nullptr;
}

void WorldPointerState::Apply(const platform::InputEvent& event, std::uint64_t frame) {
  using Type = platform::InputEvent::Type;
  switch (event.type) {
    case Type::PointerDown: {
      Pointer& pointer = For(event.pointerId);
      pointer.position = {event.x, event.y};
      pointer.held = true;
      // A press and release both applied in frame 7 leave PressedIn and ReleasedIn true for 7,
      // though Held is already false.
      pointer.pressedIn = frame;
      break;
    }
    case Type::PointerMove:
      For(event.pointerId).position = {event.x, event.y};
      break;
    case Type::PointerUp: {
      Pointer& pointer = For(event.pointerId);
      pointer.position = {event.x, event.y};
      // A release of a press the world never saw (an interface element took it) is not the world's.
      if (pointer.held) {
        pointer.held = false;
        pointer.releasedIn = frame;
      }
      break;
    }
    default:
      break;
  }
}

void WorldPointerState::CancelAll() {
  // Entries and positions stay. With held cleared, a later release of a cancelled press is not
  // reported.
  for (Pointer& pointer : pointers_) {
    pointer.held = false;
    pointer.pressedIn = kNever;
    pointer.releasedIn = kNever;
  }
}

bool WorldPointerState::Held(int pointerId) const {
  const Pointer* pointer = Find(pointerId);
  return pointer != nullptr && pointer->held;
}

bool WorldPointerState::PressedIn(int pointerId, std::uint64_t frame) const {
  const Pointer* pointer = Find(pointerId);
  return pointer != nullptr && pointer->pressedIn == frame;
}

bool WorldPointerState::ReleasedIn(int pointerId, std::uint64_t frame) const {
  const Pointer* pointer = Find(pointerId);
  return pointer != nullptr && pointer->releasedIn == frame;
}

platform::Vec2 WorldPointerState::Position(int pointerId) const {
  const Pointer* pointer = Find(pointerId);
  return pointer != nullptr ? pointer->position : platform::Vec2{};
}

}  // namespace engine::world2d
