// Drawing through SdlRenderer with SDL's software renderer, as the headless backend does. SDL takes
// different paths for axis-aligned quads (a scaled blit) and for others (triangles), so the blending
// cases run on both.

#include <gtest/gtest.h>

#include "platform/drawing_helpers.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/log_capture.hpp"

namespace platform_test {
namespace {

using platform::RectI;
using platform::TextureId;

TEST_F(SoftwareRendererTest, SolidQuadFillsExactlyItsRectangle) {
  renderer_->DrawQuad(RectQuad(10, 12, 20, 8, Rgba{1, 0, 0, 1}));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The far edges are exclusive: columns 10 to 29 and rows 12 to 19 are red. With tolerance 0,
      // a quad that is one pixel off or has softened edges fails.
      const bool inside = x >= 10 && x < 30 && y >= 12 && y < 20;
      ASSERT_TRUE(ColourNear(renderer_->PixelAt(x, y), inside ? kRed : kBlack, 0)) << "at " << x << ", " << y;
    }
  }
}

struct BlendCase {
  const char* name;
  std::optional<Rgba8> texel;  // none: a solid quad
  Rgba tint;
  Rgba background;
  Rgba8 expected;
};

// GoogleTest finds this overload through the type's namespace and prints the name in failure
// messages; without it the parameter would show as raw bytes. It has to stay in the same namespace
// as the struct.
void PrintTo(const BlendCase& blend, std::ostream* out) { *out << blend.name; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base. The bool selects the
// rotated quad.
class BlendTest : public SoftwareRendererTest, public ::testing::WithParamInterface<std::tuple<BlendCase, bool>> {};

TEST_P(BlendTest, CentreShowsTexelTimesTintBlendedOverTheBackground) {
  const auto& [blend, rotated] = GetParam();
  renderer_->BeginFrame(blend.background);
  const TextureId texture = blend.texel ? UniformTexture(*blend.texel) : platform::kNoTexture;
  // Both quads are 32 x 32 and centred on (32, 32), so one probe serves both. The corner probe at
  // (2, 2) is about 42 pixels from the centre, while a corner of the turned quad reaches only
  // about 23, so that pixel must still show the background.
  renderer_->DrawQuad(rotated ? RotatedQuad(32, 32, 32, 32, 30, blend.tint, texture)
                              : RectQuad(16, 16, 32, 32, blend.tint, texture));
  EXPECT_TRUE(ColourNear(renderer_->PixelAt(32, 32), blend.expected));
  EXPECT_TRUE(ColourNear(renderer_->PixelAt(2, 2), Rgba8{static_cast<std::uint8_t>(blend.background.r * 255),
                                                         static_cast<std::uint8_t>(blend.background.g * 255),
                                                         static_cast<std::uint8_t>(blend.background.b * 255), 255}));
}

// Expected values are texel x tint x alpha + background x (1 - alpha), where alpha is texel alpha
// times tint alpha. HalfTransparentTint: red 200 x 0.5 = 100, blue 50 x 0.5 + 255 x 0.5 = 152.5,
// rounded to 153. BothHalfTransparentAndTinted: alpha is 128/255 x 0.5, about 0.251, so green is
// 255 x 0.251 = 64 and the red background keeps 255 x 0.749 = 191.
const BlendCase kBlendCases[] = {
    {"HalfTransparentSolid", std::nullopt, Rgba{1, 0, 0, 0.5f}, Rgba{0, 0, 1, 1}, Rgba8{128, 0, 128, 255}},
    {"OpaqueTexelTinted", Rgba8{200, 100, 50, 255}, Rgba{1, 0.5f, 1, 1}, Rgba{0, 0, 1, 1}, Rgba8{200, 50, 50, 255}},
    {"HalfTransparentTexel", Rgba8{255, 255, 255, 128}, Rgba{1, 1, 1, 1}, Rgba{0, 0, 0, 1}, Rgba8{128, 128, 128, 255}},
    {"HalfTransparentTint", Rgba8{200, 100, 50, 255}, Rgba{1, 1, 1, 0.5f}, Rgba{0, 0, 1, 1}, Rgba8{100, 50, 153, 255}},
    {"BothHalfTransparentAndTinted", Rgba8{255, 255, 255, 128}, Rgba{0, 1, 0, 0.5f}, Rgba{1, 0, 0, 1},
     Rgba8{191, 64, 0, 255}},
};

// Combine runs each blend case twice, axis-aligned and rotated. The suffix keeps the two test
// names distinct, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Software, BlendTest, ::testing::Combine(::testing::ValuesIn(kBlendCases), ::testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).name) +
                                  (std::get<1>(test.param) ? "Rotated" : "AxisAligned");
                         });

TEST_F(SoftwareRendererTest, RotatedQuadCoversItsRotatedFootprint) {
  // A 36 x 20 bar turned by 30 degrees: every pixel centre well inside is drawn, every one well outside is not.
  const TextureId texture = UniformTexture(Rgba8{255, 0, 0, 255});
  renderer_->DrawQuad(RotatedQuad(32, 32, 36, 20, 30, Rgba{1, 1, 1, 1}, texture));
  const float c = std::cos(30 * 3.14159265f / 180);
  const float s = std::sin(30 * 3.14159265f / 180);
  int drawn = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The pixel centre in the bar's own frame.
      const float dx = static_cast<float>(x) + 0.5f - 32;
      const float dy = static_cast<float>(y) + 0.5f - 32;
      // Projects the offset onto the bar's long axis (u) and short axis (v). The bar is symmetric
      // about its centre, so absolute values are enough. Pixel (32, 32) has dx = dy = 0.5, giving
      // u = 0.68 and v = 0.18, well inside.
      const float u = std::fabs(dx * c + dy * s);
      const float v = std::fabs(-dx * s + dy * c);
      const Rgba8 pixel = renderer_->PixelAt(x, y);
      if (pixel.r > 128) ++drawn;
      // The half extents are 18 and 10. Pixels within one pixel of an edge are left unchecked,
      // because how an edge is rasterised may differ: inside means below 17 and 9, outside means
      // above 19 or 11.
      if (u < 17 && v < 9) {
        ASSERT_TRUE(ColourNear(pixel, kRed)) << "inside, at " << x << ", " << y;
      } else if (u > 19 || v > 11) {
        ASSERT_TRUE(ColourNear(pixel, kBlack)) << "outside, at " << x << ", " << y;
      }
    }
  }
  // The total area also covers the edge band that the loop skips: 36 x 20 = 720 pixels, give or
  // take 60.
  EXPECT_NEAR(drawn, 36 * 20, 60);
}

enum class Side { Left, Right, Top, Bottom };

struct TurnCase {
  // Clockwise as seen on screen: at 90 the texture's left side ends up at the top.
  float degrees;
  // The flip happens within the texture, before the turn. Mirrored at 90, red starts on the right
  // and so ends at the bottom.
  bool mirrored;
  Side red;  // the texture is red on its left, blue on its right: where each ends up
  Side blue;
};

void PrintTo(const TurnCase& turn, std::ostream* out) { *out << turn.degrees << (turn.mirrored ? " mirrored" : ""); }

class TurnTest : public SoftwareRendererTest, public ::testing::WithParamInterface<TurnCase> {
 protected:
  // Works because the quad under test fills the whole frame, so its sides are the frame's sides.
  // For the far sides, kSize - 5 leaves the same 4 pixels beyond the probe as index 4 does on the
  // near sides.
  Rgba8 Probe(Side side) {  // 4 pixels in from the middle of a side
    const int mid = kSize / 2;
    switch (side) {
      case Side::Left:
        return renderer_->PixelAt(4, mid);
      case Side::Right:
        return renderer_->PixelAt(kSize - 5, mid);
      case Side::Top:
        return renderer_->PixelAt(mid, 4);
      case Side::Bottom:
        return renderer_->PixelAt(mid, kSize - 5);
    }
    return Rgba8{};
  }
};

TEST_P(TurnTest, QuarterTurnedTextureKeepsItsOrientation) {
  // SDL's software renderer draws axis-aligned quads as plain blits; a quarter turn must survive that.
  const TurnCase& turn = GetParam();
  platform::PixelImage image(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      // Channel 0 is red and channel 2 is blue, so columns 0 to 7 become red and 8 to 15 blue.
      // Alpha has to be set as well, or the texels would blend away.
      p[x < 8 ? 0 : 2] = 255;
      p[3] = 255;
    }
  }
  platform::Quad quad =
      RotatedQuad(32, 32, kSize, kSize, turn.degrees, Rgba{1, 1, 1, 1}, renderer_->CreateTexture(image));
  // Swapping the texture coordinates at the two ends of each horizontal edge reverses the picture
  // left to right, while the corners, and so the covered area, stay put.
  if (turn.mirrored) {
    std::swap(quad.uv[0], quad.uv[1]);
    std::swap(quad.uv[2], quad.uv[3]);
  }
  renderer_->DrawQuad(quad);
  EXPECT_TRUE(ColourNear(Probe(turn.red), kRed, 10));
  EXPECT_TRUE(ColourNear(Probe(turn.blue), Rgba8{0, 0, 255, 255}, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Software, TurnTest,
    ::testing::Values(TurnCase{0, false, Side::Left, Side::Right}, TurnCase{90, false, Side::Top, Side::Bottom},
                      TurnCase{180, false, Side::Right, Side::Left}, TurnCase{270, false, Side::Bottom, Side::Top},
                      TurnCase{0, true, Side::Right, Side::Left}, TurnCase{90, true, Side::Bottom, Side::Top}),
    [](const auto& test) {
      // The cast keeps a decimal point out of the test name, where only letters, digits and
      // underscores belong.
      return fmt::format("{}Degrees{}", static_cast<int>(test.param.degrees), test.param.mirrored ? "Mirrored" : "");
    });

struct ClipCase {
  const char* name;
  std::vector<RectI> pushes;
  // Applied after all the pushes; it may exceed their number, as in ExtraPopIsHarmless.
  int pops;
  RectI expected;  // what a full-screen quad then covers
};

void PrintTo(const ClipCase& clip, std::ostream* out) { *out << clip.name; }

class ClipTest : public SoftwareRendererTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, FullScreenQuadCoversOnlyTheCurrentClip) {
  const ClipCase& clip = GetParam();
  for (const RectI& rect : clip.pushes) renderer_->PushClip(rect);
  for (int i = 0; i < clip.pops; ++i) renderer_->PopClip();
  renderer_->DrawQuad(RectQuad(0, 0, kSize, kSize, Rgba{1, 0, 0, 1}));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const RectI& e = clip.expected;
      // An expected rectangle of zero size has no pixel inside, so the same loop then demands an
      // entirely black frame.
      const bool inside = x >= e.x && x < e.x + e.w && y >= e.y && y < e.y + e.h;
      ASSERT_TRUE(ColourNear(renderer_->PixelAt(x, y), inside ? kRed : kBlack, 0)) << "at " << x << ", " << y;
    }
  }
}

const RectI kOuter{10, 10, 30, 30};
// Overlaps kOuter from x 20 to 40 and y 25 to 40, which gives the 20 x 15 rectangle expected
// below. kApart starts at x 50, past kOuter's right edge at 40, so their intersection is empty.
const RectI kInner{20, 25, 30, 30};
const RectI kApart{50, 0, 10, 5};

// Each push narrows the current clip and each pop returns to the one before.
// PopAfterAnEmptyClipDrawsAgain shows why earlier intersections must be kept: the 20 x 15 overlap
// cannot be recovered from an empty clip.
INSTANTIATE_TEST_SUITE_P(
    Software, ClipTest,
    ::testing::Values(ClipCase{"OneClip", {kOuter}, 0, kOuter},
                      ClipCase{"NestedClipsIntersect", {kOuter, kInner}, 0, RectI{20, 25, 20, 15}},
                      ClipCase{"PopRestoresTheOuterClip", {kOuter, kInner}, 1, kOuter},
                      ClipCase{"PoppingEverythingClipsNothing", {kOuter, kInner}, 2, RectI{0, 0, 64, 64}},
                      ClipCase{"DisjointClipsDrawNothing", {kOuter, kApart}, 0, RectI{}},
                      ClipCase{"PopAfterAnEmptyClipDrawsAgain", {kOuter, kInner, kApart}, 1, RectI{20, 25, 20, 15}},
                      ClipCase{"ExtraPopIsHarmless", {kOuter}, 2, RectI{0, 0, 64, 64}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SoftwareRendererTest, BeginFrameDropsClipsLeftPushed) {
  const testing_support::LogCapture log;
  // Deliberately left without a pop. The pixel probed below, (5, 30), lies outside this clip, so
  // it turns red only if BeginFrame removed it; the leftover must also be reported by one warning.
  renderer_->PushClip(kApart);
  renderer_->BeginFrame(Rgba{0, 0, 0, 1});
  renderer_->DrawQuad(RectQuad(0, 0, kSize, kSize, Rgba{1, 0, 0, 1}));
  EXPECT_TRUE(ColourNear(renderer_->PixelAt(5, 30), kRed));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SoftwareRendererTest, ScaledTextureIsSmoothWithoutADarkFringe) {
  // Two texels, opaque red and fully transparent, stretched over 64 pixels of white. Smooth scaling
  // fades red into white; a transparent texel that kept its black would fade through dark red.
  // A layout's "unrotated" quad may be off axis by float noise; it must still scale smoothly.
  platform::PixelImage image(2, 1);
  image.rgba = {255, 0, 0, 255, 0, 0, 0, 0};
  const TextureId texture = renderer_->CreateTexture(image);
  const Rgba white{1, 1, 1, 1};
  for (const platform::Quad& quad :
       {RectQuad(0, 0, kSize, kSize, white, texture), RotatedQuad(32, 32, kSize, kSize, 1e-5f, white, texture)}) {
    SCOPED_TRACE(fmt::format("top-left corner at {}, {}", quad.corners[0].x, quad.corners[0].y));
    // Clears to white for each quad, otherwise the second would blend over the first one's result.
    renderer_->BeginFrame(white);
    renderer_->DrawQuad(quad);
    // The texel centres fall at x = 16 and x = 48. Pixels 4 and 60 lie beyond them, so they show
    // the pure texels.
    EXPECT_TRUE(ColourNear(renderer_->PixelAt(4, 32), kRed, 10));
    EXPECT_TRUE(ColourNear(renderer_->PixelAt(60, 32), Rgba8{255, 255, 255, 255}, 10));
    const Rgba8 middle = renderer_->PixelAt(32, 32);
    // Halfway, alpha is about 0.5: red over white keeps red at 255 and brings green to about 127.
    // If the transparent texel's black were mixed in, red would drop to about 191. Without
    // smoothing, green would be 0 or 255, outside both bounds.
    EXPECT_GT(middle.r, 245) << Describe(middle);
    EXPECT_GT(middle.g, 60) << "not smoothly scaled: " << Describe(middle);
    EXPECT_LT(middle.g, 195) << "not smoothly scaled: " << Describe(middle);
  }
}

TEST_F(SoftwareRendererTest, BadOrDestroyedTexturesDrawNothing) {
  const testing_support::LogCapture log;
  platform::PixelImage malformed(4, 4);
  // A 4 x 4 image needs 64 bytes of RGBA, so 3 bytes contradict its size. This image and the empty
  // one below must each be refused with one logged error.
  malformed.rgba.resize(3);
  EXPECT_EQ(renderer_->CreateTexture(malformed), platform::kNoTexture);
  EXPECT_EQ(renderer_->CreateTexture(platform::PixelImage{}), platform::kNoTexture);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

  const TextureId texture = UniformTexture(kRed);
  EXPECT_EQ(renderer_->TextureSize(texture), (platform::SizeI{4, 4}));
  renderer_->DestroyTexture(texture);
  // The second call is intentional: destroying an id that is already gone must do no harm.
  renderer_->DestroyTexture(texture);
  EXPECT_EQ(renderer_->TextureSize(texture), platform::SizeI{});
  renderer_->DrawQuad(RectQuad(0, 0, kSize, kSize, Rgba{1, 1, 1, 1}, texture));
  // This id was not obtained from CreateTexture. Like the destroyed one above, it must leave the
  // frame black and not fall back to a solid white quad.
  renderer_->DrawQuad(RectQuad(0, 0, kSize, kSize, Rgba{1, 1, 1, 1}, 12345));
  EXPECT_TRUE(ColourNear(renderer_->PixelAt(32, 32), kBlack, 0));
}

TEST(HeadlessSoftwareBackend, DrawsAtTheRequestedSizeOrFallsBackToDrawingNothing) {
  auto backend = platform::HeadlessBackend::WithSoftwareRenderer({48, 80});
  // The cast tells the two outcomes apart: non-null for the software renderer, null for the
  // fallback.
  auto* software = dynamic_cast<platform::SoftwareRenderer*>(&backend->GetRenderer());
  ASSERT_NE(software, nullptr);
  EXPECT_EQ(software->OutputSize(), (platform::SizeI{48, 80}));
  software->BeginFrame(Rgba{1, 0, 0, 1});
  // The last pixel of a 48 x 80 frame. No quad is drawn, so the clear alone has to reach it.
  EXPECT_TRUE(ColourNear(software->PixelAt(47, 79), kRed, 0));

  const testing_support::LogCapture log;
  // A width of 0 rules out a software renderer. The caller still gets a usable backend that
  // reports the requested size, and the logged error names that size.
  auto fallback = platform::HeadlessBackend::WithSoftwareRenderer({0, 80});
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(dynamic_cast<platform::SoftwareRenderer*>(&fallback->GetRenderer()), nullptr);
  EXPECT_EQ(fallback->GetRenderer().OutputSize(), (platform::SizeI{0, 80}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "0x80"));
}

}  // namespace
}  // namespace platform_test
