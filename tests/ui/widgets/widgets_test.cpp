// The widgets: the switch always reports and decides by the half pressed, the bar's width runs from
// its minimum to the track, the ring turns its halves, the line drops repeated points, a fade cut
// short never makes the fader interactive, safe-area fitting puts each inset at its own edge and
// fits again when the window's size or insets change, and a column whose least height does not fit
// is scaled down whole inside its parent (and taps still land on what is drawn).

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_test_fixture.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "ui/animation/fade_animation.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/animation/ui_component_base.hpp"
#include "ui/widgets/adjust_rect_transform_for_safe_area.hpp"
#include "ui/widgets/progress_bar.hpp"
#include "ui/widgets/progress_ring.hpp"
#include "ui/widgets/scale_column_to_fit.hpp"
#include "ui/widgets/toggle_slider.hpp"
#include "ui/widgets/ui_line.hpp"

namespace {

using engine::SceneObject;
using engine::ui::RectOf;
using engine::ui::Vec2;

// Supplies a canvas on a 1080 by 1920 output, where one canvas unit is one output pixel. Tests can
// therefore offset a pointer position by canvas units directly; the safe-area test changes the
// output size and loses that equality.
class WidgetsTest : public ui_testing::UiFixture {
 protected:
  WidgetsTest() {
    recorder_->SetOutputSize({1080, 1920});
    canvas_ = MakeCanvas();
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(WidgetsTest, TheSwitchReportsEverySetAndAPressDecidesByTheHalfItLandsIn) {
  SceneObject* track = AddImage(canvas_, "Track", {320, 100});
  SceneObject* knob = AddImage(track, "Knob", {100, 80});
  // The knob lies over the track and would otherwise take presses meant for the switch, which sits
  // on the track.
  knob->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
  auto& toggle = track->AddComponent<Korb::ToggleSlider>();
  toggle.handle = &RectOf(*knob);
  toggle.handleSlideArea = &RectOf(*track);
  toggle.handleColorGraphic = knob->GetComponent<engine::ui::Image>();
  toggle.handleOnColor = {0, 0, 1, 1};
  toggle.handleOffColor = {1, 0, 0, 1};
  std::vector<bool> reports;
  // Set before the first frame so the report made at start-up is caught too: together with the one
  // from SetToggle it gives the two entries expected below.
  toggle.OnValueChanged = [&reports](bool on) { reports.push_back(on); };
  RunFrames(1);
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_FLOAT_EQ(RectOf(*knob).AnchoredPosition().x, 100.0f) << "320 / 3.2 right of the centre";
  toggle.SetToggle(true, false);
  EXPECT_EQ(reports, (std::vector<bool>{true, true})) << "reported even when nothing changed";

  const Vec2 centre = Center(track);
  // The track reaches 160 either side of its centre and the knob, resting at +100, covers +50 to
  // +150. A press at -80 thus lands on bare track, and its half alone decides the value.
  Down({centre.x - 80, centre.y});  // the left half of a switch that is on
  EXPECT_FALSE(toggle.IsOn()) << "decided at the press";
  EXPECT_TRUE(toggle.IsHandleAnimating());
  Up({centre.x - 80, centre.y});
  // Long enough for the knob's slide to finish; its final place mirrors the first, 100 left of the
  // centre.
  RunGameSeconds(0.3);
  EXPECT_FALSE(toggle.IsHandleAnimating());
  EXPECT_NEAR(RectOf(*knob).AnchoredPosition().x, -100.0f, 0.01f);
  EXPECT_EQ(knob->GetComponent<engine::ui::Image>()->Color(), (platform::Rgba{1, 0, 0, 1}));
}

TEST_F(WidgetsTest, TheBarRunsFromItsMinimumToTheTrackAndTheRingTurnsItsHalves) {
  SceneObject* track = AddImage(canvas_, "Track", {800, 40});
  SceneObject* filled = track->AddChild(engine::ui::MakeImage("Bar"));
  engine::ui::Pin(RectOf(*filled), {0, 0.5f}, {10, 40});
  auto& bar = track->AddComponent<Korb::ProgressBar>();
  bar.barFillArea = &RectOf(*track);
  bar.bar = &RectOf(*filled);
  // Widths run linearly from 60 to the track's 800: at 0.5 that is 60 + 0.5 * 740 = 430. The order
  // makes the width change in each row (10, 60, 800, 430), so a stale width cannot pass.
  for (const auto& [progress, width] : std::vector<std::pair<float, float>>{{0, 60}, {1, 800}, {0.5f, 430}}) {
    const float before = RectOf(*filled).Size().x;
    bar.SetProgress(progress);
    EXPECT_FLOAT_EQ(RectOf(*filled).Size().x, before) << "set at the end of the frame";
    RunFrames(1);
    EXPECT_FLOAT_EQ(RectOf(*filled).Size().x, width) << progress;
  }
  bar.SetProgressAnimated(0.0f, 1.0f, 0.5f, 0.0f);
  // Unlike SetProgress, the animated form applies its starting width at once, without waiting for
  // a frame.
  EXPECT_FLOAT_EQ(RectOf(*filled).Size().x, 60.0f);
  RunGameSeconds(0.6);
  EXPECT_FLOAT_EQ(RectOf(*filled).Size().x, 800.0f);

  SceneObject* ring = AddImage(canvas_, "Ring", {200, 200});
  SceneObject* first = AddImage(ring, "First", {100, 200});
  SceneObject* second = AddImage(ring, "Second", {100, 200});
  auto& progress = ring->AddComponent<Korb::ProgressRing>();
  progress.firstHalf = &RectOf(*first);
  progress.secondHalf = &RectOf(*second);
  // Each half stands for 180 degrees and is turned by the part still unfilled. 0.75 is 270
  // degrees: the first half is full and stays at 0, the second has 90 of its 180 and is turned by
  // the other 90. At zero progress the first half is turned the whole 180.
  progress.SetProgress(0.75f);
  EXPECT_FLOAT_EQ(first->LocalRotation().z, 0.0f);
  EXPECT_FLOAT_EQ(second->LocalRotation().z, 90.0f);
  progress.SetProgress(0.0f);
  EXPECT_FLOAT_EQ(first->LocalRotation().z, 180.0f);
}

TEST_F(WidgetsTest, TheLineDropsRepeatedPointsAndBuildsCapsSegmentsAndOuterJoints) {
  SceneObject* object = canvas_->AddChild(engine::SceneObject::Make("Line"));
  engine::ui::Stretch(RectOf(*object));
  auto& line = object->AddComponent<Korb::UILine>();
  line.thickness = 10;
  line.lineRoundness = 4;
  // Both repeats follow directly on their equals, and three corner points remain: two segments
  // meeting at one right-angled joint.
  line.SetPoints({{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 100}});
  EXPECT_EQ(line.LinePoints().size(), 3u);
  // Two caps of 4, two segments of 2, one joint of 4 triangles.
  EXPECT_EQ(line.Triangles().size(), 3u * (4 + 4 + 2 + 2 + 4));
  // Points that all coincide collapse to one, which has no direction to build a segment or cap
  // along, so no triangles result. This is also the only shape a frame is run with, so nothing may
  // have been drawn.
  line.SetPoints({{5, 5}, {5, 5}, {5, 5}});
  EXPECT_EQ(line.LinePoints().size(), 1u);
  EXPECT_TRUE(line.Triangles().empty());
  RunFrames(1);
  EXPECT_TRUE(recorder_->quads.empty());
}

TEST_F(WidgetsTest, AFadeOutDuringAFadeInCancelsItsCompletion) {
  SceneObject* cover = AddImage(canvas_, "Cover", {100, 100});
  auto& group = cover->AddComponent<engine::ui::CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  auto& fader = cover->AddComponent<Korb::FadeAnimation>();
  fader.canvasGroup = &group;
  fader.FadeIn(0.5f);
  RunGameSeconds(0.2);
  fader.FadeOut(0.2f);
  // Runs well past the moment the first fade would have ended, so a completion that survived the
  // cut would have made the group interactable by now.
  RunGameSeconds(1.0);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.interactable);
  // The counterpart: an uninterrupted fade on the same fader does make the group interactable and
  // blocks raycasts, so the false above comes from the interruption.
  fader.FadeIn(0.2f);
  RunGameSeconds(0.5);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(WidgetsTest, ShakePulseAndTwistSwingOnGameTimeAndEndWhereTheyBegan) {
  SceneObject* object = AddImage(canvas_, "Badge", {100, 100}, {40, 0});
  auto& effects = object->AddComponent<Korb::UIAnimationBehaviour>();
  RunFrames(1);
  // The three effects run together on one object and must not disturb each other: the shake moves
  // x around 40, the pulse changes the scale, the twist the rotation.
  effects.Shake(40.0f, 3, 20.0f, 0.1f);
  effects.Pulse({1.0f, 1.0f}, 2, 1.2f, 0.2f);
  effects.Twist(2, 15.0f, 0.1f);
  // With 0.1 s a swing, the shake is now at 40 - 20 = 20 and the twist at -15 degrees, while the
  // 0.2 s pulse is halfway.
  RunGameSeconds(0.1);
  EXPECT_NEAR(RectOf(*object).AnchoredPosition().x, 20.0f, 1.0f) << "first swing to the left";
  EXPECT_NEAR(object->LocalRotation().z, -15.0f, 1.0f);
  EXPECT_NEAR(object->LocalScale().x, 1.2f, 0.02f) << "half a pulse: at its largest";
  RunGameSeconds(0.1);
  EXPECT_NEAR(RectOf(*object).AnchoredPosition().x, 60.0f, 1.0f) << "then to the right";
  // By 0.7 s all three have ended, and each property must be back at its starting value rather
  // than at its last swing.
  RunGameSeconds(0.5);
  EXPECT_NEAR(RectOf(*object).AnchoredPosition().x, 40.0f, 0.01f);
  EXPECT_NEAR(object->LocalScale().x, 1.0f, 0.001f);
  EXPECT_NEAR(object->LocalRotation().z, 0.0f, 0.001f);
  EXPECT_TRUE(object->GetComponents<Korb::UIAnimation>().empty()) << "the tweens are gone";
}

TEST_F(WidgetsTest, SafeAreaFittingPutsEachInsetAtItsOwnEdgeAndFollowsANewWindow) {
  backend_->SetSafeArea({0, 90, 0, 60});  // a notch and a home bar, output pixels
  recorder_->SetOutputSize({540, 960});   // canvas scale 0.5
  SceneObject* screen = canvas_->AddChild(engine::ui::MakeRect("Screen"));
  engine::ui::Stretch(RectOf(*screen));
  screen->AddComponent<Korb::AdjustRectTransformForSafeArea>();
  RunFrames(2);
  const auto corners = RectOf(*screen).GetScreenCorners();  // bottom-left, top-left, ...
  EXPECT_NEAR(corners[1].y, 90.0f, 0.01f) << "below the notch";
  EXPECT_NEAR(corners[0].y, 960.0f - 60.0f, 0.01f) << "above the home bar";
  EXPECT_NEAR(corners[0].x, 0.0f, 0.01f);

  // A wider window: the column has margins, so a side inset narrower than them changes nothing.
  backend_->SetSafeArea({100, 90, 0, 60});
  recorder_->SetOutputSize({1200, 960});
  RunFrames(2);
  const auto wide = RectOf(*screen).GetScreenCorners();
  EXPECT_NEAR(wide[1].y, 90.0f, 0.01f);
  EXPECT_NEAR(wide[0].x, (1200.0f - 540.0f) / 2.0f, 0.01f) << "the column's own left edge";

  // A turn to a phone of another scale and other insets (a side one reaching into the column):
  // every margin is fitted again.
  backend_->SetSafeArea({40, 132, 0, 63});
  recorder_->SetOutputSize({1080, 1920});  // scale 1
  RunFrames(2);
  const auto turned = RectOf(*screen).GetScreenCorners();
  EXPECT_NEAR(turned[1].y, 132.0f, 0.01f);
  EXPECT_NEAR(turned[0].y, 1920.0f - 63.0f, 0.01f);
  EXPECT_NEAR(turned[0].x, 40.0f, 0.01f);
  EXPECT_NEAR(turned[2].x, 1080.0f, 0.01f);
}

TEST_F(WidgetsTest, AColumnTooTallForItsRoomIsScaledDownWholeAndStillAnswersTaps) {
  // A 1000-high area holding a column of three 300-high rows 20 apart (least 300 each) with 40 of
  // padding above and below: 1020 at the least, 20 more than the room.
  SceneObject* area = AddImage(canvas_, "Area", {800, 1000});
  SceneObject* column = area->AddChild(engine::ui::MakeRect("Column"));
  engine::ui::Stretch(RectOf(*column));
  auto& group = column->AddComponent<engine::ui::VerticalLayoutGroup>();
  group.SetPadding({0, 0, 40, 40});
  group.SetSpacing(20);
  std::vector<SceneObject*> rows;
  for (const char* name : {"A", "B", "C"}) {
    SceneObject* row = AddImage(column, name, {800, 300});
    auto& element = row->AddComponent<engine::ui::LayoutElement>();
    element.SetPreferredHeight(300);
    element.SetMinHeight(300);
    rows.push_back(row);
  }
  int taps = 0;
  rows.back()->AddComponent<engine::ui::Button>().onClick.AddListener(*canvas_, [&taps] { ++taps; });
  auto& fit = column->AddComponent<Korb::ScaleColumnToFit>();
  RunFrames(2);
  const auto room = RectOf(*area).GetScreenCorners();  // bottom-left, top-left, ...
  const auto last = RectOf(*rows.back()).GetScreenCorners();
  EXPECT_NEAR(fit.Scale(), 1000.0f / 1020.0f, 1e-4f);
  EXPECT_NEAR(last[0].y, room[0].y - 40.0f * fit.Scale(), 0.05f) << "the last row ends inside, its padding under it";
  EXPECT_NEAR(RectOf(*rows.front()).GetScreenCorners()[1].y, room[1].y + 40.0f * fit.Scale(), 0.05f);
  EXPECT_NEAR(last[3].x - last[0].x, 800.0f, 0.05f) << "as wide as the room";
  Tap({Center(rows.back()).x, last[0].y - 5.0f});
  EXPECT_EQ(taps, 1) << "the bottom edge of the last row as drawn answers";

  // Room enough again (a banner's room given back): full size, as laid out without the fitting.
  RectOf(*area).SetSizeDelta({800, 1200});
  RunFrames(2);
  EXPECT_FLOAT_EQ(fit.Scale(), 1.0f);
  EXPECT_NEAR(RectOf(*rows.back()).GetScreenCorners()[0].y - RectOf(*rows.back()).GetScreenCorners()[1].y, 300.0f,
              0.05f);
}

}  // namespace
