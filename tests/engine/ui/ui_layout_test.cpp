// Layout rectangles: anchors, pivot, size, scale and rotation give the corners the game draws and
// hit-tests with; screen points map back to local points; the canvas follows the window.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::ui::Axis;
using engine::ui::LayoutRect;
using engine::ui::RectOf;
using engine::ui::Vec2;
using engine::ui::Vec3;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class UiLayoutTest : public ui_testing::UiFixture {
 protected:
  UiLayoutTest() {
    recorder_->SetOutputSize({1080, 1920});  // scale 1: canvas units are pixels (y flipped)
    canvas_ = MakeCanvas();
    // The parent of the cases: 400 × 200, centred 100 right and 50 up of the screen's centre, so it
    // spans x 440..840 and y 910..1110 in canvas units.
    parent_ = AddImage(canvas_, "Parent", {400, 200}, {100, 50});
  }
  engine::SceneObject* canvas_ = nullptr;
  engine::SceneObject* parent_ = nullptr;
};

struct Placement {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vec3 scale{1, 1, 1};
  float rotation = 0.0f;
  Vec2 bottomLeft, topLeft, topRight, bottomRight;  // canvas units
};

TEST_F(UiLayoutTest, AnchorsPivotSizeScaleAndRotationGiveTheWorldCorners) {
  // clang-format off
  const std::vector<Placement> cases = {
      // name                 anchorMin    anchorMax    pivot        position   sizeDelta   scale      turn
      //                      bottom-left  top-left     top-right    bottom-right (canvas units)
      {"centred",             {.5f, .5f},  {.5f, .5f},  {.5f, .5f},  {0, 0},    {100, 50},  {1, 1, 1}, 0,
                              {590, 985},  {590, 1035}, {690, 1035}, {690, 985}},
      {"stretched, inset",    {0, 0},      {1, 1},      {.5f, .5f},  {0, 0},    {-20, -10}, {1, 1, 1}, 0,
                              {450, 915},  {450, 1105}, {830, 1105}, {830, 915}},
      {"pinned bottom-left",  {0, 0},      {0, 0},      {0, 0},      {10, 20},  {50, 50},   {1, 1, 1}, 0,
                              {450, 930},  {450, 980},  {500, 980},  {500, 930}},
      {"pinned top-right",    {1, 1},      {1, 1},      {1, 1},      {-5, -5},  {40, 20},   {1, 1, 1}, 0,
                              {795, 1085}, {795, 1105}, {835, 1105}, {835, 1085}},
      {"left half",           {0, .5f},    {.5f, .5f},  {0, .5f},    {0, 0},    {0, 30},    {1, 1, 1}, 0,
                              {440, 995},  {440, 1025}, {640, 1025}, {640, 995}},
      {"scaled at the pivot", {.5f, .5f},  {.5f, .5f},  {0, 0},      {0, 0},    {100, 50},  {2, 3, 1}, 0,
                              {640, 1010}, {640, 1160}, {840, 1160}, {840, 1010}},
      {"quarter turn left",   {.5f, .5f},  {.5f, .5f},  {.5f, .5f},  {0, 0},    {100, 50},  {1, 1, 1}, 90,
                              {665, 960},  {615, 960},  {615, 1060}, {665, 1060}},
  };
  // clang-format on
  for (const Placement& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* object = parent_->AddChild(engine::ui::MakeRect(c.name));
    LayoutRect& rect = RectOf(*object);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.position);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetLocalScale(c.scale);
    rect.SetLocalRotation(c.rotation);
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], c.bottomLeft, "bottom-left");
    ExpectNear(corners[1], c.topLeft, "top-left");
    ExpectNear(corners[2], c.topRight, "top-right");
    ExpectNear(corners[3], c.bottomRight, "bottom-right");
    // Window pixels are the same numbers with y flipped (scale 1).
    const auto screen = rect.GetScreenCorners();
    ExpectNear(screen[0], {c.bottomLeft.x, 1920 - c.bottomLeft.y}, "screen bottom-left");
  }
  // Tilting about y (a card flip) narrows the rectangle by the angle's cosine, then mirrors it.
  LayoutRect& card = RectOf(*parent_->AddChild(engine::ui::MakeRect("Card")));
  card.SetLocalRotation(Vec3{0, 60, 0});
  ExpectNear(card.GetWorldCorners()[3], {640 + 25, 960}, "tilted bottom-right");
  card.SetLocalRotation(Vec3{0, 180, 0});
  ExpectNear(card.GetWorldCorners()[3], {640 - 50, 960}, "flipped bottom-right");
}

TEST_F(UiLayoutTest, ScreenPointsMapToLocalPointsAndBack) {
  recorder_->SetOutputSize({540, 960});
  engine::SceneObject* object = parent_->AddChild(engine::ui::MakeRect("Turned"));
  LayoutRect& rect = RectOf(*object);
  rect.SetPivot({0.25f, 0.75f});
  rect.SetSizeDelta({120, 80});
  rect.SetLocalScale(Vec3{1.5f, 0.5f, 1});
  rect.SetLocalRotation(30);

  for (Vec2 local : {Vec2{0, 0}, Vec2{-30, -60}, Vec2{90, 20}, Vec2{12.5f, -7.25f}}) {
    const Vec2 screen = rect.Frame().screen.Apply(local);
    Vec2 back;
    ASSERT_TRUE(rect.ScreenPointToLocalPoint(screen, back));
    ExpectNear(back, local, "round trip");
  }
  // Local points are relative to the pivot, y up, in canvas units (2 per pixel at this window).
  LayoutRect& plain = RectOf(*parent_->AddChild(engine::ui::MakeRect("Plain")));
  plain.SetPivot({0, 0});
  const Vec2 pivot = plain.GetScreenCorners()[0];
  Vec2 local;
  ASSERT_TRUE(plain.ScreenPointToLocalPoint({pivot.x + 10, pivot.y - 20}, local));
  ExpectNear(local, {20, 40}, "right and up of the pivot");

  // A rectangle squashed to nothing has no local points and contains nothing.
  const Vec2 centre = rect.ScreenCenter();
  rect.SetLocalScale(Vec3{0, 0, 1});
  Vec2 ignored;
  EXPECT_FALSE(rect.ScreenPointToLocalPoint(centre, ignored));
  EXPECT_FALSE(rect.ContainsScreenPoint(centre));
}

TEST_F(UiLayoutTest, TheCanvasFitsTheReferenceResolutionIntoEveryWindow) {
  struct Window {
    platform::SizeI size;
    float scale;
    Vec2 window;  // the window in canvas units
    Vec2 column;  // the root rectangle of a portrait column
  };
  const std::vector<Window> windows = {
      {{1080, 1920}, 1.0f, {1080, 1920}, {1080, 1920}},  {{540, 960}, 0.5f, {1080, 1920}, {1080, 1920}},
      {{1440, 1920}, 1.0f, {1440, 1920}, {1080, 1920}},   // wider than the reference: a centred column
      {{1080, 2400}, 1.0f, {1080, 2400}, {1080, 2400}},   // a tall phone: more room up and down
      {{800, 600}, 0.3125f, {2560, 1920}, {1080, 1920}},  // landscape: the reference height fits
  };
  auto& canvas = ui_testing::Comp<engine::ui::Canvas>(canvas_);
  engine::SceneObject* corner = canvas_->AddChild(engine::ui::MakeRect("TopRight"));
  engine::ui::Pin(RectOf(*corner), {1, 1}, {100, 100});
  engine::SceneObject* background = canvas_->AddChild(engine::ui::MakeRect("Background"));
  engine::ui::Stretch(RectOf(*background));
  RectOf(*background).SetFillsWindow(true);
  for (const bool column : {true, false}) {
    canvas.SetPortraitColumn(column);
    for (const Window& w : windows) {
      SCOPED_TRACE(testing::Message() << w.size.width << "x" << w.size.height << (column ? " column" : " no column"));
      recorder_->SetOutputSize(w.size);
      RunFrames(1);
      const Vec2 root = column ? w.column : w.window;
      EXPECT_FLOAT_EQ(canvas.Scale(), w.scale);
      ExpectNear(canvas.RootSize(), root, "root");
      ExpectNear(canvas.WindowSize(), w.window, "window");
      // Something pinned to the top-right corner stays in the root's top-right corner: the window's
      // without a column, the centred column's with one.
      const float right = (static_cast<float>(w.size.width) + root.x * w.scale) * 0.5f;
      const auto screen = RectOf(*corner).GetScreenCorners();
      ExpectNear(screen[2], {right, 0.0f}, "pinned corner");
      ExpectNear(screen[0], {right - 100 * w.scale, 100 * w.scale}, "pinned size");
      // A background that fills the window reaches its sides either way.
      const auto fill = RectOf(*background).GetScreenCorners();
      ExpectNear(fill[1], {0.0f, 0.0f}, "background top-left");
      ExpectNear(fill[3], {static_cast<float>(w.size.width), static_cast<float>(w.size.height)}, "background");
    }
  }
}

TEST_F(UiLayoutTest, CachedPlacementsFollowParentsNewParentsAndSiblingMoves) {
  engine::SceneObject* child = parent_->AddChild(engine::ui::MakeRect("Child"));
  engine::ui::Stretch(RectOf(*child), 10, 10, 10, 10);
  LayoutRect& childRect = RectOf(*child);
  EXPECT_FLOAT_EQ(childRect.Size().x, 380);
  const std::uint64_t version = childRect.Frame().version;
  RunFrames(2);
  EXPECT_EQ(childRect.Frame().version, version) << "nothing changed, nothing recomputed";

  RectOf(*parent_).SetSizeDelta({600, 200});
  EXPECT_FLOAT_EQ(childRect.Size().x, 580);

  // A plain object between (no LayoutRect) counts as stretched over its parent.
  engine::SceneObject* other = AddImage(canvas_, "Other", {300, 300}, {-200, -400});
  engine::SceneObject* plain = other->AddChild(engine::SceneObject::Make("Plain"));
  child->SetParent(plain);
  EXPECT_FLOAT_EQ(childRect.Size().x, 280);
  ExpectNear(childRect.GetWorldCorners()[0], {540 - 200 - 150 + 10, 960 - 400 - 150 + 10}, "moved");

  // Reordering siblings changes what is on top, not where things are.
  const auto before = childRect.GetWorldCorners();
  other->SetAsFirstSibling();
  const auto after = childRect.GetWorldCorners();
  ExpectNear(after[0], before[0], "after sibling move");

  // Setting the size keeps the anchors and adjusts the size delta.
  childRect.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(childRect.SizeDelta().x, -200);
  EXPECT_FLOAT_EQ(childRect.Size().x, 100);
  childRect.SetSizeWithCurrentAnchors(Axis::Vertical, 50);
  EXPECT_FLOAT_EQ(childRect.Size().y, 50);
}

// The visible step of a tween that moves an element: a window pixel in canvas units while the
// element is drawn, never while it is not, every frame outside a canvas.
TEST_F(UiLayoutTest, APixelStepIsAWindowPixelWhereTheElementShowsAndNeverWhereItDoesNot) {
  using engine::ui::Canvas;
  using engine::ui::CanvasGroup;
  constexpr float kNever = std::numeric_limits<float>::infinity();
  engine::SceneObject* child = AddImage(parent_, "Child", {50, 50});
  EXPECT_FLOAT_EQ(Canvas::PixelStepOf(*child), 1.0f);
  recorder_->SetOutputSize({540, 960});
  EXPECT_FLOAT_EQ(Canvas::PixelStepOf(*child), 2.0f);

  auto& group = parent_->AddComponent<CanvasGroup>();
  group.alpha = 0.0f;  // a screen out of view
  EXPECT_EQ(Canvas::PixelStepOf(*child), kNever);
  auto& own = child->AddComponent<CanvasGroup>();
  own.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(Canvas::PixelStepOf(*child), 2.0f) << "a group that ignores its parents shows";
  own.ignoreParentGroups = false;
  group.alpha = 0.5f;
  EXPECT_FLOAT_EQ(Canvas::PixelStepOf(*child), 2.0f);
  group.SetEnabled(false);
  group.alpha = 0.0f;
  EXPECT_FLOAT_EQ(Canvas::PixelStepOf(*child), 2.0f) << "a disabled group hides nothing";

  parent_->SetActive(false);
  EXPECT_EQ(Canvas::PixelStepOf(*child), kNever);
  const auto loose = engine::SceneObject::Make("Loose");
  EXPECT_EQ(Canvas::PixelStepOf(*loose), 0.0f);
}

}  // namespace
