#pragma once
// Receives the raw pointer events of the frame (the UI's event routing, the casual mode's polling
// needs none). Sinks with a higher priority see an event first; a sink that returns true keeps it.

#include "platform/input_event.hpp"

namespace engine {

class PointerSink {
 public:
  virtual ~PointerSink() = default;
  [[nodiscard]] virtual int PointerPriority() const = 0;
  virtual bool OnPointerEvent(const platform::InputEvent& event) = 0;
};

}  // namespace engine
