#pragma once
// Runs one lifecycle hook so that an exception in game code is logged instead of tearing down the frame.

#include <exception>

#include "engine/core/component.hpp"
#include "engine/log/log.hpp"

namespace engine::detail {

template <typename Call>
void CallHook(const Component& component, const char* hook, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error("[{}] {} failed on '{}': {}", "Engine", hook, component.Name(), e.what());
  } catch (...) {
    Log::Error("[{}] {} failed on '{}' with an unknown error", "Engine", hook, component.Name());
  }
}

}  // namespace engine::detail
