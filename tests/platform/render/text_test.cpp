// Text through SDL_ttf: textures, measuring, the per-frame cache and the font search.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/drawing_helpers.hpp"
#include "platform/render/font_search.hpp"
#include "support/log_capture.hpp"

namespace platform_test {
namespace {

using platform::FontSearch;
using platform::kNoTexture;
using platform::TextureId;

// Checks text drawing and measuring against a real software renderer, mostly by comparing one
// answer of the renderer with another instead of with fixed pixel sizes, so the results don't hang
// on one font's exact metrics. The fixture tests need an installed font and are skipped without
// one. The font search tests build their own small renderers, because the environment or the
// search has to be arranged before the renderer is created.
class TextTest : public SoftwareRendererTest {
 protected:
  void SetUp() override {
    // The check comes before the base SetUp: GTEST_SKIP returns from here, so no renderer is made
    // and the test body doesn't run.
    if (platform::FindFontFiles(FontSearch::FromEnvironment()).regular.empty()) {
      GTEST_SKIP() << "no font installed (fonts-dejavu-core)";
    }
    SoftwareRendererTest::SetUp();
  }

  // Takes the width from the texture itself, not from MeasureText, so the two can be compared as
  // separate answers.
  int TextWidth(const char* text, bool bold = false) {
    return renderer_->TextureSize(renderer_->TextTexture(text, 20, bold)).width;
  }
};

TEST_F(TextTest, TextureGrowsWithTheTextAndMatchesItsMeasure) {
  EXPECT_LT(TextWidth("1"), TextWidth("12"));
  EXPECT_LT(TextWidth("12"), TextWidth("12345678"));
  EXPECT_LT(TextWidth("Level"), TextWidth("Level", true));
  for (const bool bold : {false, true}) {
    const platform::TextMetrics metrics = renderer_->MeasureText("Moves: 12", 20, bold);
    const platform::SizeI size = renderer_->TextureSize(renderer_->TextTexture("Moves: 12", 20, bold));
    EXPECT_EQ(size.width, metrics.width);
    EXPECT_EQ(size.height, metrics.height);
    // At 20 pixels the baseline lies more than 10 below the top, and the line still has room under
    // it for descenders.
    EXPECT_GT(metrics.ascent, 10);
    EXPECT_LT(metrics.ascent, metrics.height);
  }
  // A larger em size is a larger line.
  EXPECT_GT(renderer_->MeasureText("Hg", 40, false).height, renderer_->MeasureText("Hg", 20, false).height);
}

// One font per face is switched between sizes: whatever size was asked for last, a size measures
// and draws as a renderer that never saw another size does.
TEST_F(TextTest, ASizeAskedForAfterOthersMeasuresAndDrawsAsAtFirst) {
  struct Ask {
    int pixelSize;
    bool bold;
  };
  // Regular 20 and bold 56 both come back after other sizes and the other weight, so a size left
  // over from an earlier request would show.
  const Ask asks[] = {{20, false}, {56, true}, {14, false}, {20, true}, {33, false}, {56, true}, {20, false}};
  const char* text = "Moves: 12";
  for (const Ask& ask : asks) {
    std::string error;
    // Made anew for each entry, so the expected values come from a renderer that has seen just
    // this one size and weight.
    auto fresh = platform::SoftwareRenderer::Create({kSize, kSize}, error);
    ASSERT_NE(fresh, nullptr) << error;
    const platform::TextMetrics expected = fresh->MeasureText(text, ask.pixelSize, ask.bold);
    const platform::TextMetrics metrics = renderer_->MeasureText(text, ask.pixelSize, ask.bold);
    SCOPED_TRACE(testing::Message() << ask.pixelSize << (ask.bold ? " px bold" : " px"));
    EXPECT_EQ(metrics.width, expected.width);
    EXPECT_EQ(metrics.height, expected.height);
    EXPECT_EQ(metrics.ascent, expected.ascent);
    EXPECT_EQ(renderer_->TextureSize(renderer_->TextTexture(text, ask.pixelSize, ask.bold)),
              fresh->TextureSize(fresh->TextTexture(text, ask.pixelSize, ask.bold)));
  }
}

TEST_F(TextTest, EmptyTextHasNoTextureButALineHeight) {
  EXPECT_EQ(renderer_->TextTexture("", 20, false), kNoTexture);
  // A size of zero gives no texture even when there is text to draw.
  EXPECT_EQ(renderer_->TextTexture("x", 0, false), kNoTexture);
  const platform::TextMetrics metrics = renderer_->MeasureText("", 20, false);
  EXPECT_EQ(metrics.width, 0);
  // The height stays positive so that a layout can reserve a line for text that is still empty.
  EXPECT_GT(metrics.height, 0);
}

TEST_F(TextTest, TextIsAWhiteShapeTintedByTheQuad) {
  const TextureId text = renderer_->TextTexture("HHHH", 32, true);
  const platform::SizeI size = renderer_->TextureSize(text);
  renderer_->DrawQuad(
      RectQuad(0, 0, static_cast<float>(size.width), static_cast<float>(size.height), Rgba{1, 0, 0, 1}, text));
  int red = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Rgba8 pixel = renderer_->PixelAt(x, y);
      ASSERT_LE(pixel.g, 2) << "at " << x << ", " << y;
      // The tint scales the texture's own colour, so red above 250 needs texels that are nearly
      // full red and nearly opaque; grey or faint glyphs would not reach it.
      if (pixel.r > 250) ++red;
    }
  }
  EXPECT_GT(red, 100);
}

TEST_F(TextTest, CacheKeepsTextAskedForAndFreesTheRestAfterAFrame) {
  renderer_->BeginFrame(Rgba{});
  const TextureId score = renderer_->TextTexture("Score 10", 20, false);
  EXPECT_EQ(renderer_->TextTexture("Score 10", 20, false), score);
  // Size and weight are part of what identifies a cached text, so this frame leaves three entries
  // behind.
  EXPECT_NE(renderer_->TextTexture("Score 10", 21, false), score);
  EXPECT_NE(renderer_->TextTexture("Score 10", 20, true), score);

  // Asked for in one frame, still there for the whole next one, gone after a frame without it.
  renderer_->BeginFrame(Rgba{});
  // Looking up the size doesn't count as asking for the text: the next BeginFrame frees it all the
  // same.
  EXPECT_NE(renderer_->TextureSize(score), platform::SizeI{});
  renderer_->BeginFrame(Rgba{});
  EXPECT_EQ(renderer_->TextureSize(score), platform::SizeI{});
  EXPECT_EQ(renderer_->CachedTextCount(), 0u);

  // A counter that changes every frame, beside a label that does not: the cache stays small.
  const std::size_t texturesBefore = renderer_->TextureCount();
  for (int frame = 0; frame < 500; ++frame) {
    renderer_->BeginFrame(Rgba{});
    ASSERT_NE(renderer_->TextTexture("Time", 20, true), kNoTexture);
    ASSERT_NE(renderer_->TextTexture(std::to_string(frame), 20, false), kNoTexture);
  }
  // After the last pass these are "Time", "499" and "498", which was asked for one frame earlier;
  // "497" went when the last frame began.
  EXPECT_LE(renderer_->CachedTextCount(), 3u);
  // Catches textures that left the cache's count but were never freed.
  EXPECT_LE(renderer_->TextureCount(), texturesBefore + 3);
}

TEST_F(TextTest, TextTexturesCannotBeDestroyedFromOutside) {
  const TextureId text = renderer_->TextTexture("Hint", 20, false);
  // The cache owns this texture, so the call must leave it alone; otherwise the next request for
  // "Hint" could return a dead id.
  renderer_->DestroyTexture(text);
  EXPECT_NE(renderer_->TextureSize(text), platform::SizeI{});
  EXPECT_EQ(renderer_->TextTexture("Hint", 20, false), text);
}

TEST(FontSearchTest, FontOverrideIsUsedFirst) {
  // DejaVu Sans Mono gives every character one advance: proof the override was picked up.
  const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!std::filesystem::exists(mono)) GTEST_SKIP() << mono << " is not installed";
  // Set before the renderer is created and kept until the test ends, so the override holds
  // whenever the font is looked up.
  const ScopedEnv font("LUMORA_FONT", mono);
  std::string error;
  auto renderer = platform::SoftwareRenderer::Create({8, 8}, error);
  ASSERT_NE(renderer, nullptr) << error;
  // (Proportional DejaVu Sans makes "WWWW" more than twice as wide as "iiii".)
  EXPECT_NEAR(renderer->MeasureText("iiii", 20, false).width, renderer->MeasureText("WWWW", 20, false).width, 2);
  // The override covers the regular face alone: bold text remains proportional.
  EXPECT_LT(renderer->MeasureText("iiii", 20, true).width * 2, renderer->MeasureText("WWWW", 20, true).width);
}

struct MissingFontCase {
  const char* name;
  bool fileExists;  // false: LUMORA_FONT names nothing; true: it names a file that is not a font
  // Text that the logged error has to contain.
  const char* expectedError;
};

class MissingFontTest : public ::testing::TestWithParam<MissingFontCase> {};

TEST_P(MissingFontTest, LogsOneErrorAndDrawsNoText) {
  const TempFolder folder;
  const std::string path = (folder.Path() / "font.ttf").string();
  // The temporary stream is closed at the end of this statement, so the contents are on disk
  // before the renderer tries the file.
  if (GetParam().fileExists) std::ofstream(path) << "this is not a font";
  const ScopedEnv regular("LUMORA_FONT", path);
  // A bold override inherited from the machine could otherwise supply a working face and spoil the
  // case.
  const ScopedEnv bold("LUMORA_FONT_BOLD", std::nullopt);
  // Read after both variables are set, since the search takes its overrides from the environment.
  FontSearch search = FontSearch::FromEnvironment();
  search.regularDefaults.clear();  // hide the installed fonts
  search.boldDefaults.clear();

  // Starts before Create, so an error counts whether it is logged at creation or at the first
  // text.
  const testing_support::LogCapture log;
  std::string error;
  auto renderer = platform::SoftwareRenderer::Create({8, 8}, error, search);
  // A missing font doesn't stop the renderer from being created; only text is lost.
  ASSERT_NE(renderer, nullptr) << error;
  for (int frame = 0; frame < 3; ++frame) {
    renderer->BeginFrame(Rgba{});
    EXPECT_EQ(renderer->TextTexture("Play", 20, false), kNoTexture);
    EXPECT_EQ(renderer->TextTexture("Play", 30, true), kNoTexture);
    EXPECT_EQ(renderer->MeasureText("Play", 20, false).width, 0);
  }
  // Nine requests in two weights over three frames, yet one error: the failure is remembered, not
  // reported per call or per face.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().expectedError));
}

// The case's name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Fonts, MissingFontTest,
                         ::testing::Values(MissingFontCase{"NoFile", false, "LUMORA_FONT"},
                                           MissingFontCase{"NotAFont", true, "cannot open font"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform_test
