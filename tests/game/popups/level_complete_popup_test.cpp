// The level-complete popup on a small stand-in of its scene layout: the gift progress around the
// gift period, the staged buttons and the gift's timing, the moves sentence and the last level,
// a payload of the wrong shape, a show after one closed mid-gift, sharing, and the offline tick.

#include <gtest/gtest.h>

#include <cmath>

#include "core/services/platform_service_locators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "game/popups/level_complete_popup.hpp"
#include "support/log_capture.hpp"
#include "ui/theme/theme_builders.hpp"

namespace {

namespace ui = engine::ui;
using Korb::Pintara::LevelCompletePopup;

// Plays the popup through its own show animation against the game clock and reads back the scene
// objects it moved. A Result names the values a case cares about, Payload lays them out as the ten
// positional items the popup reads, and the fixture's show helper notes the start time so that At
// can step frames to a moment counted from it. The layout is wired in the fixture's constructor,
// so a test only shows, waits, looks and hides. What the popup hands back when it closes gathers
// in one vector for the whole test.
struct Result {
  bool isLast = false;
  int moves = 7;
  bool earned = false;
  bool isNew = true;
  bool gift = false;
  int lastPlus1 = 3;
  int levelNumber = 4;
  int period = 25;
};

// The popup reads these items by position, so their order is the contract: index 3 is earned and
// index 8 the level number, the two that the wrong-shape test expects to be named. Items 2 and 4
// are fixed because no case here varies them.
Korb::EventPayload Payload(const Result& r) {
  return {r.isLast, r.moves, 5, r.earned, false, r.isNew, r.gift, r.lastPlus1, r.levelNumber, r.period};
}

class RecordingShare final : public platform::ShareSheet {
 public:
  // Provides itself while it is being built, so declaring one in a test is enough to receive what
  // the popup shares.
  RecordingShare() { registration_.Provide(*this); }
  [[nodiscard]] std::string Name() const override { return "recording"; }
  // Returns whatever answer holds at the time of the call, which lets a test change the outcome
  // between two shares.
  platform::ShareResult Share(const std::string& text) override {
    texts.push_back(text);
    return answer;
  }
  std::vector<std::string> texts;
  platform::ShareResult answer{true, "Copied to the clipboard", ""};

 private:
  // Declared last and therefore destroyed first, while texts and answer still exist.
  Korb::ShareSheetRegistration registration_;
};

class LevelCompletePopupTest : public game_testing::GameFlowTest {
 protected:
  // Build comes first, the layout is wired while its canvas is still detached, and only then does
  // the canvas join the scene and Initialize run. The plain pointers kept here point into that
  // canvas, which the scene owns after the move.
  LevelCompletePopupTest() {
    Build();
    auto canvas = ui::MakeCanvas("PopupCanvas", 1);
    engine::SceneObject* root = canvas->AddChild(ui::MakeRect("Popup"));
    ui::Stretch(ui::RectOf(*root));
    popup = &root->AddComponent<LevelCompletePopup>();
    auto label = [&](engine::SceneObject& parent, const char* name) {
      return parent.AddChild(ui::MakeLabel(name, ""))->GetComponent<ui::Label>();
    };
    popup->numMovesText = label(*root, "Moves");
    popup->giftProgressText = label(*root, "Progress");
    popup->totalLevelText = label(*root, "Total");
    popup->levelProgressionText = label(*root, "Completed");
    popup->tick = root->AddChild(ui::MakeImage("Tick"))->GetComponent<ui::Image>();
    auto button = [&](const char* name) {
      return root->AddChild(ui::MakeButton(name, name))->GetComponent<ui::Button>();
    };
    popup->shareButton = button("Share");
    popup->replayButton = button("Replay");
    popup->nextLevelButton = button("Next");
    popup->backToMenuButton = button("Menu");
    engine::SceneObject* bar = root->AddChild(Korb::Theme::MakeProgressBar("Bar"));
    ui::Centre(ui::RectOf(*bar), {600, 28});
    popup->giftProgressBar = bar->GetComponent<Korb::ProgressBar>();

    card = root->AddChild(ui::MakeRect("Card"));
    engine::SceneObject* box = card->AddChild(ui::MakeRect("Box"));
    // The offset of -290 and the scale of 0.4 below are the resting place that the mid-gift test
    // expects back, so change them together with it.
    ui::Centre(ui::RectOf(*box), {300, 300}, {-290, 0});
    box->SetLocalScale(engine::Vec3{0.4f, 0.4f, 1.0f});
    gift = &box->AddComponent<Korb::GiftBox>();
    gift->giftContainer = &box->AddChild(ui::MakeRect("Reward"))->AddComponent<ui::CanvasGroup>();
    gift->giftBase = &box->AddChild(ui::MakeImage("Body"))->AddComponent<ui::CanvasGroup>();
    gift->giftTop = &box->AddChild(ui::MakeImage("Lid"))->AddComponent<ui::CanvasGroup>();
    popup->giftBox = gift;
    engine::SceneObject* layer = root->AddChild(ui::MakeRect("GiftLayer"));
    ui::Stretch(ui::RectOf(*layer));
    popup->giftAnimContainer = &layer->AddComponent<ui::CanvasGroup>();
    popup->giftAnimBkgFade = &layer->AddChild(ui::MakeImage("Dim"))->AddComponent<ui::CanvasGroup>();
    // GiftLayerUp reads this flag, so the layer has to start switched off for a false to mean that
    // the gift has not opened.
    layer->SetActive(false);
    engine::SceneObject* pill = root->AddChild(ui::MakeRect("Notice"));
    toast = &pill->AddComponent<Korb::ToastNotice>();
    toast->text = label(*pill, "Text");
    popup->notice = toast;
    pill->SetActive(false);
    ActiveScene().AddRoot(std::move(canvas));
    popup->Initialize();
    RunFrames(1);
  }

  void Show(const Result& r) { ShowPayload(Payload(r)); }
  // Records the first item handed back, which must be text, or "none" when the popup closes with
  // nothing, as after Hide(false). A failed ASSERT leaves only this helper, so the calling test
  // would go on with the old shownAt.
  void ShowPayload(const Korb::EventPayload& data) {
    ASSERT_TRUE(popup->Show(&data, [this](bool, const Korb::EventPayload* out) {
      answers.push_back(out != nullptr && !out->empty() ? *(*out)[0].Get<std::string>() : "none");
    }));
    shownAt = engine_->GetTime().time;
  }
  // Runs frames until `seconds` after the show.
  void At(double seconds) {
    while (engine_->GetTime().time < shownAt + seconds - 1e-6) RunFrames(1);
  }
  [[nodiscard]] float BarWidth() const { return popup->giftProgressBar->bar->Size().x; }
  // Expected widths come from the bar's own WidthFor, so the cases speak in shares and do not
  // depend on the bar's size in pixels.
  [[nodiscard]] float WidthAt(float share) const { return popup->giftProgressBar->WidthFor(share); }
  [[nodiscard]] bool GiftLayerUp() const { return popup->giftAnimContainer->Object().ActiveSelf(); }
  [[nodiscard]] static float Scale(const engine::Handle<ui::Button>& b) { return b->Object().LocalScale().x; }

  LevelCompletePopup* popup = nullptr;
  Korb::GiftBox* gift = nullptr;
  Korb::ToastNotice* toast = nullptr;
  engine::SceneObject* card = nullptr;
  double shownAt = 0.0;
  std::vector<std::string> answers;
};

// A new level moves the count from lastPlus1 to one more, taken within the period: 25 to 26 runs
// from 0 to 1 / 25. A replay stays where it was, so 30 gives 5 / 25, a share of 0.2, whatever
// level was replayed. A full period reads 25 / 25 when it brings the gift but 0 / 25 on a replay
// after 50, and a period of 0 must give an empty bar and no division.
TEST_F(LevelCompletePopupTest, TheGiftBarMovesFromTheLastCountToThisOneAndFillsOnTheGift) {
  struct Case {
    const char* what;
    Result result;
    const char* label;
    // Shares of the full bar from 0 to 1: the first must hold at 0.1 s after the show, the second
    // at 1.0 s.
    float from;
    float to;
    bool opens;
  };
  const std::vector<Case> cases{
      {"one short of the gift", {.lastPlus1 = 23, .levelNumber = 24}, "24 / 25", 23.0f / 25, 24.0f / 25, false},
      {"the gift", {.gift = true, .lastPlus1 = 24, .levelNumber = 25}, "25 / 25", 24.0f / 25, 1.0f, true},
      {"one past the gift", {.lastPlus1 = 25, .levelNumber = 26}, "1 / 25", 0.0f, 1.0f / 25, false},
      {"a replay after 50", {.isNew = false, .lastPlus1 = 50, .levelNumber = 10}, "0 / 25", 0.0f, 0.0f, false},
      {"a replay after 30", {.isNew = false, .lastPlus1 = 30, .levelNumber = 25}, "5 / 25", 0.2f, 0.2f, false},
      {"gifts switched off", {.lastPlus1 = 3, .levelNumber = 4, .period = 0}, "0 / 0", 0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.result);
    At(0.1);
    // The label carries the new count from the start, while the bar still stands at the old one.
    EXPECT_EQ(popup->giftProgressText->Text(), c.label);
    EXPECT_NEAR(BarWidth(), WidthAt(c.from), 0.5f);
    // Without a star the gift layer opens at 0.8 s, so by now both the bar's move and the opening
    // can be judged.
    At(1.0);
    EXPECT_NEAR(BarWidth(), WidthAt(c.to), 0.5f);
    EXPECT_EQ(GiftLayerUp(), c.opens);
    popup->Hide(false);
    // Still counted from the show, which leaves 0.4 s after the hide for the popup to close before
    // the next case.
    At(1.4);
  }
}

TEST_F(LevelCompletePopupTest, TheButtonsComeInStagesAndAnswerOnlyAtTheEnd) {
  Show({});
  // True as soon as one of the three answers, so a false proves that all are still off. The final
  // check joins them with && because one would not be enough there.
  auto interactable = [&] {
    return popup->shareButton->IsInteractable() || popup->replayButton->IsInteractable() ||
           popup->nextLevelButton->IsInteractable();
  };
  At(0.05);
  EXPECT_EQ(Scale(popup->shareButton), 0.0f);
  EXPECT_GT(popup->tick->Object().LocalScale().x, 0.0f);  // the tick pops in at once
  EXPECT_FALSE(interactable());
  At(1.46);
  EXPECT_EQ(Scale(popup->replayButton), 0.0f);
  EXPECT_EQ(Scale(popup->nextLevelButton), 0.0f);
  At(1.76);
  EXPECT_FLOAT_EQ(Scale(popup->shareButton), 1.0f);
  EXPECT_FLOAT_EQ(Scale(popup->replayButton), 1.0f);
  // The next button may just have begun to grow, so a small scale is accepted here instead of an
  // exact 0.
  EXPECT_LT(Scale(popup->nextLevelButton), 0.2f);
  EXPECT_FALSE(interactable());
  At(1.95);
  EXPECT_FALSE(interactable());
  At(2.03);
  EXPECT_FLOAT_EQ(Scale(popup->nextLevelButton), 1.0f);
  EXPECT_TRUE(popup->shareButton->IsInteractable() && popup->replayButton->IsInteractable() &&
              popup->nextLevelButton->IsInteractable());
  EXPECT_FALSE(popup->backToMenuButton->Object().ActiveSelf());
  EXPECT_TRUE(answers.empty());
}

TEST_F(LevelCompletePopupTest, TheGiftOpensAQuarterSecondLaterWhenTheStarWasEarned) {
  for (const bool earned : {false, true}) {
    SCOPED_TRACE(earned ? "earned" : "not earned");
    Show({.earned = earned, .gift = true, .lastPlus1 = 49, .levelNumber = 50});
    // 0.25 s (the star) + the show's 0.25 s + 0.25 s, then the bar's 0.05 s and 0.25 s more.
    const double opens = (earned ? 0.25 : 0.0) + 0.25 + 0.25 + 0.05 + 0.25;
    // The moment is 0.80 s without the star and 1.05 s with it. At stops on the first frame that
    // reaches its target, hence the 0.03 s of room on both sides.
    At(opens - 0.03);
    EXPECT_FALSE(GiftLayerUp());
    At(opens + 0.03);
    EXPECT_TRUE(GiftLayerUp());
    EXPECT_NE(gift->Object().Parent(), card);  // the box flies in the gift layer
    popup->Hide(false);
    At(opens + 0.4);
  }
}

TEST_F(LevelCompletePopupTest, TheMovesSentenceAndTheLastLevelsWayBackToTheMenu) {
  Show({.moves = 12});
  EXPECT_EQ(popup->numMovesText->Text(), "You completed the level in <color=#FFFFFF>12</color> moves!");
  EXPECT_TRUE(popup->nextLevelButton->Object().ActiveSelf());
  EXPECT_FALSE(popup->backToMenuButton->Object().ActiveSelf());
  EXPECT_EQ(engine::Preferences::GetInt("DailyPuzzlePlayed", 0), 0);
  popup->Hide(false);
  At(0.5);

  popup->numMovesColor = {0.38f, 0.62f, 1.0f, 0.5f};  // the alpha is not written
  Show({.isLast = true, .moves = 3});
  // Each channel is rounded to the nearest of 255 steps: 0.38 * 255 is 96.9, so 97 or hex 61, and
  // 0.62 * 255 is 158.1, so 158 or hex 9E. Cutting off the fraction would give 60 for the red.
  EXPECT_EQ(popup->numMovesText->Text(), "You completed the level in <color=#619EFF>3</color> moves!");
  EXPECT_FALSE(popup->nextLevelButton->Object().ActiveSelf());
  EXPECT_TRUE(popup->backToMenuButton->Object().ActiveSelf());
  // Still 0 after the ordinary level above, so it is the show of a last level that writes it,
  // before any button is pressed.
  EXPECT_EQ(engine::Preferences::GetInt("DailyPuzzlePlayed", 0), 1);
  At(1.9);
  EXPECT_FALSE(popup->backToMenuButton->IsInteractable());  // staged like the next button
  At(2.05);
  EXPECT_TRUE(popup->backToMenuButton->IsInteractable());
  EXPECT_FLOAT_EQ(Scale(popup->backToMenuButton), 1.0f);
  popup->HideWithAction("back_to_level_list");
  EXPECT_EQ(answers, (std::vector<std::string>{"none", "back_to_level_list"}));
}

TEST_F(LevelCompletePopupTest, APayloadOfTheWrongShapeIsAnErrorAndLeavesTheWayOnOpen) {
  testing_support::LogCapture log;
  Korb::EventPayload wrong = Payload({});
  wrong[8] = Korb::EventData(std::string("24"));  // the level number as text
  ShowPayload(wrong);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "item 8 (levelNumber) is missing or of another type"));
  // No frame has run since the show: the button must be usable at once, without the staged
  // entrance, or the player could not leave the popup.
  EXPECT_TRUE(popup->nextLevelButton->IsInteractable());
  EXPECT_FLOAT_EQ(Scale(popup->nextLevelButton), 1.0f);
  popup->HideWithAction("next_level");
  At(0.5);
  // Drops the first payload's errors, so the check below can only be met by the second one, whose
  // items end at index 1.
  log.Clear();
  ShowPayload({true, 5});  // too short
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "item 3 (earned)"));
}

TEST_F(LevelCompletePopupTest, AShowAfterOneClosedMidGiftStartsWithTheBoxBackInPlace) {
  Show({.gift = true, .lastPlus1 = 24, .levelNumber = 25});
  At(2.1);  // the box is opening in the gift layer
  ASSERT_TRUE(GiftLayerUp());
  popup->HideWithAction("next_level");
  At(2.6);
  Show({.isNew = false, .lastPlus1 = 26, .levelNumber = 26});
  // These checks run before any frame passes, so the show itself has to put the box back: in its
  // card, at its old place and size, lid on and reward hidden.
  EXPECT_FALSE(GiftLayerUp());
  EXPECT_EQ(gift->Object().Parent(), card);
  EXPECT_FLOAT_EQ(gift->Object().LocalScale().x, 0.4f);
  EXPECT_FLOAT_EQ(gift->RectT()->AnchoredPosition().x, -290.0f);
  EXPECT_TRUE(gift->giftTop->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(gift->giftTop->alpha, 1.0f);
  EXPECT_FALSE(gift->giftContainer->Object().ActiveSelf());
  // Past the time at which a gift would have opened, which shows that nothing left over from the
  // interrupted opening raises the layer again.
  At(3.0);
  EXPECT_FALSE(GiftLayerUp());
  EXPECT_EQ(answers, (std::vector<std::string>{"next_level"}));
}

TEST_F(LevelCompletePopupTest, ShareHandsTheResultToTheShareSheetAndShowsWhatItSays) {
  RecordingShare share;
  Show({.moves = 9, .levelNumber = 12});
  popup->Share();
  EXPECT_EQ(share.texts, (std::vector<std::string>{"I solved level 12 of Lumora in 9 moves!"}));
  EXPECT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->text->Text(), "Copied to the clipboard");
  // The notice has to be gone before the next share, or the check after it could not tell an old
  // notice from a new one.
  RunGameSeconds(2.5);
  EXPECT_FALSE(toast->IsShowing());

  share.answer = {true, "", ""};  // recorded quietly
  popup->Share();
  EXPECT_FALSE(toast->IsShowing());
  // A failure shows the popup's own sentence; the sheet's "no sheet" does not reach the player.
  share.answer = {false, "", "no sheet"};
  popup->Share();
  EXPECT_EQ(toast->text->Text(), "Sharing is not available here");
  EXPECT_EQ(answers.size(), 0u);  // sharing leaves the popup open
}

TEST_F(LevelCompletePopupTest, TheTickPopsInOnlyWhenTheInternetIsOutOfReach) {
  platform::SimulatedNetwork network;
  Korb::ReachabilityRegistration installed(network);
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "reachable" : "offline");
    network.SetInternetReachable(reachable);
    // Puts the tick back before each check, so the scale read half a second later comes from this
    // pass alone.
    popup->ResetTick();
    popup->Check_For_Tick();
    RunGameSeconds(0.5);
    EXPECT_EQ(popup->tick->Object().LocalScale().x > 0.0f, !reachable);
  }
}

}  // namespace
