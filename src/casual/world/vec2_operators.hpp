#pragma once
// The world's vector arithmetic in the casual mode's namespace (the operators live with the 2D
// world, not with the vector type, so argument lookup does not find them here).

#include "engine/world2d/vec2_math.hpp"

namespace Korb::Casual {

using engine::world2d::operator+;
using engine::world2d::operator-;
using engine::world2d::operator*;

}  // namespace Korb::Casual
