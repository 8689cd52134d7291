// The board's pictures keep no pixels: each is drawn when a texture is made of it, at the size its
// sprite gives (a drawing of another size would stretch or cut the picture).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/board_art.hpp"
#include "board/end_point_shapes.hpp"

namespace {

using Korb::Pintara::BoardArt;
using Korb::Pintara::EndPointShapes;

TEST(BoardArtTest, EveryPictureIsDrawnOnDemandAtTheSizeItsSpriteGives) {
  const BoardArt& art = BoardArt::Get();
  std::vector<std::pair<std::string, BoardArt::SpritePtr>> sprites{{"cell", art.cell},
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
  for (int shape = 0; shape < EndPointShapes::Count(); ++shape) {
    const auto& info = EndPointShapes::Info(shape, 100.0f);
    sprites.emplace_back("shape " + std::to_string(shape), info.endUnConnected);
    sprites.emplace_back("shape " + std::to_string(shape) + " top", info.endTop);
  }
  for (const auto& [name, sprite] : sprites) {
    SCOPED_TRACE(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->KeepsPixels());
    const platform::PixelImage picture = sprite->DrawPicture();
    EXPECT_EQ(picture.width, sprite->Width());
    EXPECT_EQ(picture.height, sprite->Height());
    EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);
  }
  EXPECT_EQ(art.hand->Height(), static_cast<int>(std::lround(art.hand->Width() * BoardArt::kHandAspect)));
}

}  // namespace
