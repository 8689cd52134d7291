/*
 * Answers mouse-style questions by joining pointer button 0 with the first touch of the running
 * engine's input. Without an engine the answers are those of an idle pointer: (0, 0), not down,
 * not up, and none.
 */
#include "core/util/utilities_input.hpp"

#include "engine/core/engine.hpp"

namespace Korb::Utilities {
namespace {

const engine::InputState* Input() {
  engine::Engine* running = engine::Engine::Current();
  return running != nullptr ? &running->Input() : nullptr;
}

const engine::Touch* FirstTouch() {
  const engine::InputState* input = Input();
  if (input == nullptr || input->Touches().empty()) return nullptr;
  return &input->Touches().front();
}

}  // namespace

platform::Vec2 MousePosition() {
  const engine::Touch* touch = FirstTouch();
  return touch != nullptr ? touch->position : platform::Vec2{};
}

bool MouseDown() {
  const engine::InputState* input = Input();
  if (input == nullptr) return false;
  const engine::Touch* touch = FirstTouch();
  // Only the front touch counts, so another one beginning further down the list does not make this
  // true.
  return input->GetPointerDown(0) || (touch != nullptr && touch->phase == engine::Touch::Phase::Began);
}

bool MouseUp() {
  const engine::InputState* input = Input();
  if (input == nullptr) return false;
  const engine::Touch* touch = FirstTouch();
  return input->GetPointerUp(0) || (touch != nullptr && touch->phase == engine::Touch::Phase::Ended);
}

bool MouseNone() {
  const engine::InputState* input = Input();
  // Not the opposite of MouseDown: while a press is held after its first frame, both are false.
  return input == nullptr || (!input->GetPointer(0) && input->Touches().empty());
}

}  // namespace Korb::Utilities
