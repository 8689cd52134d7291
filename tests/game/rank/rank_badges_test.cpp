// The rank badges: every one of the 25 is its own picture, and each is a badge, not an empty or
// clipped square.

#include <gtest/gtest.h>

#include "game/rank/rank_badges.hpp"

namespace {

using Korb::Pintara::RankBadges;

TEST(RankBadgesTest, EveryBadgeDiffersFromEveryOtherAndStaysInsideItsPicture) {
  constexpr int kPixels = 96;
  std::vector<platform::PixelImage> badges;
  for (int rank = 0; rank < RankBadges::kCount; ++rank) badges.push_back(RankBadges::Draw(rank, kPixels));
  for (int a = 0; a < RankBadges::kCount; ++a) {
    const platform::PixelImage& badge = badges[static_cast<std::size_t>(a)];
    ASSERT_EQ(badge.width, kPixels);
    // Opaque in the middle, clear at every corner and along the border.
    EXPECT_EQ(badge.Pixel(kPixels / 2, kPixels / 2)[3], 255) << "rank " << a;
    for (int i = 0; i < kPixels; ++i) {
      for (const auto& [x, y] :
           {std::pair{i, 0}, std::pair{0, i}, std::pair{i, kPixels - 1}, std::pair{kPixels - 1, i}}) {
        ASSERT_LT(badge.Pixel(x, y)[3], 40) << "rank " << a << " touches its border at " << x << "," << y;
      }
    }
    for (int b = a + 1; b < RankBadges::kCount; ++b) {
      EXPECT_NE(badge.rgba, badges[static_cast<std::size_t>(b)].rgba) << "ranks " << a << " and " << b;
    }
  }
}

TEST(RankBadgesTest, RanksOutsideTheTableDrawTheNearestBadge) {
  EXPECT_EQ(RankBadges::Draw(-3, 32).rgba, RankBadges::Draw(0, 32).rgba);
  EXPECT_EQ(RankBadges::Draw(99, 32).rgba, RankBadges::Draw(24, 32).rgba);
}

}  // namespace
