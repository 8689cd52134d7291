// The pictures and their cut: every picture is drawn whole and opaque with a title of its own, the
// nine pieces of a cut fill the picture exactly once with a knob on every inner edge, and a piece's
// cover is drawn where its shape is. Set LUMORA_JIGSAW_ART_DIR to keep the pictures and covers as
// PNGs for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "jigsaw/art/jigsaw_cut.hpp"
#include "jigsaw/art/picture_catalogue.hpp"
#include "jigsaw/art/piece_art.hpp"
#include "platform/render/png_file.hpp"

namespace {

using namespace Korb::Pintara::jigsaw_art;

// Samples the drawn pictures and the nine-piece cut on grids and counts the spots that break a
// rule, so a failure gives one total instead of a line per pixel. The picture test reads pixels
// from DrawPicture, the cut test asks JigsawCut for side kinds, bounds and signed distances, and
// the cover test holds DrawPiece against those same distances. The picture and cover tests share
// this helper: an unset or empty variable gives an empty path, which they take as keeping nothing.
std::filesystem::path KeepFolder() {
  const char* keep = std::getenv("LUMORA_JIGSAW_ART_DIR");
  return keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : std::filesystem::path();
}

TEST(PictureArtTest, TwelvePicturesOrMoreEachWithItsOwnTitleDrawnOpaqueAndDistinct) {
  ASSERT_GE(PictureCount(), 12u);
  std::set<std::string> titles;
  std::set<std::vector<std::uint8_t>> pictures;
  const std::filesystem::path keep = KeepFolder();
  for (std::size_t i = 0; i < PictureCount(); ++i) {
    SCOPED_TRACE(std::string(Picture(i).title));
    EXPECT_FALSE(Picture(i).title.empty());
    titles.insert(std::string(Picture(i).title));
    // A quarter of the size is enough for the checks; the full size is drawn only when the files
    // are kept.
    const float scale = keep.empty() ? 0.25f : 1.0f;
    const platform::PixelImage image = DrawPicture(i, scale);
    ASSERT_EQ(image.width, PicturePixels(scale).width);
    ASSERT_EQ(image.height, PicturePixels(scale).height);
    int holes = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* px = image.Pixel(x, y);
        if (px[3] != 255) ++holes;
        // Five bits of each channel are packed into one number, so near shades count as one
        // colour: 200, 100, 50 becomes 25, 12, 6 and then 25990.
        colours.insert(static_cast<std::uint32_t>(px[0] >> 3 << 10 | px[1] >> 3 << 5 | px[2] >> 3));
      }
    }
    EXPECT_EQ(holes, 0) << "pixels the scene leaves see-through";
    EXPECT_GT(colours.size(), 60u) << "a scene of a few flat colours";
    // The whole pixel buffer is the key, so two pictures drawn alike collapse into one entry and
    // the size check after the loop fails.
    pictures.insert(image.rgba);
    if (!keep.empty()) {
      std::string error;
      EXPECT_TRUE(platform::SavePng(image, (keep / ("picture_" + std::to_string(i) + ".png")).string(), error))
          << error;
    }
  }
  EXPECT_EQ(titles.size(), PictureCount());
  EXPECT_EQ(pictures.size(), PictureCount());
}

TEST(PictureArtTest, TheSameSceneDrawsTheSamePixelsAtTheSameScale) {
  EXPECT_EQ(DrawPicture(0, 0.2f).rgba, DrawPicture(0, 0.2f).rgba);
}

TEST(JigsawCutTest, NinePiecesCoverThePictureExactlyOnceAndEveryInnerEdgeHasOneKnob) {
  for (std::uint32_t seed : {1u, 202u, 909u}) {
    SCOPED_TRACE(seed);
    const JigsawCut cut(kPictureWidth, kPictureHeight, seed);
    // Nine pieces have 36 sides, 12 of them on the border. The other 24 are the 12 inner edges
    // seen from both pieces, so each edge should add one tab and one blank.
    int tabs = 0;
    int blanks = 0;
    for (int piece = 0; piece < JigsawCut::kPieces; ++piece) {
      for (Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left}) {
        tabs += cut.SideKind(piece, side) == EdgeKind::Tab;
        blanks += cut.SideKind(piece, side) == EdgeKind::Blank;
      }
      // Border sides are straight, so no piece reaches past the picture.
      const platform::RectF bounds = cut.Bounds(piece);
      EXPECT_GE(bounds.x, -0.01f);
      EXPECT_GE(bounds.y, -0.01f);
      EXPECT_LE(bounds.x + bounds.w, kPictureWidth + 0.01f);
      EXPECT_LE(bounds.y + bounds.h, kPictureHeight + 0.01f);
    }
    EXPECT_EQ(tabs, 12);  // 3 x 3 pieces have 12 inner edges
    EXPECT_EQ(blanks, 12);
    int uncovered = 0;
    int overlapped = 0;
    int knobbed = 0;  // points of a piece outside its own cell: its knobs
    // The grid runs to x 837.3 and y 1115.0 in steps of 3.7 units.
    for (int row = 0; row < 302; ++row) {
      const float y = 1.3f + 3.7f * static_cast<float>(row);
      for (int column = 0; column < 227; ++column) {
        const float x = 1.1f + 3.7f * static_cast<float>(column);
        int inside = 0;
        bool near = false;
        for (int piece = 0; piece < JigsawCut::kPieces; ++piece) {
          const float d = cut.Distance(piece, {x, y});
          // Neighbours share an outline, where rounding may put a point in both pieces or in
          // neither, so points this close are left out of the coverage counts.
          near = near || std::fabs(d) < 0.05f;
          if (d < 0.0f) {
            ++inside;
            const platform::RectF cell = cut.Cell(piece);
            if (x < cell.x || x > cell.x + cell.w || y < cell.y || y > cell.y + cell.h) ++knobbed;
          }
        }
        if (near) continue;  // on an outline
        uncovered += inside == 0;
        overlapped += inside > 1;
      }
    }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(overlapped, 0);
    // A sample stands for about 13.7 square units, so 200 for each of the 12 knobs asks for
    // roughly 2740 square units a knob on average.
    EXPECT_GT(knobbed, 12 * 200);
  }
}

TEST(PieceArtTest, ACoverIsDrawnOverItsPieceAndNowhereElse) {
  const JigsawCut cut(kPictureWidth, kPictureHeight, 7);
  const float scale = 0.5f;
  const std::filesystem::path keep = KeepFolder();
  for (int piece = 0; piece < JigsawCut::kPieces; ++piece) {
    SCOPED_TRACE(piece);
    const platform::PixelImage image = DrawPiece(cut, piece, scale);
    const platform::RectF bounds = cut.Bounds(piece);
    int wrong = 0;
    for (int y = 0; y < image.height; y += 3) {
      for (int x = 0; x < image.width; x += 3) {
        // Maps the pixel's centre back to picture units: at scale 0.5, column 10 lies 10.5 / 0.5 =
        // 21 units right of the bounds' left edge.
        const platform::Vec2 at{bounds.x + (static_cast<float>(x) + 0.5f) / scale,
                                bounds.y + (static_cast<float>(y) + 0.5f) / scale};
        // Scaled to pixels, so the band left unchecked for the soft edge is one pixel either side
        // of the outline at whatever scale is drawn.
        const float d = cut.Distance(piece, at) * scale;
        const int alpha = image.Pixel(x, y)[3];
        if ((d < -1.0f && alpha != 255) || (d > 1.0f && alpha != 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
    if (!keep.empty()) {
      std::string error;
      EXPECT_TRUE(platform::SavePng(DrawPiece(cut, piece, 1.0f),
                                    (keep / ("piece_" + std::to_string(piece) + ".png")).string(), error));
    }
  }
}

}  // namespace
