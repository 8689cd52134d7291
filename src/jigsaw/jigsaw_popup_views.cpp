// The jigsaw's popups: after a solved jigsaw level (the level counts and Continue), the finished
// picture (its title, the picture itself and the hint it gives) and the waiting popup (the message,
// the count-down in days, hours, minutes and seconds, OK, and a video to start the next picture at
// once).

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/services/ads_facade.hpp"
#include "jigsaw/count_down_timer.hpp"
#include "jigsaw/jigsaw_ids.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"
#include "jigsaw/jigsaw_screen_operations.hpp"
#include "jigsaw/jigsaw_views.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Icon;
using Theme::Palette;
using Theme::TextStyle;

// With the default anchor, `at` counts from the middle of the parent's top edge, so a negative y
// moves the text down. The returned label lets a caller keep it and rewrite the text later.
ui::Label* AddText(SceneObject& parent, const char* name, std::string text, TextStyle style, ui::Vec2 size, ui::Vec2 at,
                   platform::Rgba color = Palette::kTextPrimary, ui::Vec2 anchor = {0.5f, 1.0f}) {
  SceneObject* object = parent.AddChild(Theme::MakeText(name, std::move(text), style, color));
  ui::Pin(ui::RectOf(*object), anchor, size, at);
  return object->GetComponent<ui::Label>();
}

// A popup of the popup layer: the scrim, a panel of `size`, zooming in.
std::pair<Korb::Popup*, SceneObject*> MakePopup(Korb::SceneParts& parts, const char* name, ui::Vec2 size) {
  // The root is stretched over the layer so that the scrim can cover it, while the panel keeps its
  // fixed size in the centre.
  SceneObject* root = parts.Add(Korb::ViewLayer::Popups, ui::MakeRect(name));
  ui::Stretch(ui::RectOf(*root));
  root->AddChild(Theme::MakeScrim("Scrim"));
  SceneObject* panel = root->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), size);
  auto& popup = root->AddComponent<Korb::Popup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // The scale starts at 0.6, overshoots to 1.04 at 70 % of the time and settles at 1, which gives
  // the panel a small bounce.
  popup.animCurve = ui::AnimationCurve::Smooth({{0.0f, 0.6f}, {0.7f, 1.04f}, {1.0f, 1.0f}});
  // The animation gets the panel as its container, not the root, because the scrim is the panel's
  // sibling and is not meant to grow with it.
  popup.animContainer = &ui::RectOf(*panel);
  return {&popup, panel};
}

// `bottom` is the distance up from the panel's lower edge. `made` must carry a Button component,
// since the result is dereferenced unchecked for the caller to add its listener.
ui::Button& AddButton(SceneObject& panel, std::shared_ptr<SceneObject> made, float bottom) {
  SceneObject* button = panel.AddChild(std::move(made));
  ui::Pin(ui::RectOf(*button), {0.5f, 0.0f}, {Theme::Size::kButtonWidth, Theme::Size::kButtonHeight}, {0, bottom});
  return *button->GetComponent<ui::Button>();
}

// Besides building the panel, this fills the manager's handles to both counter texts and to the
// popup. The zeros are placeholders: ShowDotLvlComplete writes the real counts before it asks for
// the popup by its id.
void BuildDotLevelPanel(Korb::SceneParts& parts, JigsawPuzzleManager& manager) {
  auto [popup, panel] = MakePopup(parts, "JigsawLevelPopup", {900, 900});
  SceneObject* disc = panel->AddChild(ui::MakeImage("Tick", Palette::kSuccess, Theme::ThemeArt::Get().disc));
  // A positive y lifts the disc past the panel's top edge, so it stands out over the border.
  ui::Pin(ui::RectOf(*disc), {0.5f, 1.0f}, {180, 180}, {0, 90});
  disc->GetComponent<ui::Image>()->SetRaycastTarget(false);
  SceneObject* check = disc->AddChild(Theme::MakeIcon("Check", Icon::Check, Palette::kTextOnAccent, 100));
  ui::Centre(ui::RectOf(*check), {100, 100}, {0, 6});
  AddText(*panel, "Title", "LEVEL SOLVED", TextStyle::Title, {800, 110}, {0, -130});
  AddText(*panel, "Caption", "A piece of the picture comes off", TextStyle::Body, {800, 70}, {0, -250},
          Palette::kTextSecondary);
  SceneObject* card = panel->AddChild(Theme::MakeCard("Counters", Palette::kSurfaceSunken));
  ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, {790, 200}, {0, -360});
  // The two lines are anchored to the card's centre, 80 apart and 70 tall, which leaves a gap of
  // 10 between them.
  manager.totalLvlText = AddText(*card, "Total", "TOTAL LEVELS 0", TextStyle::Body, {700, 70}, {0, 40},
                                 Palette::kTextPrimary, {0.5f, 0.5f});
  manager.currLvlText = AddText(*card, "Completed", "COMPLETED LEVELS 0", TextStyle::Body, {700, 70}, {0, -40},
                                Palette::kTextSecondary, {0.5f, 0.5f});
  JigsawPuzzleManager* owner = &manager;
  // Continue runs the method that ShowDotLvlComplete also gives as the popup's callback.
  // ClosePanel ignores the call that comes back during closing, so one panel counts one level.
  AddButton(*panel, Theme::MakePrimaryButton("Continue", "CONTINUE"), Theme::Spacing::kPanelPadding)
      .onClick.AddListener(manager, [owner] { owner->HideDotLvlComplete(); });
  manager.dotLvlComplete = popup;
  parts.AddPopup(JigsawIds::kDotLevelComplete, *popup);
}

// The title and picture start empty. ShowLevelCompleted fills them for the picture just finished,
// and HideLevelCompleted takes the sprite away again.
void BuildPicturePanel(Korb::SceneParts& parts, JigsawPuzzleManager& manager) {
  constexpr ui::Vec2 kPicture{600, 800};
  auto [popup, panel] = MakePopup(parts, "JigsawPicturePopup", {900, 1500});
  const float pad = Theme::Spacing::kPanelPadding;
  AddText(*panel, "Caption", "PICTURE COMPLETE", TextStyle::Caption, {800, 50}, {0, -pad}, Palette::kGold);
  manager.currJigsawTitle = AddText(*panel, "Title", "", TextStyle::Title, {820, 100}, {0, -pad - 56});
  SceneObject* frame = panel->AddChild(Theme::MakeCard("Frame", Palette::kSurfaceRaised));
  // The frame is 24 larger than the picture both ways, so a border of 12 shows on each side.
  ui::Pin(ui::RectOf(*frame), {0.5f, 1.0f}, {kPicture.x + 24, kPicture.y + 24}, {0, -pad - 180});
  frame->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  SceneObject* picture = frame->AddChild(ui::MakeImage("Picture", ui::kWhite));
  ui::Centre(ui::RectOf(*picture), kPicture);
  auto* image = picture->GetComponent<ui::Image>();
  // A picture that is not 3:4 is fitted into the 600 by 800 area instead of being stretched to it.
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  manager.currJigsawImage = image;
  // The reward: one hint.
  SceneObject* reward = panel->AddChild(ui::MakeRect("Reward"));
  // The reward's height is built from the button below it (padding, button height, one large gap),
  // so it stays clear of Continue if the theme's sizes change.
  ui::Pin(ui::RectOf(*reward), {0.5f, 0.0f}, {520, 110}, {0, pad + Theme::Size::kButtonHeight + Theme::Spacing::kL});
  SceneObject* bulb = reward->AddChild(Theme::MakeIcon("Hint", Icon::Hint, Palette::kGold, 96));
  ui::Pin(ui::RectOf(*bulb), {0.0f, 0.5f}, {96, 96}, {40, 0});
  AddText(*reward, "Text", "+1 HINT", TextStyle::Title, {380, 100}, {60, 0}, Palette::kGold, {0.5f, 0.5f});
  JigsawPuzzleManager* owner = &manager;
  AddButton(*panel, Theme::MakePrimaryButton("Continue", "CONTINUE"), pad).onClick.AddListener(manager, [owner] {
    owner->HideLevelCompleted();
  });
  manager.levelComplete = popup;
  parts.AddPopup(JigsawIds::kPictureComplete, *popup);
}

// The message label goes to `screens`, the four number labels to the CountDownTimer on the row.
// Both are only wired up here; the numbers start at "00".
void BuildWaitingPopup(Korb::SceneParts& parts, JigsawScreenOperations& screens) {
  auto [popup, panel] = MakePopup(parts, "JigsawWaitPopup", {900, 1080});
  const float pad = Theme::Spacing::kPanelPadding;
  AddText(*panel, "Title", "NEXT PICTURE", TextStyle::Title, {800, 100}, {0, -pad});
  screens.timeText = AddText(*panel, "Message", JigsawScreenOperations::WaitMessage({}), TextStyle::Body, {800, 130},
                             {0, -pad - 120}, Palette::kTextSecondary);
  // The count-down: four cards, each its number over what it counts.
  SceneObject* row = panel->AddChild(ui::MakeRect("CountDown"));
  ui::Pin(ui::RectOf(*row), {0.5f, 1.0f}, {800, 200}, {0, -pad - 290});
  auto& timer = row->AddComponent<CountDownTimer>();
  const char* units[] = {"DAYS", "HOURS", "MINUTES", "SECONDS"};
  // These pointers must stand in the same order as `units`, because one index picks both the
  // caption and the timer field.
  engine::Handle<engine::ui::Label>* texts[] = {&timer.daysText, &timer.hoursText, &timer.minutesText,
                                                &timer.secondsText};
  constexpr float kCard = 182.0f;
  constexpr float kGap = 24.0f;
  for (int i = 0; i < 4; ++i) {
    SceneObject* card = row->AddChild(Theme::MakeCard(units[i], Palette::kSurfaceSunken));
    // The cards are centred around the row's middle: x is -309, -103, 103 and 309. Four cards of
    // 182 and three gaps of 24 make exactly the row's 800.
    const float x = (static_cast<float>(i) - 1.5f) * (kCard + kGap);
    ui::Centre(ui::RectOf(*card), {kCard, 200}, {x, 0});
    card->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
    *texts[i] = AddText(*card, "Value", "00", TextStyle::Display, {kCard, 120}, {0, -18}, Palette::kTextPrimary);
    AddText(*card, "Unit", units[i], TextStyle::Small, {kCard, 40}, {0, 24}, Palette::kTextSecondary, {0.5f, 0.0f});
  }
  // A video can outlast the popup or the screens object, so the ad callback holds handles and asks
  // them again when it runs.
  engine::Handle<Korb::Popup> self = popup;
  engine::Handle<JigsawScreenOperations> owner = &screens;
  // A video starts the next picture now, the 24 hours counting from it.
  AddText(*panel, "PlayNowCaption", "Watch a video to start it now", TextStyle::Caption, {800, 50},
          {0, pad + Theme::Size::kButtonHeight * 2 + Theme::Spacing::kM * 2}, Palette::kTextSecondary, {0.5f, 0.0f});
  ui::Button& now = AddButton(*panel, Theme::MakeSecondaryButton("PlayNow", "PLAY NOW"),
                              pad + Theme::Size::kButtonHeight + Theme::Spacing::kM);
  now.onClick.AddListener(screens, [self, owner] {
    RewardedAds::Get().ShowRewardedAd("jigsaw_next_picture", [self, owner](RewardedAdResult result) {
      // Any result but Rewarded leaves the wait and the open popup as they are.
      if (result != RewardedAdResult::Rewarded) return;
      JigsawScreenOperations* live = owner.Get();
      if (live == nullptr) return;
      // The time is reset before the jigsaw is asked for, with the popup hidden in between if it
      // is still there.
      live->ResetTimeForNewJigsaw();
      if (Korb::Popup* open = self.Get()) open->Hide(false);
      live->JigsawPuzzleScreen();
    });
  });
  Korb::Popup* waiting = popup;
  // OK only closes the popup and leaves the wait alone. The listener is tied to the popup that
  // holds the button, so a plain pointer is captured here instead of a handle.
  AddButton(*panel, Theme::MakePrimaryButton("Ok", "OK"), pad).onClick.AddListener(*popup, [waiting] {
    waiting->Hide(false);
  });
  parts.AddPopup(Korb::PopupIds::kJigsawPopup, *popup);
}

}  // namespace

// The manager and the screens object must exist before this runs: the panels store their labels
// and popups in them, and the button listeners refer back to them.
void BuildJigsawPopups(Korb::SceneParts& parts, JigsawPuzzleManager& manager, JigsawScreenOperations& screens) {
  BuildDotLevelPanel(parts, manager);
  BuildPicturePanel(parts, manager);
  BuildWaitingPopup(parts, screens);
}

}  // namespace Korb::Pintara
