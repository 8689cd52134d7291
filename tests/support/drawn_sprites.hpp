#pragma once
// The check for art our code draws: each sprite keeps no pixels (they would stay in memory beside
// its texture) and draws at the size the sprite gives (a drawing of another size would stretch or
// cut the picture).

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/sprite.hpp"

namespace testing_support {

using NamedSprites = std::vector<std::pair<std::string, std::shared_ptr<engine::ui::Sprite>>>;

inline void ExpectDrawnOnDemandAtTheirSize(const NamedSprites& sprites) {
  for (const auto& [name, sprite] : sprites) {
    SCOPED_TRACE(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->KeepsPixels()) << "its pixels would stay in memory beside its texture";
    const platform::PixelImage picture = sprite->DrawPicture();
    EXPECT_EQ(picture.width, sprite->Width());
    EXPECT_EQ(picture.height, sprite->Height());
    EXPECT_EQ(picture.rgba.size(), static_cast<std::size_t>(picture.width) * picture.height * 4);
  }
}

}  // namespace testing_support
