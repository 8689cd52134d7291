// Popups: the order of the callback and the hide, the cancelled flag, most-recent-first for the
// back key, a refusing popup that still takes the key, a hide during the zoom, a show of an open
// popup ignored, the time-trial pause, and the seam code below the UI opens popups through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_test_fixture.hpp"
#include "support/log_capture.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/services/time_trial_clock.hpp"

namespace {

using engine::SceneObject;
using Korb::Popup;
using Korb::PopupManager;

// Drives a popup manager holding three popups through opens, closes and back-key presses, then
// checks their states, the order of events and the calls made to a counting clock. The fixture
// builds the scene, registers the popups by id and runs one frame before a test body starts. The
// popups' hooks and the close callback write into one shared journal, so the order between them
// can be compared as text. Checks made right after a call see its immediate effect; checks on a
// finished animation first advance game time past its 0.4 seconds.
class RecordingClock final : public Korb::ITimeTrialClock {
 public:
  void TimerPause() override { ++pauses; }
  void ResumeAfterSettings() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

// Notes its hooks in the shared journal.
class NotingPopup : public Popup {
 public:
  std::vector<std::string>* journal = nullptr;

 protected:
  // A null payload and an empty one both note 0, so the journal cannot tell them apart. Two
  // values, as in {3, "x"}, give "settings showing with 2".
  void OnShowing(const Korb::EventPayload* inData) override {
    journal->push_back(Name() + " showing with " + std::to_string(inData != nullptr ? inData->size() : 0));
  }
  void OnHiding() override {
    // The state is noted before the base hook runs, and as the enum's number: reordering the
    // states would break the expected strings.
    journal->push_back(Name() + " hiding, state " + std::to_string(static_cast<int>(GetState())));
    Popup::OnHiding();
  }
};

class PopupManagerTest : public ui_testing::UiFixture {
 protected:
  PopupManagerTest() {
    SceneObject* canvas = MakeCanvas();
    auto managerObject = engine::SceneObject::Make("Popups");
    auto& manager = managerObject->AddComponent<PopupManager>();
    // This order fixes the indices the tests use in popups_: 0 settings, 1 level_complete, 2
    // gift_popup. The ids also pick the behaviour: only gift_popup zooms, and only level_complete
    // refuses the back key.
    for (const char* id : {"settings", "level_complete", "gift_popup"}) {
      SceneObject* object = AddImage(canvas, id, {800, 600});
      SceneObject* panel = AddImage(object, "Panel", {600, 400});
      auto& popup = object->AddComponent<NotingPopup>();
      popup.journal = &journal_;
      popup.animDuration = 0.4f;
      popup.animType = std::string(id) == "gift_popup" ? Popup::AnimType::Zoom : Popup::AnimType::Fade;
      popup.animContainer = &engine::ui::RectOf(*panel);
      popup.canAndroidBackClosePopup = std::string(id) != "level_complete";
      manager.popupInfos.push_back({id, &popup});
      popups_.push_back(&popup);
    }
    // Taken from the component, since managerObject gives up its object in the move on the next
    // line.
    manager_ = &manager;
    ActiveScene().AddRoot(std::move(managerObject));
    clock_.Provide(recordingClock_);
    RunFrames(1);
  }
  void Close(bool cancelled, const char* action) {
    journal_.push_back(std::string("callback cancelled=") + (cancelled ? "1" : "0") + " " + action);
  }
  // The callback holds this, so it must not run after the fixture is gone. It looks at the first
  // output value only, and notes "-" when the payload is null or empty or that value is not a
  // string.
  Korb::PopupClosed Recorder() {
    return [this](bool cancelled, const Korb::EventPayload* out) {
      const std::string* action = out != nullptr && !out->empty() ? (*out)[0].Get<std::string>() : nullptr;
      Close(cancelled, action != nullptr ? action->c_str() : "-");
    };
  }

  PopupManager* manager_ = nullptr;
  std::vector<NotingPopup*> popups_;  // settings, level_complete, gift_popup
  std::vector<std::string> journal_;
  RecordingClock recordingClock_;
  // Declared after the clock it is given, so it is destroyed first, while that clock still exists.
  Korb::TimeTrialClockRegistration clock_;
};

TEST_F(PopupManagerTest, PopupsStartHiddenAndTheCallbackRunsOnceBeforeTheHideWithWhatItClosedWith) {
  for (Popup* popup : popups_) {
    EXPECT_EQ(popup->GetState(), Popup::State::Hidden);
    EXPECT_FALSE(popup->Object().ActiveSelf());
  }
  const Korb::EventPayload inData{3, std::string("x")};
  manager_->Show("settings", &inData, Recorder());
  EXPECT_EQ(popups_[0]->GetState(), Popup::State::Showing);
  // Past the 0.4 second animation, so the popup has gone from Showing to Shown.
  RunGameSeconds(0.5);
  EXPECT_EQ(popups_[0]->GetState(), Popup::State::Shown);
  popups_[0]->HideWithAction("replay");
  popups_[0]->Hide(true);  // already hiding: ignored, no second callback
  // Compared with no frame run since the hide, so the callback and the hook must both have run
  // inside the call. The exact list also proves that the second Hide added nothing.
  EXPECT_EQ(journal_, (std::vector<std::string>{"settings showing with 2", "callback cancelled=0 replay",
                                                "settings hiding, state 3"}));
  EXPECT_TRUE(manager_->ActivePopups().empty()) << "off the list as soon as its hide begins";
  // Still fading out: it cannot open again yet.
  EXPECT_FALSE(popups_[0]->Show());
  RunGameSeconds(0.5);
  EXPECT_EQ(popups_[0]->GetState(), Popup::State::Hidden);
  EXPECT_FALSE(popups_[0]->Object().ActiveSelf());
}

TEST_F(PopupManagerTest, TheBackKeyClosesTheMostRecentFirstAsCancelledAndARefusingPopupStillTakesIt) {
  EXPECT_FALSE(manager_->CloseActivePopup()) << "nothing open";
  manager_->Show("settings", nullptr, Recorder());
  manager_->Show("gift_popup", nullptr, Recorder());
  // Drops the two "showing" entries, so index 0 below is the first close callback.
  journal_.clear();
  EXPECT_TRUE(manager_->CloseActivePopup());
  EXPECT_EQ(popups_[2]->GetState(), Popup::State::Hidding);
  EXPECT_EQ(popups_[0]->GetState(), Popup::State::Showing);
  EXPECT_TRUE(manager_->CloseActivePopup());
  EXPECT_EQ(popups_[0]->GetState(), Popup::State::Hidding);
  EXPECT_EQ(journal_[0], "callback cancelled=1 -");
  // Both popups are still fading out here, but a popup in its hide no longer counts as open.
  EXPECT_FALSE(manager_->CloseActivePopup());

  manager_->Show("level_complete", nullptr, Recorder());
  RunGameSeconds(0.5);
  EXPECT_TRUE(manager_->CloseActivePopup()) << "the key is taken";
  EXPECT_EQ(popups_[1]->GetState(), Popup::State::Shown) << "but the popup stays";
}

TEST_F(PopupManagerTest, AHideDuringTheZoomStopsItWhereItIsAndFadesFromFullOpacity) {
  manager_->Show("gift_popup");
  // Halfway through the 0.4 second zoom. The loose bounds below only need a scale caught between
  // its two ends.
  RunGameSeconds(0.2);
  engine::ui::LayoutRect* container = popups_[2]->animContainer.Get();
  const float scale = container->LocalScale().x;
  EXPECT_GT(scale, 0.2f);
  EXPECT_LT(scale, 0.9f);
  popups_[2]->Hide(false);
  EXPECT_FLOAT_EQ(popups_[2]->CG().alpha, 1.0f);
  RunGameSeconds(0.2);
  EXPECT_FLOAT_EQ(container->LocalScale().x, scale) << "the zoom stopped";
  EXPECT_LT(popups_[2]->CG().alpha, 1.0f);
  // With the 0.2 seconds above this makes 0.5 since the hide, enough for the whole fade.
  RunGameSeconds(0.3);
  EXPECT_EQ(popups_[2]->GetState(), Popup::State::Hidden);
}

TEST_F(PopupManagerTest, AShowOfAnOpenPopupIsIgnoredButSettingsStillPausesTheTimeTrial) {
  manager_->Show("settings");
  manager_->Show("settings");
  EXPECT_EQ(manager_->ActivePopups().size(), 1u);
  // The second Show opened nothing, yet the clock is paused once for each call.
  EXPECT_EQ(recordingClock_.pauses, 2) << "opened or not";
  manager_->Show("level_complete", nullptr, nullptr);
  EXPECT_EQ(recordingClock_.pauses, 3);
  popups_[1]->Hide(false);
  EXPECT_EQ(recordingClock_.resumes, 0) << "a solved level's clock stays paused";
  popups_[0]->Hide(false);
  EXPECT_EQ(recordingClock_.resumes, 1) << "the settings closed: the clock they paused counts on";
  testing_support::LogCapture log;
  manager_->Show("special_unlock");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[PopupController] Popup with id special_unlock does not exist"));
}

TEST_F(PopupManagerTest, CodeBelowTheUiOpensPopupsThroughTheSeamWithInputAndAnAnswer) {
  Korb::PopupOpeners::Get().ShowPopup("settings", {7}, Recorder());
  EXPECT_EQ(journal_.front(), "settings showing with 1");
  Korb::PopupOpeners::Get().ShowPopup("gift_popup");
  EXPECT_EQ(journal_.back(), "gift_popup showing with 0");
  // Closes settings while the later gift_popup is still open: popups need not close in the reverse
  // of their opening order.
  popups_[0]->Hide(false);
  EXPECT_EQ(journal_.back(), "settings hiding, state 3");
  // The callback's entry comes just before the hide's, so it is the last but one.
  EXPECT_EQ(journal_[journal_.size() - 2], "callback cancelled=0 -") << "closed without output values: null";
}

}  // namespace
