// A button's click listeners: order, removal, a listener that throws, and listeners that run only
// while their owners live.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "support/log_capture.hpp"
#include "ui_test_fixture.hpp"

namespace {

// The owner of a listener that writes into it, as the game's listeners do into their components
// (were such a listener called after its owner was freed, the sanitizers would catch the write).
class Panel : public engine::Component {
 public:
  int clicks = 0;
};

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
  const int first = button_->onClick.AddListener(*button_, [this] { calls_.push_back("first"); });
  button_->onClick.AddListener(*button_, [this] { calls_.push_back("second"); });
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
  button_->onClick.AddListener(*button_, [] { throw std::runtime_error("save failed"); });
  button_->onClick.AddListener(*button_, [this] { calls_.push_back("after"); });
  testing_support::LogCapture log;
  TapButton();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save failed"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"after"}));
}

TEST_F(UiButtonTest, ChangesDuringAClickTakeEffectFromTheNextClick) {
  int id = 0;
  id = button_->onClick.AddListener(*button_, [this, &id] {
    calls_.push_back("once");
    button_->onClick.RemoveListener(id);
    button_->onClick.AddListener(*button_, [this] { calls_.push_back("added"); });
  });
  button_->onClick.AddListener(*button_, [this] { calls_.push_back("always"); });
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"once", "always"}));
  calls_.clear();
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"always", "added"}));
}

// Destruction waits for the end of the frame: until then the owner exists and its listeners run
// (a listener that destroys its own popup does not silence the popup's next listener). From then
// on they are never called, and they are dropped.
TEST_F(UiButtonTest, AListenerRunsOnlyWhileItsOwnerLives) {
  engine::SceneObject* panelObject = object_->Parent()->AddChild(engine::SceneObject::Make("Panel"));
  Panel* panel = &panelObject->AddComponent<Panel>();
  button_->onClick.AddListener(*panel, [this, panel] {
    calls_.push_back("close");
    engine::Destroy(&panel->Object());
  });
  button_->onClick.AddListener(*panel, [this, panel] {
    calls_.push_back("panel");
    ++panel->clicks;
  });
  button_->onClick.AddListener(*button_, [this] { calls_.push_back("button"); });

  TapButton();  // the first listener asks for the panel's end; it is freed at the end of this frame
  EXPECT_EQ(calls_, (std::vector<std::string>{"close", "panel", "button"}));
  calls_.clear();
  TapButton();
  EXPECT_EQ(calls_, (std::vector<std::string>{"button"}));
  EXPECT_EQ(button_->onClick.ListenerCount(), 1u);
}

TEST_F(UiButtonTest, AListenerWithoutALiveOwnerIsRefused) {
  engine::SceneObject* gone = object_->Parent()->AddChild(engine::SceneObject::Make("Gone"));
  const engine::ObjectId goneId = *gone;
  engine::Destroy(gone);
  RunFrames(1);
  testing_support::LogCapture log;
  for (const engine::ObjectId owner : {goneId, engine::ObjectId{}}) {
    EXPECT_EQ(button_->onClick.AddListener(owner, [this] { calls_.push_back("never"); }), 0);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[UI] A listener needs a live owner"));
  TapButton();
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(button_->onClick.ListenerCount(), 0u);
}

}  // namespace
