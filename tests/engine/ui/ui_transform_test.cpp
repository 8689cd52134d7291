// Scale and rotation of objects without a layout rectangle (a plain group in a canvas) place what
// is below them, for drawing and for hits alike; edge offsets read and set both edges.

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::SceneObject;
using engine::ui::RectOf;
using engine::ui::Vec2;

class UiTransformTest : public ui_testing::UiFixture {
 protected:
  UiTransformTest() {
    recorder_->SetOutputSize({1080, 1920});
    canvas_ = MakeCanvas();
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(UiTransformTest, APlainGroupScalesAndTurnsItsChildrenAboutItsParentsCentre) {
  SceneObject* parent = AddImage(canvas_, "Parent", {400, 400}, {200, 0});
  SceneObject* group = parent->AddChild(engine::SceneObject::Make("Group"));  // no layout rectangle
  SceneObject* child = AddImage(group, "Child", {100, 100}, {100, 0});
  int clicks = 0;
  auto& button = child->AddComponent<engine::ui::Button>();
  button.onClick.AddListener(button, [&clicks] { ++clicks; });
  RunFrames(1);
  const Vec2 before = Center(child);
  EXPECT_NEAR(before.x, 540 + 200 + 100, 0.01f);

  group->SetLocalScale({2, 2, 1});
  RunFrames(1);
  EXPECT_NEAR(Center(child).x, 540 + 200 + 200, 0.01f) << "twice as far from the parent's centre";
  const auto corners = RectOf(*child).GetScreenCorners();
  EXPECT_NEAR(corners[2].x - corners[1].x, 200, 0.01f) << "and twice as wide";
  // Drawn there too: the child's quad is the last one.
  ASSERT_FALSE(recorder_->quads.empty());
  EXPECT_NEAR(recorder_->quads.back().corners[1].x - recorder_->quads.back().corners[0].x, 200, 0.01f);

  group->SetLocalScale({1, 1, 1});
  group->SetLocalRotation({0, 0, 90});
  RunFrames(1);
  const Vec2 turned = Center(child);
  EXPECT_NEAR(turned.x, 540 + 200, 0.01f);
  EXPECT_NEAR(turned.y, 960 - 100, 0.01f) << "a quarter turn puts it above the centre (y down)";
  Tap(turned);
  EXPECT_EQ(clicks, 1) << "and it is hit where it is drawn";
  Tap(before);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTransformTest, EdgeOffsetsMoveOneEdgeAndKeepTheOther) {
  SceneObject* parent = AddImage(canvas_, "Parent", {400, 400});
  SceneObject* child = parent->AddChild(engine::ui::MakeRect("Child"));
  auto& rect = RectOf(*child);
  engine::ui::Stretch(rect, 10, 20, 30, 40);  // left, bottom, right, top
  EXPECT_FLOAT_EQ(rect.OffsetMin().x, 10);
  EXPECT_FLOAT_EQ(rect.OffsetMin().y, 20);
  EXPECT_FLOAT_EQ(rect.OffsetMax().x, -30);
  EXPECT_FLOAT_EQ(rect.OffsetMax().y, -40);
  rect.SetOffsetMax({-30, -100});
  const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, ...
  EXPECT_NEAR(corners[1].y, 960 + 200 - 100, 0.01f);
  EXPECT_NEAR(corners[0].y, 960 - 200 + 20, 0.01f) << "the bottom edge stays";
  rect.SetOffsetMin({0, 0});
  EXPECT_NEAR(rect.GetWorldCorners()[0].x, 540 - 200, 0.01f);
  EXPECT_NEAR(rect.GetWorldCorners()[2].x, 540 + 200 - 30, 0.01f) << "the right edge stays";
}

}  // namespace
