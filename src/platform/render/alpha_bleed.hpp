#pragma once
// Smooth scaling blends a texel with its neighbours, colour and alpha alike. Our pictures are
// straight alpha with black in their fully transparent pixels, so an opaque red edge blended with
// a transparent black neighbour turns dark red: a grey halo round every shape. Giving each fully
// transparent pixel the average colour of its visible neighbours (alpha stays 0) removes the halo
// and changes nothing that is drawn unscaled.

#include "platform/pixel_image.hpp"

namespace platform {

/// Returns a copy of `image` whose fully transparent pixels next to visible ones carry their colour.
[[nodiscard]] PixelImage BleedIntoTransparent(const PixelImage& image);

}  // namespace platform
