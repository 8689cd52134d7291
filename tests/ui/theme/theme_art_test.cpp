// The drawn art of the visual language: every icon is a real, whole picture (something drawn,
// nothing cut off at the picture's edge) and no two icons look alike; every sliced picture's
// border covers all of its corners, so stretching the middle never smears a curve; the panel's body
// lines up with the rectangle its builder gives it, and the builders keep finger-sized targets.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_builder.hpp"
#include "support/drawn_sprites.hpp"
#include "ui/theme/theme_art.hpp"
#include "ui/theme/theme_builders.hpp"

namespace {

using Korb::Theme::Icon;
using Korb::Theme::ThemeArt;

// Draws the theme's pictures into pixels and measures them, so that a change to the drawing code
// fails on a number instead of needing a look at the screen. Icons are reduced to on/off masks,
// which are checked for coverage and compared in pairs. Sliced pictures are checked column by
// column and row by row between their borders, and the panel at chosen points around its edge. The
// last test builds the widgets that use these pictures and checks that their sizes suit the
// borders.
std::uint8_t Alpha(const platform::PixelImage& image, int x, int y) { return image.Pixel(x, y)[3]; }

// One entry per pixel, row by row. Half opaque or more counts as drawn, so soft edges and faint
// shadows below 128 drop out. Two masks can be compared entry by entry only when their pictures
// have the same size.
std::vector<bool> Mask(const platform::PixelImage& image) {
  std::vector<bool> mask;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) mask.push_back(Alpha(image, x, y) >= 128);
  }
  return mask;
}

TEST(ThemeArtTest, EveryIconIsDrawnWhollyInsideItsPictureAndNoTwoLookAlike) {
  const ThemeArt& art = ThemeArt::Get();
  std::vector<std::vector<bool>> masks;
  for (std::size_t i = 0; i < Korb::Theme::kIconCount; ++i) {
    const auto& sprite = art.IconSprite(static_cast<Icon>(i));
    ASSERT_NE(sprite, nullptr) << "icon " << i;
    const platform::PixelImage picture = sprite->DrawPicture();
    // The pair comparison below walks two masks with one index, which relies on the icons sharing
    // one size.
    ASSERT_EQ(picture.width, ThemeArt::kIconPixels);
    std::vector<bool> mask = Mask(picture);
    std::size_t covered = 0;
    for (bool on : mask) covered += on ? 1 : 0;
    // The drawn part of the whole picture: 0.06 to 0.75 leaves room for thin outlines and heavy
    // shapes, but not for a blank or a filled square.
    const double share = static_cast<double>(covered) / static_cast<double>(mask.size());
    EXPECT_GT(share, 0.06) << "icon " << i << " is (nearly) empty";
    EXPECT_LT(share, 0.75) << "icon " << i << " is a blob";
    // A shape that touches the picture's edge has been cut off there.
    for (int k = 0; k < picture.width; ++k) {
      for (const auto& [x, y] :
           {std::pair{k, 0}, std::pair{k, picture.height - 1}, std::pair{0, k}, std::pair{picture.width - 1, k}}) {
        // Stricter than the mask: even a faint soft-edge pixel here counts as cut off. The
        // assertion ends the test at the first such pixel instead of reporting a whole edge.
        ASSERT_EQ(Alpha(picture, x, y), 0) << "icon " << i << " reaches its edge at " << x << "," << y;
      }
    }
    masks.push_back(std::move(mask));
  }
  for (std::size_t a = 0; a < masks.size(); ++a) {
    // Starting at a + 1 compares each pair once and no icon with itself.
    for (std::size_t b = a + 1; b < masks.size(); ++b) {
      std::size_t differing = 0;
      std::size_t either = 0;
      for (std::size_t p = 0; p < masks[a].size(); ++p) {
        differing += masks[a][p] != masks[b][p] ? 1 : 0;
        either += (masks[a][p] || masks[b][p]) ? 1 : 0;
      }
      // Measured against the pixels either icon covers, not the whole picture, so the blank area
      // they share does not count. Two icons of 1000 pixels with 900 in common differ in 200 of
      // 1100, about 0.18, and fail; with 800 in common they differ in 400 of 1200, about 0.33, and
      // pass.
      EXPECT_GT(static_cast<double>(differing), 0.2 * static_cast<double>(either))
          << "icons " << a << " and " << b << " look alike";
    }
  }
}

TEST(ThemeArtTest, EverySlicedPictureHasAUniformMiddleBetweenBordersThatFit) {
  const ThemeArt& art = ThemeArt::Get();
  const std::vector<std::pair<const char*, ThemeArt::SpritePtr>> sliced{
      {"panel", art.panel}, {"button", art.button}, {"card", art.card}, {"cardOutline", art.cardOutline},
      {"cell", art.cell},   {"pill", art.pill}};
  for (const auto& [name, sprite] : sliced) {
    SCOPED_TRACE(name);
    ASSERT_NE(sprite, nullptr);
    const auto& border = sprite->GetBorder();
    const platform::PixelImage picture = sprite->DrawPicture();
    // Strictly less, so at least one column is left between the borders to serve as the reference;
    // the next line does the same for rows.
    ASSERT_LT(border.left + border.right, static_cast<float>(picture.width));
    ASSERT_LT(border.top + border.bottom, static_cast<float>(picture.height));
    // Stretching repeats the middle column and row: every column between the borders must be
    // the same, as must every row, or a curve or the shadow leaks into the stretched part.
    const int x0 = static_cast<int>(border.left);
    // The first column of the right border, so the middle is x0 up to but not including x1. With a
    // width of 100 and borders of 40, columns 41 to 59 are compared with column 40.
    const int x1 = picture.width - static_cast<int>(border.right);
    const int y0 = static_cast<int>(border.top);
    const int y1 = picture.height - static_cast<int>(border.bottom);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = x0 + 1; x < x1; ++x) {
        ASSERT_EQ(Alpha(picture, x, y), Alpha(picture, x0, y)) << "column " << x << " row " << y;
        // Alpha alone would miss a change from white body to black shadow at equal opacity; the
        // red channel shows it.
        ASSERT_EQ(picture.Pixel(x, y)[0], picture.Pixel(x0, y)[0]) << "column " << x << " row " << y;
      }
    }
    if (border.top + border.bottom <= 0) continue;  // the pill stretches its whole height
    // The same check turned round: within each column, the rows between the borders must match the
    // first of them.
    for (int x = 0; x < picture.width; ++x) {
      for (int y = y0 + 1; y < y1; ++y) {
        ASSERT_EQ(Alpha(picture, x, y), Alpha(picture, x, y0)) << "column " << x << " row " << y;
        ASSERT_EQ(picture.Pixel(x, y)[0], picture.Pixel(x, y0)[0]) << "column " << x << " row " << y;
      }
    }
  }
}

TEST(ThemeArtTest, ThePanelsBodyFillsItsRectangleAndItsShadowLiesOutside) {
  const ThemeArt& art = ThemeArt::Get();
  const platform::PixelImage picture = art.panel->DrawPicture();
  // The margin the picture keeps around the body for its shadow, so column pad is the body's
  // first.
  const int pad = static_cast<int>(ThemeArt::PanelPad());
  const int mid = picture.height / 2;
  // Halfway up the left edge: the body starts at the pad, fully opaque and white (tintable).
  EXPECT_EQ(Alpha(picture, pad, mid), 255);
  EXPECT_EQ(picture.Pixel(pad, mid)[0], 255);
  // The limit is below full opacity but above zero, since two pixels out the shadow may still be
  // fairly dark.
  EXPECT_LT(Alpha(picture, pad - 2, mid), 200) << "outside the body is only shadow";
  EXPECT_GT(Alpha(picture, pad - 4, mid), 0) << "the shadow is there";
  EXPECT_EQ(picture.Pixel(pad - 4, mid)[0], 0) << "shadows are black, whatever the tint";
  // The light comes from above: more shadow below the body than above it.
  const int x = picture.width / 2;
  // With the same pad at the bottom, the lower sample lies seven pixels outside the body and the
  // upper one six. The shadow below must be the stronger even from one pixel further away.
  EXPECT_GT(Alpha(picture, x, picture.height - pad + 6), Alpha(picture, x, pad - 6));
}

TEST(ThemeArtTest, EveryPictureIsDrawnOnDemandAtTheSizeItsSpriteGives) {
  const ThemeArt& art = ThemeArt::Get();
  // A picture added to the theme is covered only once it is listed here; the icons join through
  // their count in the loop below.
  testing_support::NamedSprites sprites{{"panel", art.panel},
                                        {"button", art.button},
                                        {"disc", art.disc},
                                        {"card", art.card},
                                        {"cardOutline", art.cardOutline},
                                        {"cell", art.cell},
                                        {"pill", art.pill},
                                        {"glow", art.glow}};
  for (std::size_t i = 0; i < Korb::Theme::kIconCount; ++i) {
    sprites.emplace_back("icon " + std::to_string(i), art.IconSprite(static_cast<Icon>(i)));
  }
  testing_support::ExpectDrawnOnDemandAtTheirSize(sprites);
}

TEST(ThemeBuildersTest, ButtonsAreFingerSizedAndTheirLabelsAndIconsSitOnTheirFace) {
  namespace Theme = Korb::Theme;
  for (const auto& object :
       {Theme::MakePrimaryButton("Primary", "Play"), Theme::MakeSecondaryButton("Secondary", "Back"),
        Theme::MakeIconButton("Gear", Icon::Settings)}) {
    SCOPED_TRACE(object->Name());
    // The builders alone set this size: no canvas or layout has run, so the buttons must be large
    // enough as built.
    const engine::ui::Vec2 size = engine::ui::RectOf(*object).SizeDelta();
    EXPECT_GE(size.x, Theme::Size::kMinTouchTarget);
    EXPECT_GE(size.y, Theme::Size::kMinTouchTarget);
    auto* image = object->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    const auto& border = image->GetSprite()->GetBorder();
    // Sliced corners keep their size, so a button shorter than its top and bottom borders together
    // has no room for them.
    EXPECT_LE(border.top + border.bottom, size.y) << "the rounded ends would overlap";
    EXPECT_LE(border.left + border.right, size.x);
    for (const auto& child : object->Children()) {
      // Every child must have a graphic, and none may catch taps: a label or icon lies over the
      // button's face and would receive them in its place.
      const auto* graphic = child->GetComponent<engine::ui::Graphic>();
      ASSERT_NE(graphic, nullptr);
      EXPECT_FALSE(graphic->RaycastTarget()) << child->Name() << " would take the button's taps";
    }
  }
  auto primary = Theme::MakePrimaryButton("Primary", "Next");
  ASSERT_NE(Theme::ButtonLabel(*primary), nullptr);
  EXPECT_EQ(Theme::ButtonLabel(*primary)->Text(), "Next");
  EXPECT_TRUE(Theme::ButtonLabel(*primary)->Bold());

  auto panel = Theme::MakePanel("Panel");
  // The backdrop is the only child of a new panel, so content added later comes after it.
  ASSERT_EQ(panel->ChildCount(), 1U);
  engine::SceneObject* backdrop = panel->Child(0);
  EXPECT_EQ(backdrop->Name(), "Backdrop");
  ASSERT_NE(backdrop->GetComponent<engine::ui::LayoutElement>(), nullptr);
  EXPECT_TRUE(backdrop->GetComponent<engine::ui::LayoutElement>()->IgnoreLayout()) << "a layout would place it";
  // One pad for each side: the backdrop is wider than the panel by its shadow margins.
  EXPECT_FLOAT_EQ(engine::ui::RectOf(*backdrop).SizeDelta().x, 2 * ThemeArt::PanelPad())
      << "the picture's body must land on the panel's rectangle";
}

}  // namespace
