// What canvases draw: order and skipping, canvas-group alpha, button tints, masks, images of every
// type, and text at the pixel size it lands on screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::SceneObject;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::RectOf;
using engine::ui::Vec2;
using platform::Rgba;

// Compares each channel with a small tolerance, since tints and group alphas are products of
// floats.
void ExpectColor(const Rgba& actual, const Rgba& expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-3f) << what;
}

// Area by the shoelace formula, which sums the cross products of neighbouring corners and halves
// the result. The absolute value makes the winding direction irrelevant, and a quad with two equal
// corners counts as a triangle. A 200 x 200 square sums to 80000 and gives 40000.
float Area(const platform::Quad& q) {
  float twice = 0.0f;
  for (int i = 0; i < 4; ++i) {
    const platform::Vec2& a = q.corners[i];
    const platform::Vec2& b = q.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

class UiDrawTest : public ui_testing::UiFixture {
 protected:
  UiDrawTest() { canvas_ = MakeCanvas(); }
  // The red value serves as the object's identity: a list of reds shows which objects were drawn
  // and in what order.
  SceneObject* AddTinted(SceneObject* parent, const std::string& name, float red) {
    return AddImage(parent, name, {100, 100}, {}, Rgba{red, 0, 0, 1});
  }
  // Draws one frame first, so a change made just before the call is already in the result. The
  // recorder holds the quads of the latest frame only.
  std::vector<float> DrawnReds() {
    RunFrames(1);
    std::vector<float> reds;
    for (const auto& quad : recorder_->quads) reds.push_back(quad.color.r);
    return reds;
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(UiDrawTest, DrawsDepthFirstAndSkipsWhatIsHidden) {
  SceneObject* a = AddTinted(canvas_, "A", 0.1f);
  AddTinted(a, "A1", 0.11f);
  AddTinted(canvas_, "B", 0.2f)->SetActive(false);
  SceneObject* c = AddTinted(canvas_, "C", 0.3f);
  ui_testing::Comp<Image>(c).SetEnabled(false);  // hides C's own picture only
  AddTinted(c, "C1", 0.31f);
  SceneObject* d = AddTinted(canvas_, "D", 0.4f);
  d->AddComponent<CanvasGroup>().alpha = 0.0f;  // an invisible group hides its whole tree
  AddTinted(d, "D1", 0.41f);
  SceneObject* e = AddTinted(canvas_, "E", 0.5f);

  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.11f, 0.31f, 0.5f}));
  // The first sibling is drawn first, so E moves from the top of the stack to the bottom.
  e->SetAsFirstSibling();
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.5f, 0.1f, 0.11f, 0.31f}));
  // Switching A off takes A1 with it, while raising the group's alpha brings back both D and D1.
  a->SetActive(false);
  ui_testing::Comp<CanvasGroup>(d).alpha = 1.0f;
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.5f, 0.31f, 0.4f, 0.41f}));
}

// The expected alpha is outer x inner x image, with outer left out when the inner group ignores
// its parents: 0.5 x 0.8 x 0.5 = 0.2, but 0.8 x 0.5 = 0.4.
struct AlphaCase {
  const char* name;
  float outer, inner;
  bool innerIgnoresParents;
  float imageAlpha;
  float expected;
};

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
  const AlphaCase cases[] = {
      {"no effect at 1", 1.0f, 1.0f, false, 1.0f, 1.0f},
      {"groups multiply", 0.5f, 0.5f, false, 1.0f, 0.25f},
      {"with the image's own alpha", 0.5f, 0.8f, false, 0.5f, 0.2f},
      {"a group that ignores its parents", 0.5f, 0.8f, true, 0.5f, 0.4f},
  };
  for (const AlphaCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* outer = canvas_->AddChild(engine::ui::MakeRect("Outer"));
    outer->AddComponent<CanvasGroup>().alpha = c.outer;
    SceneObject* inner = outer->AddChild(engine::SceneObject::Make("Inner"));
    auto& group = inner->AddComponent<CanvasGroup>();
    group.alpha = c.inner;
    group.ignoreParentGroups = c.innerIgnoresParents;
    AddImage(inner, "Image", {100, 100}, {}, Rgba{0.2f, 0.4f, 0.6f, c.imageAlpha});
    RunFrames(1);
    ASSERT_EQ(recorder_->quads.size(), 1u);
    ExpectColor(recorder_->quads[0].color, Rgba{0.2f, 0.4f, 0.6f, c.expected}, "quad");
    // The cases share one canvas, so each tree is switched off before the next is built. Otherwise
    // the next case would find more than one quad.
    outer->SetActive(false);
  }
}

TEST_F(UiDrawTest, AButtonTintsItsGraphicWithoutChangingTheColourTheGameSet) {
  SceneObject* object = canvas_->AddChild(engine::ui::MakeButton("Play", "", 48, Rgba{1, 0.5f, 0.5f, 1}));
  engine::ui::Centre(RectOf(*object), {300, 200});
  auto* image = &ui_testing::Comp<Image>(object);
  auto* button = &ui_testing::Comp<engine::ui::Button>(object);
  // The pressed tint is read from the button instead of being written out as a number. Its red
  // value is used for green and blue too, and the expected alpha stays 1, so these checks need a
  // grey, opaque tint.
  const float pressed = button->colors.pressed.r;
  auto drawn = [&] {
    RunFrames(1);
    return recorder_->quads.at(0).color;
  };

  ExpectColor(drawn(), Rgba{1, 0.5f, 0.5f, 1}, "normal");
  Down(Center(object));
  // The quad is read straight after Down, without drawn(), so Down itself has to have drawn a
  // frame with the tint.
  ExpectColor(recorder_->quads.at(0).color, Rgba{pressed, 0.5f * pressed, 0.5f * pressed, 1}, "pressed");
  ExpectColor(image->Color(), Rgba{1, 0.5f, 0.5f, 1}, "the game's colour while pressed");
  // The new colour replaces the base and the tint still multiplies it: green becomes 1 x pressed,
  // and red and blue stay 0.
  image->SetColor(Rgba{0, 1, 0, 1});  // the game recolours it mid-press
  ExpectColor(drawn(), Rgba{0, pressed, 0, 1}, "recoloured while pressed");
  Up(Center(object));
  ExpectColor(recorder_->quads.at(0).color, Rgba{0, 1, 0, 1}, "released");
  button->SetInteractable(false);
  const Rgba disabled = button->colors.disabled;
  ExpectColor(drawn(), Rgba{0, disabled.g, 0, disabled.a}, "disabled");
  ExpectColor(image->Color(), Rgba{0, 1, 0, 1}, "the game's colour stays");
}

TEST_F(UiDrawTest, AMaskClipsItsChildrenToItsScreenRectangle) {
  SceneObject* mask = AddTinted(canvas_, "Mask", 0.1f);
  engine::ui::Centre(RectOf(*mask), {400, 200}, {100, 0});
  mask->AddComponent<engine::ui::RectMask>();
  AddTinted(mask, "Inside", 0.2f);
  SceneObject* outside = AddTinted(mask, "Outside", 0.3f);
  // The mask reaches 200 units either side of its centre. This child covers 350 to 450 units to
  // the right of that centre, so no part of it overlaps.
  engine::ui::Centre(RectOf(*outside), {100, 100}, {400, 0});  // wholly right of the mask
  AddTinted(canvas_, "After", 0.4f);

  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.1f, 0.2f, 0.4f})) << "the child outside the mask is not drawn";
  // One push and one matching pop. Without the pop, "After" would be clipped as well. The pushed
  // rectangle starts at x = 270 + 50 - 100 = 220 and y = 480 - 50 = 430.
  ASSERT_EQ(recorder_->clips.size(), 2u);
  EXPECT_TRUE(recorder_->clips[0].push);
  // 400 × 200 units at scale 0.5, centred 50 pixels right of the window's centre (270, 480).
  EXPECT_EQ(recorder_->clips[0].rect, (platform::RectI{220, 430, 200, 100}));
  EXPECT_FALSE(recorder_->clips[1].push);
}

TEST_F(UiDrawTest, FilledAndSlicedImagesCoverTheRightParts) {
  SceneObject* object = AddImage(canvas_, "Meter", {400, 400});
  auto* image = &ui_testing::Comp<Image>(object);
  image->SetType(engine::ui::ImageType::Filled);
  const float full = 200.0f * 200.0f;  // pixels at scale 0.5
  // Draws a frame and returns the summed quad area as a share of the full square. Overlapping
  // pieces would count twice, so a correct sum also shows that they do not overlap.
  auto coverage = [&] {
    RunFrames(1);
    float area = 0.0f;
    for (const auto& quad : recorder_->quads) area += Area(quad);
    return area / full;
  };

  // Radial sweeps: the covered share equals the fill amount at every eighth of a turn.
  image->SetFillMethod(engine::ui::FillMethod::Radial360);
  // On a square, the swept area matches the swept angle at eighths of a turn, where the edge meets
  // a corner or the middle of a side. Between those it does not, so other amounts would need a
  // different expectation.
  for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
    image->SetFillAmount(amount);
    EXPECT_NEAR(coverage(), amount, 1e-4f) << "radial " << amount;
  }
  // A quarter turn clockwise from the bottom covers the bottom-left quarter.
  image->SetFillAmount(0.25f);
  RunFrames(1);
  // Window pixels have y pointing down, so the bottom-left quarter means x at or below the
  // centre's and y at or above it.
  const Vec2 centre = Center(object);
  for (const auto& quad : recorder_->quads) {
    for (const auto& corner : quad.corners) {
      EXPECT_LE(corner.x, centre.x + 1e-3f);
      EXPECT_GE(corner.y, centre.y - 1e-3f);
    }
  }

  image->SetFillMethod(engine::ui::FillMethod::Horizontal);
  image->SetFillOrigin(engine::ui::FillOrigin::Right);
  image->SetFillAmount(0.3f);
  // coverage() also redraws, so the quad copied next shows this fill: 0.3 of 200 pixels is 60,
  // from 40 to 100 pixels right of the centre, with the picture starting at u = 0.7.
  EXPECT_NEAR(coverage(), 0.3f, 1e-4f);
  const platform::Quad bar = recorder_->quads.at(0);
  EXPECT_NEAR(bar.corners[1].x, centre.x + 100, 1e-3f) << "filled from the right edge";
  EXPECT_NEAR(bar.uv[0].x, 0.7f, 1e-4f) << "showing the right part of the picture";

  // Sliced: the corners keep the border's size (20 sprite pixels = 20 units = 10 pixels here).
  image->SetSprite(engine::ui::Sprite::Make(platform::PixelImage(64, 64), {20, 20, 20, 20}));
  image->SetType(engine::ui::ImageType::Sliced);
  RunFrames(1);
  ASSERT_EQ(recorder_->quads.size(), 9u);
  const platform::Quad& corner = recorder_->quads[0];  // bottom-left
  // Corner 0 is the piece's top-left, 1 its top-right and 3 its bottom-left, with y down, so both
  // differences come out positive.
  EXPECT_NEAR(corner.corners[1].x - corner.corners[0].x, 10.0f, 1e-3f);
  EXPECT_NEAR(corner.corners[3].y - corner.corners[0].y, 10.0f, 1e-3f);
  EXPECT_NEAR(corner.uv[1].x, 20.0f / 64.0f, 1e-5f);
  EXPECT_NEAR(coverage(), 1.0f, 1e-4f);
  // A border that ends between two pixels (21 units, 10.5 pixels): the pieces meet on a whole
  // pixel, since a renderer rounding each piece on its own would leave a line between them.
  image->SetSprite(engine::ui::Sprite::Make(platform::PixelImage(64, 64), {21, 21, 21, 21}));
  RunFrames(1);
  ASSERT_EQ(recorder_->quads.size(), 9u);
  // The outer edges already lie on whole pixels (170 to 370 across), so rounding shifts only the
  // inner seams and the coverage stays 1.
  for (const auto& quad : recorder_->quads) {
    for (const auto& point : quad.corners) {
      EXPECT_EQ(point.x, std::round(point.x));
      EXPECT_EQ(point.y, std::round(point.y));
    }
  }
  EXPECT_NEAR(coverage(), 1.0f, 1e-4f);
}

TEST_F(UiDrawTest, ASpriteIsUploadedOnceAndGivenBackWithTheCanvases) {
  auto sprite = engine::ui::Sprite::Make(platform::PixelImage(8, 8));
  for (const char* name : {"One", "Two"}) {
    ui_testing::Comp<Image>(AddImage(canvas_, name, {100, 100})).SetSprite(sprite);
  }
  RunFrames(3);
  // Two images over three frames share one upload, so the texture belongs to the sprite and not to
  // each image.
  EXPECT_EQ(recorder_->created, 1);
  ASSERT_EQ(recorder_->quads.size(), 2u);
  EXPECT_EQ(recorder_->quads[0].texture, recorder_->quads[1].texture);
  // Equal handles alone would also pass if both images were drawn without a texture.
  EXPECT_NE(recorder_->quads[0].texture, platform::kNoTexture);

  sprite->SetPicture(platform::PixelImage(16, 16));  // art redrawn: uploaded again, the old one freed
  RunFrames(1);
  EXPECT_EQ(recorder_->created, 2);
  EXPECT_EQ(recorder_->destroyed, 1);

  // The test still holds the sprite here, so it is the loss of the canvas that frees the texture.
  // The count of 2 is the replaced picture plus this last one.
  engine::Destroy(canvas_);
  RunFrames(1);
  EXPECT_EQ(recorder_->destroyed, 2) << "no canvas left to draw it";
}

// pixels is font size x canvas scale x the object's own scale, rounded. The 540-wide window has
// canvas scale 0.5, so 40 x 0.5 x 2 = 40, and the last case is 33 x 1 x 1.5 = 49.5.
struct TextSizeCase {
  platform::SizeI window;
  float fontSize;
  float scale;
  int pixels;
};

TEST_F(UiDrawTest, TextIsRasterisedAtThePixelSizeItLandsOnScreen) {
  SceneObject* object = canvas_->AddChild(engine::ui::MakeLabel("Title", "Level 12", 40));
  engine::ui::Centre(RectOf(*object), {800, 200}, {100, 0});
  const TextSizeCase cases[] = {
      {{540, 960}, 40, 1.0f, 20},
      {{1080, 1920}, 40, 1.0f, 40},
      {{540, 960}, 40, 2.0f, 40},
      {{1080, 1920}, 33, 1.5f, 50},  // 49.5 rounds up
  };
  for (const TextSizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << " " << c.fontSize << " " << c.scale);
    recorder_->SetOutputSize(c.window);
    ui_testing::Comp<engine::ui::Label>(object).SetFontSize(c.fontSize);
    RectOf(*object).SetLocalScale(c.scale);
    RunFrames(1);
    ASSERT_EQ(recorder_->texts.size(), 1u);
    EXPECT_EQ(recorder_->texts[0].pixelSize, c.pixels);
    // One texel per pixel, centred in the rectangle (middle-centre alignment).
    const platform::Quad& quad = recorder_->quads.at(0);
    // "Level 12" has 8 characters, each half the pixel size wide here: at 20 pixels the quad is 80
    // wide.
    EXPECT_NEAR(quad.corners[1].x - quad.corners[0].x, 8.0f * static_cast<float>(c.pixels) / 2.0f, 1e-3f);
    const Vec2 centre = Center(object);
    EXPECT_NEAR((quad.corners[0].x + quad.corners[1].x) * 0.5f, centre.x, 1.0f);
    EXPECT_NEAR((quad.corners[0].y + quad.corners[3].y) * 0.5f, centre.y, 1.0f);
  }
}

TEST_F(UiDrawTest, TextWrapsInsideTheRectangleAndTruncatesWhatDoesNotFit) {
  // 200 × 60 units = 100 × 30 pixels; 20-pixel text is 10 pixels a character and 25 a line.
  SceneObject* object = canvas_->AddChild(engine::ui::MakeLabel("Body", "aaaa bbbb cccc", 40));
  engine::ui::Centre(RectOf(*object), {200, 60});
  auto& label = ui_testing::Comp<engine::ui::Label>(object);
  label.SetAlignment(engine::ui::TextAlignment::UpperLeft);
  auto drawnTexts = [&] {
    RunFrames(1);
    std::vector<std::string> texts;
    for (const auto& request : recorder_->texts) texts.push_back(request.text);
    return texts;
  };
  // A line holds 10 characters. "aaaa bbbb" takes 9, and adding " cccc" would make 14, so the
  // third word wraps. Two lines need 50 pixels of the 30 available, yet both are drawn until
  // truncation is on.
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
  EXPECT_NEAR(recorder_->quads[1].corners[0].y - recorder_->quads[0].corners[0].y, 25.0f, 1e-3f);
  const auto corners = RectOf(*object).GetScreenCorners();
  // The two corner orders differ: top-left is index 1 in the rectangle's screen corners but index
  // 0 in a text quad.
  EXPECT_NEAR(recorder_->quads[0].corners[0].x, corners[1].x, 1.0f) << "upper left";
  EXPECT_NEAR(recorder_->quads[0].corners[0].y, corners[1].y, 1.0f);

  label.SetTruncate(true);
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"aaaa bbbb"}));
  label.SetWrap(false);
  // The single line is 140 pixels wide in a 100-pixel box and is still drawn whole, so truncation
  // here drops lines that are too low and does not cut long ones.
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"aaaa bbbb cccc"}));
  RectOf(*object).SetSizeDelta({80, 60});  // narrower than one word: wrapping breaks inside it
  label.SetWrap(true);
  // Truncation has to be off, because three lines need 75 pixels and the box is 30 high.
  label.SetTruncate(false);
  // 80 units are 40 pixels, or four characters, so each word gets its own line and the space at a
  // break is not drawn.
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
}

TEST_F(UiDrawTest, TaggedTextDrawsInItsColoursAndFadesWithTheLabel) {
  SceneObject* object = canvas_->AddChild(engine::ui::MakeLabel("Hint", "Join <color=red>red</color> dots", 40));
  engine::ui::Centre(RectOf(*object), {1000, 200});
  auto* label = &ui_testing::Comp<engine::ui::Label>(object);
  label->SetColor(Rgba{1, 1, 1, 0.5f});
  label->SetAlignment(engine::ui::TextAlignment::UpperLeft);
  RunFrames(1);
  // The tag splits the text into three pieces, "Join ", "red" and " dots", and is not drawn
  // itself.
  ASSERT_EQ(recorder_->texts.size(), 3u);
  EXPECT_EQ(recorder_->texts[1].text, "red");
  ExpectColor(recorder_->quads[0].color, Rgba{1, 1, 1, 0.5f}, "plain");
  // The tag replaces the label's red, green and blue but keeps its alpha of 0.5, which lets tagged
  // words fade with the rest.
  ExpectColor(recorder_->quads[1].color, Rgba{1, 0, 0, 0.5f}, "tagged");
  // Pieces sit side by side: "Join " is 5 characters of 10 pixels.
  EXPECT_NEAR(recorder_->quads[1].corners[0].x - recorder_->quads[0].corners[0].x, 50.0f, 1e-3f);
}

}  // namespace
