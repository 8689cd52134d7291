// The layout pass: vertical and grid groups place their active children (cell size, spacing,
// padding, flexible room, shrinking), fitters size their content, marks come from the changes
// that need them, and a pass with nothing marked does nothing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::SceneObject;
using engine::ui::ContentSizeFitter;
using engine::ui::GridLayoutGroup;
using engine::ui::LayoutAlignment;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::RectOf;
using engine::ui::Vec2;
using engine::ui::VerticalLayoutGroup;

class LayoutGroupTest : public ui_testing::UiFixture {
 protected:
  LayoutGroupTest() {
    recorder_->SetOutputSize({1080, 1920});  // scale 1
    canvas_ = MakeCanvas();
  }

  // A 600 x 1000 panel at the canvas's centre holding a group of type G.
  template <typename G>
  G& Panel(Vec2 size = {600, 1000}) {
    panel_ = AddImage(canvas_, "Panel", size);
    return panel_->AddComponent<G>();
  }
  SceneObject* Child(const char* name, Vec2 size) { return AddImage(panel_, name, size); }
  LayoutElement& Element(SceneObject* object) { return object->AddComponent<LayoutElement>(); }

  // The child's top edge below the panel's top, its left edge right of the panel's left, and size.
  struct Box {
    float left, top, width, height;
  };
  Box BoxOf(SceneObject* child) {
    const auto panel = RectOf(*panel_).GetWorldCorners();
    const auto corners = RectOf(*child).GetWorldCorners();
    return {corners[1].x - panel[1].x, panel[1].y - corners[1].y, corners[2].x - corners[1].x,
            corners[1].y - corners[0].y};
  }
  void ExpectBox(SceneObject* child, Box expected) {
    const Box box = BoxOf(child);
    EXPECT_NEAR(box.left, expected.left, 0.01f) << child->Name();
    EXPECT_NEAR(box.top, expected.top, 0.01f) << child->Name();
    EXPECT_NEAR(box.width, expected.width, 0.01f) << child->Name();
    EXPECT_NEAR(box.height, expected.height, 0.01f) << child->Name();
  }

  SceneObject* canvas_ = nullptr;
  SceneObject* panel_ = nullptr;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksActiveChildrenInsideItsPaddingAndSpacing) {
  auto& group = Panel<VerticalLayoutGroup>();
  group.SetPadding({10, 20, 30, 40});
  group.SetSpacing(5);
  SceneObject* a = Child("A", {100, 100});
  Element(a).SetPreferredWidth(100);
  SceneObject* hidden = Child("Hidden", {100, 300});
  SceneObject* b = Child("B", {100, 50});
  hidden->SetActive(false);
  RunFrames(1);
  ExpectBox(a, {10, 30, 570, 100});
  ExpectBox(b, {10, 135, 570, 50});

  // Switching a child on lays the group out again before the next frame is drawn.
  hidden->SetActive(true);
  RunFrames(1);
  ExpectBox(hidden, {10, 135, 570, 300});
  ExpectBox(b, {10, 440, 570, 50});
  EXPECT_FLOAT_EQ(group.PreferredSize().y, 30 + 100 + 5 + 300 + 5 + 50 + 40);

  // A child that keeps its own width (the group gave the others its width already) sits by the
  // alignment.
  group.SetControlChildWidth(false);
  group.SetChildAlignment(LayoutAlignment::UpperRight);
  RunFrames(1);
  ExpectBox(a, {480, 30, 100, 100});
}

TEST_F(LayoutGroupTest, ExtraHeightGoesToFlexibleChildrenAndShortRoomShrinksTowardTheMinimums) {
  auto& group = Panel<VerticalLayoutGroup>({600, 1000});
  SceneObject* header = Child("Header", {100, 200});
  SceneObject* spacer = Child("Spacer", {100, 0});
  SceneObject* board = Child("Board", {100, 600});
  SceneObject* footer = Child("Footer", {100, 100});
  Element(spacer).SetFlexibleHeight(1);
  LayoutElement& boardElement = Element(board);
  boardElement.SetFlexibleHeight(1);
  boardElement.SetPreferredHeight(600);
  boardElement.SetMinHeight(300);
  RunFrames(1);
  // 100 spare: half each to the spacer and the board.
  ExpectBox(header, {0, 0, 600, 200});
  ExpectBox(spacer, {0, 200, 600, 50});
  ExpectBox(board, {0, 250, 600, 650});
  ExpectBox(footer, {0, 900, 600, 100});

  // 700 of room for 900 preferred: the spacer is empty and only the board can give (600 down to
  // 300), by 200.
  RectOf(*panel_).SetSizeDelta({600, 700});
  RunFrames(1);
  ExpectBox(spacer, {0, 200, 600, 0});
  ExpectBox(board, {0, 200, 600, 400});
  ExpectBox(footer, {0, 600, 600, 100});
  (void)group;
}

TEST_F(LayoutGroupTest, GridPlacesCellsRowByRowInColumnsThatFitOrAreFixed) {
  auto& grid = Panel<GridLayoutGroup>({560, 1000});
  grid.SetCellSize({100, 80});
  grid.SetSpacing({20, 10});
  grid.SetPadding({10, 10, 10, 10});
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Child("Cell", {5, 5}));
  RunFrames(1);
  // (560 - 20 + 20) / 120 = 4 columns.
  EXPECT_EQ(grid.Columns(), 4);
  ExpectBox(cells[0], {10, 10, 100, 80});
  ExpectBox(cells[3], {370, 10, 100, 80});
  ExpectBox(cells[4], {10, 100, 100, 80});
  EXPECT_FLOAT_EQ(grid.PreferredSize().y, 10 + 80 + 10 + 80 + 10);

  grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  grid.SetChildAlignment(LayoutAlignment::UpperCenter);
  RunFrames(1);
  // Three columns are 340 wide: centred in 540 of room.
  ExpectBox(cells[0], {110, 10, 100, 80});
  ExpectBox(cells[6], {110, 190, 100, 80});
}

TEST_F(LayoutGroupTest, AFitterGrowsTheContentWithItsChildrenDownwardsFromTheTop) {
  auto& group = Panel<VerticalLayoutGroup>({600, 100});
  group.SetSpacing(10);
  engine::ui::Pin(RectOf(*panel_), {0.5f, 1.0f}, {600, 100});
  panel_->AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) Child("Row", {600, 90});
  RunFrames(1);
  EXPECT_FLOAT_EQ(RectOf(*panel_).Size().y, 4 * 90 + 3 * 10);
  EXPECT_NEAR(RectOf(*panel_).GetWorldCorners()[1].y, 1920.0f, 0.01f) << "the top stays pinned";

  // Immediate rebuild: the size is there before any frame runs.
  Child("Row", {600, 90});
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(*panel_));
  EXPECT_FLOAT_EQ(RectOf(*panel_).Size().y, 5 * 90 + 4 * 10);
}

TEST_F(LayoutGroupTest, ScaleAndRotationOfAChildMoveNothingElseAndAnIdlePassDoesNothing) {
  Panel<VerticalLayoutGroup>();
  SceneObject* a = Child("A", {100, 100});
  SceneObject* b = Child("B", {100, 100});
  RunFrames(1);
  const Box before = BoxOf(b);
  RectOf(*a).SetLocalScale(1.5f);
  RectOf(*a).SetLocalRotation(20.0f);
  EXPECT_FALSE(LayoutRebuilder::HasDirty()) << "a pulse or a twist is not a layout change";
  RunFrames(1);
  const Box after = BoxOf(b);
  EXPECT_FLOAT_EQ(after.top, before.top);
  EXPECT_FALSE(LayoutRebuilder::HasDirty());
}

TEST_F(LayoutGroupTest, ANewWindowSizeLaysEveryGroupOutAgainOnTheNextFrame) {
  // A group stretched over the canvas, which here follows the whole window.
  ui_testing::Comp<engine::ui::Canvas>(canvas_).SetPortraitColumn(false);
  panel_ = canvas_->AddChild(engine::ui::MakeRect("Column"));
  engine::ui::Stretch(RectOf(*panel_));
  panel_->AddComponent<VerticalLayoutGroup>();
  SceneObject* row = Child("Row", {10, 100});
  RunFrames(1);
  EXPECT_FLOAT_EQ(BoxOf(row).width, 1080);
  recorder_->SetOutputSize({1440, 1920});
  RunFrames(1);
  ExpectBox(row, {0, 0, 1440, 100});
  recorder_->SetOutputSize({1080, 2400});
  RunFrames(1);
  ExpectBox(row, {0, 0, 1080, 100});
}

}  // namespace
