// The board's pictures keep no pixels: each is drawn when a texture is made of it, at the size its
// sprite gives.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/board_art.hpp"
#include "board/end_point_shapes.hpp"
#include "support/drawn_sprites.hpp"

namespace {

using Korb::Pintara::BoardArt;
using Korb::Pintara::EndPointShapes;

// Gathers the sprites of the shared board art and of each end point shape into one named list,
// then hands the whole list to a helper that checks they are drawn on demand at their sprites'
// size. The hand picture is checked once more by itself, because its height has to follow from its
// width.
TEST(BoardArtTest, EveryPictureIsDrawnOnDemandAtTheSizeItsSpriteGives) {
  const BoardArt& art = BoardArt::Get();
  testing_support::NamedSprites sprites{{"cell", art.cell},
                                        {"block", art.block},
                                        {"placed", art.placed},
                                        {"gridLineHorizontal", art.gridLineHorizontal},
                                        {"gridLineVertical", art.gridLineVertical},
                                        {"borderHorizontal", art.borderHorizontal},
                                        {"borderVertical", art.borderVertical},
                                        {"borderTopLeft", art.borderTopLeft},
                                        {"borderBottomRight", art.borderBottomRight},
                                        {"straightVertical", art.straightVertical},
                                        {"stubLeft", art.stubLeft},
                                        {"cornerTopRight", art.cornerTopRight},
                                        {"cursor", art.cursor},
                                        {"hand", art.hand}};
  // The loop runs to Count(), so a shape added later is covered without a change here. Each shape
  // adds two entries, "shape 0" and "shape 0 top" for the first.
  for (int shape = 0; shape < EndPointShapes::Count(); ++shape) {
    const auto& info = EndPointShapes::Info(shape, 100.0f);
    sprites.emplace_back("shape " + std::to_string(shape), info.endUnConnected);
    sprites.emplace_back("shape " + std::to_string(shape) + " top", info.endTop);
  }
  testing_support::ExpectDrawnOnDemandAtTheirSize(sprites);
  // The height is the width times the aspect rounded to the nearest pixel, not cut off: a product
  // of 150.6 expects 151.
  EXPECT_EQ(art.hand->Height(), static_cast<int>(std::lround(art.hand->Width() * BoardArt::kHandAspect)));
}

}  // namespace
