#pragma once
// The owner of a list handler's per-frame routine (the handlers are plain objects, and a routine
// needs a component to belong to): one sits on the list container.

#include "engine/core/component.hpp"

namespace Korb {

class ListRoutineRunner : public engine::Component {};

}  // namespace Korb
