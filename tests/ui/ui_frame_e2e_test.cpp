// The frame end to end, through real pointer and key events on a small scene: forward to a screen
// and back, a popup the back key may not close, one it closes as cancelled, popups first and the
// home screen last for the back key, and a frozen clock holding transitions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.hpp"
#include "engine/ui/ui_test_fixture.hpp"
#include "frame_test_scene.hpp"

namespace {

using Korb::Popup;

class UiFrameEndToEnd : public ui_testing::UiFixture {
 protected:
  UiFrameEndToEnd() {
    scene_ = frame_test::BuildFrameScene(ActiveScene());
    RunFrames(2);
  }
  void Back() {
    backend_->InjectKey(platform::KeyCode::Back);
    RunFrames(1);
  }
  void Settle() { RunGameSeconds(0.5); }
  [[nodiscard]] std::string Current() const { return scene_.screens->CurrentScreenId().value_or("none"); }

  frame_test::FrameScene scene_;
};

TEST_F(UiFrameEndToEnd, OpensBacksOutOfAndClosesScreensAndPopupsThroughTapsAndTheBackKey) {
  ASSERT_EQ(Current(), "main");
  EXPECT_TRUE(scene_.main->IsVisible());
  EXPECT_FALSE(scene_.game->IsVisible());

  Tap(Center(scene_.play));
  EXPECT_EQ(Current(), "game");
  Settle();
  EXPECT_TRUE(scene_.game->IsVisible());
  EXPECT_FALSE(scene_.main->IsVisible()) << "hidden once its fade ended";
  EXPECT_EQ(scene_.screens->BackStack(), (std::vector<std::string>{"main"}));

  // The result popup refuses the back key: nothing closes and the screen stays.
  Tap(Center(scene_.solve));
  Settle();
  ASSERT_EQ(scene_.levelComplete->GetState(), Popup::State::Shown);
  ASSERT_EQ(scene_.journal->lastInData.size(), 2u);
  EXPECT_EQ(*scene_.journal->lastInData[0].Get<int>(), 12);
  Back();
  Settle();
  EXPECT_EQ(scene_.levelComplete->GetState(), Popup::State::Shown);
  EXPECT_EQ(Current(), "game");
  // A tap beside the popup's panel lands on its dim backdrop, not on the screen behind.
  Tap(Center(scene_.gameBack));
  EXPECT_EQ(Current(), "game");
  Tap(Center(scene_.next));
  EXPECT_EQ(scene_.journal->lines, (std::vector<std::string>{"level_complete closed cancelled=0 next_level"}));
  Settle();
  EXPECT_EQ(scene_.levelComplete->GetState(), Popup::State::Hidden);

  // With no popup open the back key goes back; the screen left is not pushed.
  Back();
  EXPECT_EQ(Current(), "main");
  Settle();
  EXPECT_TRUE(scene_.screens->BackStack().empty());

  // Settings: the back key closes it, as a cancel, and the home screen stays.
  Tap(Center(scene_.openSettings));
  Settle();
  ASSERT_EQ(scene_.settings->GetState(), Popup::State::Shown);
  bool cancelled = false;
  scene_.popups->Show("settings", nullptr, [&cancelled](bool c, const Korb::EventPayload*) { cancelled = c; });
  Back();
  EXPECT_EQ(scene_.settings->GetState(), Popup::State::Hidding);
  EXPECT_FALSE(cancelled) << "a second show of an open popup stored no callback";
  EXPECT_EQ(Current(), "main");
  EXPECT_FALSE(engine_->QuitRequested());
  Settle();

  // Back on the home screen with nothing open quits.
  Back();
  EXPECT_TRUE(engine_->QuitRequested());
}

TEST_F(UiFrameEndToEnd, TheBackButtonAndPacksGoThroughTheBackStackAndAFrozenClockHoldsTransitions) {
  Tap(Center(scene_.packs));
  Settle();
  EXPECT_EQ(Current(), "bundles");
  Tap(Center(scene_.bundlesBack));
  Settle();
  EXPECT_EQ(Current(), "main");

  engine::Time::SetTimeScale(0.0f);
  Tap(Center(scene_.play));
  RunFrames(60);
  // The swipe has not moved: the game screen still waits off to the right.
  EXPECT_GT(engine::ui::RectOf(scene_.game->Object()).AnchoredPosition().x, 1000.0f);
  engine::Time::SetTimeScale(1.0f);
  Settle();
  EXPECT_FLOAT_EQ(engine::ui::RectOf(scene_.game->Object()).AnchoredPosition().x, 0.0f);
  // The screen's own back button goes back.
  Tap(Center(scene_.gameBack));
  Settle();
  EXPECT_EQ(Current(), "main");
}

}  // namespace
