// The scroll view: drags move the content, past an edge elastically or not at all, a release
// flings it on real time, a press stops a fling even on a row's button, a drag that starts on a
// button scrolls instead of clicking, the wheel scrolls, the position reads and sets, and content
// shorter than the view stays at its top.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::SceneObject;
using engine::ui::RectOf;
using engine::ui::ScrollRect;
using engine::ui::Vec2;

class ScrollRectTest : public ui_testing::UiFixture {
 protected:
  ScrollRectTest() {
    recorder_->SetOutputSize({1080, 1920});  // scale 1: a pixel is a canvas unit (y flipped)
    SceneObject* canvas = MakeCanvas();
    // An 800-unit viewport at the screen's centre (pixels 560..1360 from the top) over 2000 units
    // of content pinned at its top.
    SceneObject* viewport = AddImage(canvas, "Viewport", {600, 800}, {}, {0, 0, 0, 1});
    viewport->AddComponent<engine::ui::RectMask>();
    scroll_ = &viewport->AddComponent<ScrollRect>();
    content_ = viewport->AddChild(engine::ui::MakeRect("Content"));
    engine::ui::Pin(RectOf(*content_), {0.5f, 1.0f}, {600, 2000});
    scroll_->content = &RectOf(*content_);
    for (int i = 0; i < 10; ++i) {
      SceneObject* row = content_->AddChild(engine::ui::MakeButton("Row", ""));
      engine::ui::Pin(RectOf(*row), {0.5f, 1.0f}, {600, 190}, {0, -200.0f * static_cast<float>(i)});
      auto& button = ui_testing::Comp<engine::ui::Button>(row);
      button.onClick.AddListener(button, [this] { ++clicks_; });
      rows_.push_back(row);
    }
    scroll_->onValueChanged.AddListener(*scroll_, [this](Vec2 position) { changes_.push_back(position.y); });
    RunFrames(1);
  }

  [[nodiscard]] float ContentY() const { return RectOf(*content_).AnchoredPosition().y; }
  // The centre of a row wholly inside the viewport (pixels 560..1360).
  Vec2 VisibleRow() {
    for (SceneObject* row : rows_) {
      const Vec2 centre = Center(row);
      if (centre.y > 700 && centre.y < 1200) return centre;
    }
    ADD_FAILURE() << "no row in view";
    return {};
  }
  // A drag in steps of 20 pixels a frame from `from`, `dy` pixels down (negative: up), then a lift.
  void Drag(Vec2 from, float dy, bool lift = true) {
    Down(from);
    const int steps = static_cast<int>(std::fabs(dy) / 20.0f);
    for (int i = 1; i <= steps; ++i) Move({from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
    if (lift) Up({from.x, from.y + dy});
  }

  ScrollRect* scroll_ = nullptr;
  SceneObject* content_ = nullptr;
  std::vector<SceneObject*> rows_;
  int clicks_ = 0;
  std::vector<float> changes_;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndTheReleaseFlingsItUntilItSlowsToAStop) {
  Drag({540, 1200}, -400, false);  // pointer up 400 pixels: the content follows, up
  EXPECT_NEAR(ContentY(), 400.0f, 0.5f);
  EXPECT_TRUE(scroll_->IsDragging());
  Up({540, 800});
  const float released = ContentY();
  EXPECT_GT(scroll_->Velocity().y, 500.0f) << "20 units a sixtieth of a second";
  RunFrames(10);
  EXPECT_GT(ContentY(), released) << "it keeps going";
  const float speed = scroll_->Velocity().y;
  RunFrames(10);
  EXPECT_LT(scroll_->Velocity().y, speed) << "and slows down";
  RunGameSeconds(8);
  EXPECT_EQ(scroll_->Velocity().y, 0.0f);
  EXPECT_LE(ContentY(), 1200.0f + 0.5f) << "never past the bottom for long";
  EXPECT_FALSE(changes_.empty());
}

TEST_F(ScrollRectTest, APressStopsAFlingEvenOnARowButtonAndOnlyATapClicks) {
  Drag({540, 1300}, -300);
  ASSERT_GT(scroll_->Velocity().y, 0.0f);
  RunFrames(2);
  const Vec2 onRow = VisibleRow();
  Down(onRow);
  EXPECT_EQ(scroll_->Velocity().y, 0.0f) << "the touch stopped the fling";
  const float stopped = ContentY();
  Up(onRow);
  RunFrames(5);
  EXPECT_NEAR(ContentY(), stopped, 0.01f);
  EXPECT_EQ(clicks_, 1) << "a tap on the row clicks it";

  // A drag that starts on the button scrolls the list and does not click.
  Drag(VisibleRow(), 200);
  EXPECT_LT(ContentY(), stopped - 100.0f);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollRectTest, PastTheTopAnElasticContentFollowsLessAndSpringsBackAClampedOneStops) {
  Drag({540, 800}, 300, false);  // pull down at the top
  const float pulled = ContentY();
  EXPECT_LT(pulled, -20.0f);
  EXPECT_GT(pulled, -300.0f) << "the rubber band gives less than the pointer moved";
  Up({540, 1100});
  RunGameSeconds(1);
  EXPECT_NEAR(ContentY(), 0.0f, 1.0f);

  scroll_->movementType = ScrollRect::MovementType::Clamped;
  Drag({540, 800}, 300);
  EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
  Drag({540, 1340}, -1300);  // and past the bottom: 2000 - 800 = 1200 at most
  RunGameSeconds(3);
  EXPECT_NEAR(ContentY(), 1200.0f, 0.01f);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewRestsAtTheTopWhereverItIsDragged) {
  RectOf(*content_).SetSizeDelta({600, 500});  // a list of a few rows in the 800-unit view
  RunFrames(2);
  EXPECT_NEAR(ContentY(), 0.0f, 0.01f) << "at rest";
  for (const float dy : {-300.0f, 300.0f}) {  // pushed up, pulled down
    Drag({540, dy < 0.0f ? 1300.0f : 600.0f}, dy);
    RunGameSeconds(1);
    EXPECT_NEAR(ContentY(), 0.0f, 1.0f) << "back at the top after a drag of " << dy;
  }
  scroll_->movementType = ScrollRect::MovementType::Clamped;
  Drag({540, 1300}, -300);
  RunGameSeconds(1);
  EXPECT_NEAR(ContentY(), 0.0f, 0.01f) << "clamped: it does not move at all";
}

TEST_F(ScrollRectTest, FlingsRunOnRealTimeAndADisabledScrollViewDoesNotScroll) {
  engine::Time::SetTimeScale(0.0f);
  Drag({540, 1300}, -300);
  const float released = ContentY();
  RunFrames(10);
  EXPECT_GT(ContentY(), released) << "the game is frozen, the list is not";
  engine::Time::SetTimeScale(1.0f);

  scroll_->SetEnabled(false);
  EXPECT_EQ(scroll_->Velocity().y, 0.0f);
  const float before = ContentY();
  RunFrames(5);
  Drag({540, 1300}, -300);
  EXPECT_FLOAT_EQ(ContentY(), before);
}

TEST_F(ScrollRectTest, TheNormalisedPositionReadsAndSetsAndTheWheelScrolls) {
  EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f) << "the top";
  scroll_->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(ContentY(), 1200.0f, 0.01f);
  scroll_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(ContentY(), 600.0f, 0.01f);
  RunFrames(1);
  ASSERT_FALSE(changes_.empty());
  EXPECT_NEAR(changes_.back(), 0.5f, 1e-4f) << "a move by code is reported too";

  scroll_->movementType = ScrollRect::MovementType::Clamped;
  platform::InputEvent wheel;
  wheel.type = platform::InputEvent::Type::Scroll;
  wheel.x = 540;
  wheel.y = 960;
  wheel.scrollY = -2;  // two notches towards the player: further down the list
  backend_->Inject(wheel);
  RunFrames(1);
  EXPECT_NEAR(ContentY(), 600.0f + 2 * scroll_->scrollSensitivity, 0.01f);
  wheel.x = 50;  // beside the scroll view: nothing to scroll
  backend_->Inject(wheel);
  RunFrames(1);
  EXPECT_NEAR(ContentY(), 600.0f + 2 * scroll_->scrollSensitivity, 0.01f);
}

}  // namespace
