// A button's click listeners: order, removal, and a listener that throws.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "support/log_capture.hpp"
#include "ui_test_fixture.hpp"

namespace {

class UiButtonTest : public ui_testing::UiFixture {
 protected:
  // The button is placed by hand at a known size, so its centre is a point a tap can hit. The
  // object owns the component, and button_ only points at it.
  UiButtonTest() {
    object_ = MakeCanvas()->AddChild(engine::ui::MakeButton("Next", "Next"));
    engine::ui::Centre(engine::ui::RectOf(*object_), {400, 200});
    button_ = &ui_testing::Comp<engine::ui::Button>(object_);
  }
  // Taps go through the pointer input rather than calling onClick directly, so hit-testing is
  // exercised as well.
  void TapButton() { Tap(Center(object_)); }
  engine::SceneObject* object_ = nullptr;
  engine::ui::Button* button_ = nullptr;
  std::vector<std::string> calls_;
};

TEST_F(UiButtonTest, ListenersRunInOrderAndCanBeRemoved) {
  // The id returned by AddListener is what RemoveListener takes, so it is kept only for the
  // listener removed later.
  const int first = button_->onClick.AddListener([this] { calls_.push_back("first"); });
  button_->onClick.AddListener([this] { calls_.push_back("second"); });
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "second"}));

  calls_.clear();
  button_->onClick.RemoveListener(first);
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"second"}));

  calls_.clear();
  button_->onClick.RemoveAllListeners();
  TapButton();
  EXPECT_TRUE(calls_.empty());
}

TEST_F(UiButtonTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
  button_->onClick.AddListener([] { throw std::runtime_error("save failed"); });
  button_->onClick.AddListener([this] { calls_.push_back("after"); });
  testing_support::LogCapture log;
  TapButton();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save failed"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"after"}));
}

TEST_F(UiButtonTest, ChangesDuringAClickTakeEffectFromTheNextClick) {
  int id = 0;
  // The lambda takes id by reference because AddListener returns it only after the lambda has been
  // built. A copy would still hold 0 when the click runs.
  id = button_->onClick.AddListener([this, &id] {
    calls_.push_back("once");
    button_->onClick.RemoveListener(id);
    button_->onClick.AddListener([this] { calls_.push_back("added"); });
  });
  button_->onClick.AddListener([this] { calls_.push_back("always"); });
  // The first click runs the listeners it started with: "once", then "always". "added" joins the
  // end of the list and waits, so the second click gives "always", "added".
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"once", "always"}));
  calls_.clear();
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"always", "added"}));
}

}  // namespace
