/*
 * Draws the 25 badges into a five by five sheet, times the drawing together with the row-by-row
 * copying, and saves the sheet as a PNG; it is skipped unless BADGE_SHEET is set in the
 * environment.
 */
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include "game/rank/rank_badges.hpp"
#include "platform/render/png_file.hpp"
TEST(TmpSheet, Write) {
  if (!std::getenv("BADGE_SHEET")) GTEST_SKIP();
  const int px = 192;
  platform::PixelImage sheet(px * 5, px * 5);
  auto t0 = std::chrono::steady_clock::now();
  for (int r = 0; r < 25; ++r) {
    auto img = Korb::Pintara::RankBadges::Draw(r, px);
    for (int y = 0; y < px; ++y) std::memcpy(sheet.Pixel((r % 5) * px, (r / 5) * px + y), img.Pixel(0, y), px * 4);
  }
  auto t1 = std::chrono::steady_clock::now();
  printf("25 badges: %.1f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count());
  std::string e; platform::SavePng(sheet, "/tmp/badges.png", e);
}
