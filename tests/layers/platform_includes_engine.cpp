// Must not compile: the platform layer sits under the engine.
#include "engine/core/engine.hpp"
