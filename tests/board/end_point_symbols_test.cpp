// The colour-blind aid's symbols: one for every colour a level can use, each telling itself apart
// from every other at every size a board draws it, down to the smallest dot of the largest board on
// a small phone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/end_point_shapes.hpp"
#include "board/end_point_symbols.hpp"
#include "board/line_colors.hpp"
#include "support/drawn_sprites.hpp"

namespace {

using Korb::Pintara::EndPointSymbols;

constexpr int kMinShare = 25;  // percent of the pixels either symbol covers

std::vector<bool> Mask(int symbol, int pixels) {
  std::vector<bool> mask;
  for (const float coverage : EndPointSymbols::Coverage(symbol, pixels)) mask.push_back(coverage >= 0.5f);
  return mask;
}

TEST(EndPointSymbolsTest, EveryColourOfThePaletteHasASymbolOfItsOwn) {
  EXPECT_GE(static_cast<std::size_t>(EndPointSymbols::Count()), Korb::Pintara::DefaultLineColors().size());
  const std::vector<std::string> names = EndPointSymbols::Names();
  EXPECT_EQ(names.size(), static_cast<std::size_t>(EndPointSymbols::Count()));
}

// Two symbols are told apart when, drawn at the same size, they differ in a good share of the
// pixels either covers; each also covers enough of its square to be seen at all.
TEST(EndPointSymbolsTest, EverySymbolStaysDistinctAtEverySizeABoardDrawsIt) {
  const int count = EndPointSymbols::Count();
  for (int pixels = EndPointSymbols::kMinPixels; pixels <= EndPointSymbols::kSizeClasses[3]; ++pixels) {
    std::vector<std::vector<bool>> masks;
    for (int symbol = 0; symbol < count; ++symbol) {
      masks.push_back(Mask(symbol, pixels));
      const auto covered = std::count(masks.back().begin(), masks.back().end(), true);
      EXPECT_GT(covered, pixels * pixels / 6) << "symbol " << symbol << " is too faint at " << pixels << " pixels";
    }
    for (int a = 0; a < count; ++a) {
      for (int b = a + 1; b < count; ++b) {
        int differing = 0;
        int either = 0;
        for (std::size_t i = 0; i < masks[a].size(); ++i) {
          differing += masks[a][i] != masks[b][i] ? 1 : 0;
          either += masks[a][i] || masks[b][i] ? 1 : 0;
        }
        EXPECT_GE(differing * 100, either * kMinShare)
            << EndPointSymbols::Names()[a] << " and " << EndPointSymbols::Names()[b] << " at " << pixels << " pixels";
      }
    }
  }
}

TEST(EndPointSymbolsTest, TheSymbolsAreDrawnOnDemandAtTheSizeTheirSpriteGives) {
  testing_support::NamedSprites sprites;
  for (int symbol = 0; symbol < EndPointSymbols::Count(); ++symbol) {
    for (const int pixels : EndPointSymbols::kSizeClasses) {
      sprites.emplace_back(EndPointSymbols::Names()[symbol] + " " + std::to_string(pixels),
                           EndPointSymbols::Sprite(symbol, static_cast<float>(pixels)));
    }
  }
  testing_support::ExpectDrawnOnDemandAtTheirSize(sprites);
  EXPECT_EQ(EndPointSymbols::Sprite(17, 40.0f), EndPointSymbols::Sprite(1, 33.0f)) << "line 17 carries symbol 1";
}

TEST(EndPointSymbolsTest, TheInkStandsOutFromTheDot) {
  EXPECT_EQ(EndPointSymbols::InkOn({1.0f, 1.0f, 0.45f, 1.0f}, false).r, EndPointSymbols::InkOn({1, 1, 1, 1}, false).r);
  EXPECT_LT(EndPointSymbols::InkOn({1.0f, 1.0f, 0.45f, 1.0f}, false).r, 0.2f) << "dark on yellow";
  EXPECT_GT(EndPointSymbols::InkOn({0.12f, 0.27f, 1.0f, 1.0f}, false).r, 0.9f) << "white on blue";
  const platform::Rgba ring{0.4f, 0.9f, 0.2f, 1.0f};
  EXPECT_EQ(EndPointSymbols::InkOn(ring, true), ring) << "in a ring's hole, on the ground, the dot's own colour";
}

}  // namespace
