#pragma once
// Marks the root of the casual mode's world (what the game manager shows and hides as its casual
// mode): the camera, the backdrop, the board boundary, the level, the lines and the guides.

#include "engine/core/component.hpp"

namespace Korb::Casual {

class CasualMode final : public engine::Component {};

}  // namespace Korb::Casual
