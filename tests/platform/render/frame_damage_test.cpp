// Drawing only what changed: the rectangles FrameDamage finds between two frames hold every pixel
// that can differ and not much more, and a renderer that keeps its output and draws only those
// rectangles ends every frame with the pixels of drawing it whole.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/drawing_helpers.hpp"
#include "platform/render/frame_damage.hpp"

namespace platform_test {
namespace {

using platform::ClippedQuad;
using platform::FrameDamage;
using platform::PixelImage;
using platform::Quad;
using platform::RectI;
using platform::SizeI;

constexpr SizeI kScreen{400, 400};

// A grid of 10 x 10 cells of 40 pixels, each a solid quad.
std::vector<Quad> Cells() {
  std::vector<Quad> quads;
  for (int i = 0; i < 100; ++i) {
    const int column = i % 10;
    const int row = i / 10;
    quads.push_back(RectQuad(40.0f * static_cast<float>(column), 40.0f * static_cast<float>(row), 40, 40,
                             Rgba{0.01f * static_cast<float>(i), 0.5f, 0.5f, 1}));
  }
  return quads;
}

std::vector<ClippedQuad> Unclipped(const std::vector<Quad>& quads) {
  std::vector<ClippedQuad> out;
  for (const Quad& quad : quads) out.push_back(ClippedQuad{&quad, false, {}});
  return out;
}

bool Contains(const RectI& outer, const RectI& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long long Area(const std::vector<RectI>& rects) {
  long long area = 0;
  for (const RectI& r : rects) area += static_cast<long long>(r.w) * r.h;
  return area;
}

bool Covered(const std::vector<RectI>& rects, const RectI& what) {
  for (const RectI& r : rects) {
    if (Contains(r, what)) return true;
  }
  return false;
}

struct DamageCase {
  const char* name;
  std::function<void(std::vector<Quad>&)> change;
  std::vector<RectI> mustCover;  // pixels that change
  long long mostArea;            // no more redrawn than this
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class FrameDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FrameDamageTest, CoversWhatChangedAndLittleElse) {
  const DamageCase& c = GetParam();
  const std::vector<Quad> before = Cells();
  std::vector<Quad> after = before;
  c.change(after);
  FrameDamage damage;
  const std::vector<RectI>& rects = damage.Between(Unclipped(before), Unclipped(after), kScreen);
  for (const RectI& pixels : c.mustCover) {
    EXPECT_TRUE(Covered(rects, pixels)) << pixels.x << "," << pixels.y << " " << pixels.w << "x" << pixels.h;
  }
  EXPECT_LE(Area(rects), c.mostArea);
  EXPECT_LE(rects.size(), FrameDamage::kMostRects);
  for (const RectI& r : rects) EXPECT_TRUE(Contains(RectI{0, 0, kScreen.width, kScreen.height}, r));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDamageTest,
    ::testing::Values(
        DamageCase{"Unchanged", [](std::vector<Quad>&) {}, {}, 0},
        DamageCase{"OneColour", [](std::vector<Quad>& q) { q[55].color = Rgba{1, 0, 0, 1}; }, {{200, 200, 40, 40}},
                   44 * 44},
        DamageCase{"OneGone", [](std::vector<Quad>& q) { q.erase(q.begin() + 34); }, {{160, 120, 40, 40}}, 44 * 44},
        DamageCase{"TheLastGone", [](std::vector<Quad>& q) { q.pop_back(); }, {{360, 360, 40, 40}}, 42 * 42},
        DamageCase{"OneMore",
                   [](std::vector<Quad>& q) {
                     q.insert(q.begin() + 70, RectQuad(10.5f, 290.25f, 15, 15, Rgba{0, 0, 1, 0.5f}));
                   },
                   {{10, 290, 16, 16}},
                   20 * 20},
        DamageCase{"Moved", [](std::vector<Quad>& q) { q[99] = RectQuad(0, 0, 30, 30, q[99].color); },
                   {{0, 0, 30, 30}, {360, 360, 40, 40}},
                   34 * 34 + 42 * 42},
        DamageCase{"TwoFarApart",
                   [](std::vector<Quad>& q) {
                     q[0].color = Rgba{1, 1, 1, 1};
                     q[99].color = Rgba{1, 1, 1, 1};
                   },
                   {{0, 0, 40, 40}, {360, 360, 40, 40}},
                   2 * 42 * 42},
        // Drawn last now, over nothing: only its own cell can change.
        DamageCase{"DrawnLater",
                   [](std::vector<Quad>& q) {
                     const Quad moved = q[12];
                     q.erase(q.begin() + 12);
                     q.push_back(moved);
                   },
                   {{80, 40, 40, 40}},
                   44 * 44},
        // Scattered over the board: a few rectangles, each holding some of them.
        DamageCase{"Scattered",
                   [](std::vector<Quad>& q) {
                     for (int i : {3, 17, 29, 41, 58, 62, 76, 84, 95}) q[static_cast<std::size_t>(i)].color.r = 1;
                   },
                   {{120, 0, 40, 40}, {280, 40, 40, 40}, {360, 80, 40, 40}, {40, 160, 40, 40}, {320, 200, 40, 40},
                    {80, 240, 40, 40}, {240, 280, 40, 40}, {160, 320, 40, 40}, {200, 360, 40, 40}},
                   400 * 400},
        // More than half of it: all of it.
        DamageCase{"MostOfIt",
                   [](std::vector<Quad>& q) {
                     for (int i = 0; i < 60; ++i) q[static_cast<std::size_t>(i)].color.g = 0;
                   },
                   {{0, 0, 400, 400}},
                   400 * 400}),
    [](const ::testing::TestParamInfo<DamageCase>& c) { return std::string(c.param.name); });

TEST(FrameDamageClipTest, AClippedQuadDamagesOnlyWhatItsClipLetsThrough) {
  const std::vector<Quad> quads = {RectQuad(0, 0, 400, 400, Rgba{1, 1, 1, 1})};
  std::vector<Quad> changed = quads;
  changed[0].color = Rgba{0, 0, 0, 1};
  FrameDamage damage;
  const std::vector<RectI>& rects = damage.Between({ClippedQuad{&quads[0], true, RectI{10, 20, 30, 40}}},
                                                   {ClippedQuad{&changed[0], true, RectI{10, 20, 30, 40}}}, kScreen);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_TRUE(Contains(RectI{10, 20, 30, 40}, rects[0])) << "drawn outside its clip";
  EXPECT_TRUE(Contains(rects[0], RectI{10, 20, 30, 40}));
  // The same quad under another clip is another quad.
  EXPECT_FALSE(damage
                   .Between({ClippedQuad{&quads[0], true, RectI{10, 20, 30, 40}}},
                            {ClippedQuad{&quads[0], true, RectI{10, 20, 31, 40}}}, kScreen)
                   .empty());
}

// Two software renderers with the same pictures: one keeps its output and draws only what changed,
// the other draws every frame whole. After every frame their pixels must be the same.
class KeptOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    kept_ = platform::SoftwareRenderer::Create({kSide, kSide}, error);
    whole_ = platform::SoftwareRenderer::Create({kSide, kSide}, error);
    ASSERT_NE(kept_, nullptr) << error;
    ASSERT_NE(whole_, nullptr) << error;
    kept_->SetKeepsOutput(true);
    for (platform::SoftwareRenderer* renderer : {kept_.get(), whole_.get()}) {
      PixelImage picture(20, 20);
      for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
          std::uint8_t* p = picture.Pixel(x, y);
          p[0] = static_cast<std::uint8_t>(12 * x);
          p[1] = static_cast<std::uint8_t>(200 - 9 * y);
          p[2] = 90;
          p[3] = static_cast<std::uint8_t>(x < 2 || y > 17 ? 70 : 240);
        }
      }
      texture_ = renderer->CreateTexture(picture);
    }
  }

  // A backdrop, a board of cells showing the picture at its own size, a turned quad, a panel clipped
  // to a window, two translucent quads that change places, and pieces on top. A dot moves every
  // step and a last quad comes and goes; the rest changes every fourth.
  void Draw(platform::SoftwareRenderer& renderer, int step) {
    const int phase = step / 4;
    renderer.BeginFrame(Rgba{0.1f, 0.1f, 0.2f, 1});
    renderer.DrawQuad(RectQuad(0, 0, kSide, kSide, Rgba{0.05f, 0.06f, 0.09f, 1}));
    for (int i = 0; i < 36; ++i) {
      const int column = i % 6;
      const int row = i / 6;
      const auto x = static_cast<float>(10 + 22 * column);
      const auto y = static_cast<float>(10 + 22 * row);
      const bool lit = (i + phase) % 7 == 0;
      renderer.DrawQuad(RectQuad(x, y, 20, 20, lit ? Rgba{1, 0.6f, 0.6f, 1} : Rgba{1, 1, 1, 1}, texture_));
      if (i % 5 == phase % 5) renderer.DrawQuad(RectQuad(x + 4, y + 4, 12, 12, Rgba{0.2f, 0.9f, 0.3f, 0.6f}));
    }
    renderer.DrawQuad(RotatedQuad(80, 80, 30, 12, 25.0f + 10.0f * static_cast<float>(phase % 3), Rgba{1, 1, 0, 0.7f}));
    const platform::Quad red = RectQuad(100, 60, 25, 25, Rgba{1, 0, 0, 0.5f});
    const platform::Quad blue = RectQuad(110, 70, 25, 25, Rgba{0, 0, 1, 0.5f});
    renderer.DrawQuad(phase % 2 == 0 ? red : blue);
    renderer.DrawQuad(phase % 2 == 0 ? blue : red);
    renderer.DrawQuad(RectQuad(static_cast<float>(5 + 7 * step), 140, 9, 9, Rgba{0, 0.4f, 1, 1}));
    renderer.PushClip(RectI{20, 100, 60 + phase % 4, 30});
    renderer.DrawQuad(RectQuad(0, 95, 150, 40, Rgba{0.9f, 0.4f, 0.1f, 0.5f}));
    renderer.DrawQuad(RectQuad(static_cast<float>(30 + 3 * phase), 105, 20, 20, Rgba{1, 1, 1, 1}, texture_));
    renderer.PopClip();
    if (phase % 2 == 1) renderer.DrawQuad(RectQuad(120, 20, 20, 20, Rgba{1, 1, 1, 0.5f}, texture_));
    if (step % 2 == 1) renderer.DrawQuad(RectQuad(2, 2, 6, 6, Rgba{1, 1, 1, 1}));  // comes and goes last
  }

  static PixelImage Pixels(platform::SoftwareRenderer& renderer) {
    PixelImage image;
    std::string error;
    EXPECT_TRUE(renderer.ReadPixels(image, error)) << error;
    return image;
  }

  static constexpr int kSide = 150;
  std::unique_ptr<platform::SoftwareRenderer> kept_;
  std::unique_ptr<platform::SoftwareRenderer> whole_;
  platform::TextureId texture_ = platform::kNoTexture;
};

TEST_F(KeptOutputTest, DrawingOnlyTheChangedRectanglesGivesThePixelsOfTheWholeFrame) {
  for (int step = 0; step < 16; ++step) {
    Draw(*kept_, step);
    Draw(*whole_, step);
    ASSERT_TRUE(kept_->SubmitFrame(false) || step > 0);
    whole_->SubmitFrame(true);
    const PixelImage kept = Pixels(*kept_);
    const PixelImage whole = Pixels(*whole_);
    ASSERT_EQ(kept.rgba.size(), whole.rgba.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < kept.rgba.size(); ++i) differ += kept.rgba[i] != whole.rgba[i] ? 1 : 0;
    EXPECT_EQ(differ, 0u) << "step " << step;
    // Where only the dot moved, only round the dot is drawn again.
    if (step % 4 != 0) {
      EXPECT_LT(Area(kept_->ChangedLastFrame()), 30 * 15 + 10 * 10) << "step " << step;
    }
  }
  // Unchanged: nothing drawn; a new clear colour: everything.
  Draw(*kept_, 15);
  EXPECT_FALSE(kept_->SubmitFrame(false));
  EXPECT_TRUE(kept_->SubmitFrame(true));
  EXPECT_TRUE(kept_->ChangedLastFrame().empty());
  kept_->BeginFrame(Rgba{0, 0, 0, 1});
  ASSERT_TRUE(kept_->SubmitFrame(false));
  ASSERT_EQ(kept_->ChangedLastFrame().size(), 1u);
  EXPECT_EQ(Area(kept_->ChangedLastFrame()), static_cast<long long>(kSide) * kSide);
}

}  // namespace
}  // namespace platform_test
