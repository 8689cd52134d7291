/*
 * Builds the two rating popups in code, each as a scrim with one panel of texts and buttons. Both
 * builders work in the same order: make the root detached, add its controller component, lay out
 * the parts while handing them to that controller, and only then attach the root to the layer.
 * Taps go straight to the controller's methods, and the caller gets a reference to a component
 * that the scene owns.
 */
#include "extras/rating_views.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "extras/inapp_review_manager.hpp"
#include "extras/ios_rate_menu_support_manager.hpp"
#include "extras/native_android_rate_dialog_listener.hpp"
#include "ui/theme/theme_builders.hpp"

namespace extras {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Theme::Palette;
using Theme::Size;
using Theme::Spacing;

constexpr float kPanelWidth = 920.0f;
// Both the size of a star's square and the step in the row and panel sums below, so changing it
// moves everything under the stars.
constexpr float kStarSize = 136.0f;  // a touch target, the star drawn a little inside it
constexpr float kStarGap = 24.0f;

// Sits 40 units above the middle of the root, as y grows upwards.
SceneObject& Panel(SceneObject& root, float height) {
  SceneObject* panel = root.AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {kPanelWidth, height}, {0, 40});
  return *panel;
}

// `top` is a positive distance down from the panel's top edge; it is negated for Pin because y
// grows upwards. The text wraps within the panel's width less the padding on both sides.
SceneObject& Text(SceneObject& panel, const char* name, std::string text, Theme::TextStyle style, platform::Rgba color,
                  float top, float height) {
  SceneObject* label = panel.AddChild(Theme::MakeText(name, std::move(text), style, color));
  label->GetComponent<ui::Label>()->SetWrap(true);
  ui::Pin(ui::RectOf(*label), {0.5f, 1.0f}, {kPanelWidth - 2 * Spacing::kPanelPadding, height}, {0, -top});
  return *label;
}

// `owner` is the controller that the callbacks below capture by reference, so a call is registered
// together with the component it needs.
template <typename Call>
void OnClick(SceneObject& button, engine::Component& owner, Call call) {
  button.GetComponent<ui::Button>()->onClick.AddListener(owner, std::move(call));
}

}  // namespace

NativeAndroidRateDialogListener& BuildRateDialog(SceneObject& layer, InappReviewManager* review) {
  // Built whole before it joins the layer, so the dialog comes alive with every part in place.
  std::shared_ptr<SceneObject> built = Theme::MakeScrim(kRateDialogName);
  SceneObject* root = built.get();
  // Added before the parts, because the fields and click callbacks below need the dialog to exist.
  auto& dialog = root->AddComponent<NativeAndroidRateDialogListener>();
  dialog.review = review;
  const Theme::ThemeArt& art = Theme::ThemeArt::Get();
  dialog.activeStar = art.IconSprite(Theme::Icon::Star);
  dialog.passiveStar = art.IconSprite(Theme::Icon::StarOutline);

  // Each top is the one above plus that part's height and a gap, so the panel's height follows
  // from the stack. The 110, 70 and 110 here must stay equal to the heights passed to Text for the
  // title, prompt and thanks, or the parts overlap or drift apart.
  constexpr float kTitleTop = Spacing::kPanelPadding;
  constexpr float kPromptTop = kTitleTop + 110 + Spacing::kXs;
  constexpr float kStarsTop = kPromptTop + 70 + Spacing::kL;
  constexpr float kThanksTop = kStarsTop + kStarSize + Spacing::kM;
  constexpr float kButtonsTop = kThanksTop + 110 + Spacing::kM;
  constexpr float kHeight = kButtonsTop + Size::kButtonHeight + Spacing::kPanelPadding;
  SceneObject& panel = Panel(*root, kHeight);

  SceneObject& title = Text(panel, "Title", "", Theme::TextStyle::Title, Palette::kTextPrimary, kTitleTop, 110);
  dialog.title = title.GetComponent<ui::Label>();
  Text(panel, "Prompt", "Tap a star to rate the game", Theme::TextStyle::Body, Palette::kTextSecondary, kPromptTop, 70);

  SceneObject* row = panel.AddChild(ui::MakeRect("Stars"));
  // There is one gap fewer than stars: five stars give 5 * 136 + 4 * 24 = 776 units, which fits
  // the 920 of the panel.
  const float rowWidth = NativeAndroidRateDialogListener::kStarCount * kStarSize +
                         (NativeAndroidRateDialogListener::kStarCount - 1) * kStarGap;
  ui::Pin(ui::RectOf(*row), {0.5f, 1.0f}, {rowWidth, kStarSize}, {0, -kStarsTop});
  for (int i = 0; i < NativeAndroidRateDialogListener::kStarCount; ++i) {
    SceneObject* star =
        row->AddChild(Theme::MakeIcon(std::to_string(i), Theme::Icon::StarOutline, Palette::kGold, kStarSize));
    auto* image = star->GetComponent<ui::Image>();
    image->SetRaycastTarget(true);  // the whole square takes the tap
    // Star i starts i * 160 units from the row's left edge; the fifth starts at 640 and ends at
    // 776, exactly the row's width.
    ui::Pin(ui::RectOf(*star), {0.0f, 0.5f}, {kStarSize, kStarSize},
            {static_cast<float>(i) * (kStarSize + kStarGap), 0});
    star->AddComponent<ui::Button>();
    // The handler gets the star's object and no index; the object's name, "0" for the first,
    // carries its place. `star` is copied into the callback because the loop variable ends with
    // each pass.
    OnClick(*star, dialog, [&dialog, star] { dialog.starsClicked(*star); });
    // Appended from left to right, so a position in this list matches the star's name.
    dialog.stars.emplace_back(image);
  }

  SceneObject& thanks = Text(panel, "Thanks", "Thank you! Would you say so in the store?", Theme::TextStyle::Body,
                             Palette::kGold, kThanksTop, 110);
  dialog.finalPanel = &thanks;

  const float buttonsY = -kButtonsTop;
  // Half a button plus half a gap: centres at minus and plus this distance leave exactly one kM
  // between the two buttons.
  const float offset = (Size::kSmallButtonWidth + Spacing::kM) * 0.5f;
  SceneObject* later = panel.AddChild(Theme::MakeSecondaryButton("Later", "Later"));
  ui::Pin(ui::RectOf(*later), {0.5f, 1.0f}, {Size::kSmallButtonWidth, Size::kButtonHeight}, {-offset, buttonsY});
  dialog.exitButton = later->GetComponent<ui::Button>();
  OnClick(*later, dialog, [&dialog] { dialog.laterBtnClicked(); });
  SceneObject* rate = panel.AddChild(Theme::MakePrimaryButton("Rate", "Rate"));
  ui::Pin(ui::RectOf(*rate), {0.5f, 1.0f}, {Size::kSmallButtonWidth, Size::kButtonHeight}, {offset, buttonsY});
  dialog.rateButton = rate->GetComponent<ui::Button>();
  OnClick(*rate, dialog, [&dialog] { dialog.rateInStoreClicked(); });
  // The move leaves `built` empty, which is why the code above worked through `root`; `dialog`
  // stays valid because the layer now holds the object.
  layer.AddChild(std::move(built));
  return dialog;
}

IOSRateMenuSupportManager& BuildWaitingPanel(SceneObject& layer) {
  std::shared_ptr<SceneObject> built = Theme::MakeScrim(kReviewWaitName);
  SceneObject* root = built.get();
  auto& wait = root->AddComponent<IOSRateMenuSupportManager>();
  constexpr float kTitleTop = Spacing::kPanelPadding;
  // The loading text and the OK button share this top and the same height, so the panel reserves
  // room for just one of them.
  constexpr float kStatusTop = kTitleTop + 110 + Spacing::kL;
  constexpr float kHeight = kStatusTop + Size::kButtonHeight + Spacing::kPanelPadding;
  SceneObject& panel = Panel(*root, kHeight);
  Text(panel, "Title", "Rate Lumora", Theme::TextStyle::Title, Palette::kTextPrimary, kTitleTop, 110);
  SceneObject& loading = Text(panel, "Loading", "Opening the review...", Theme::TextStyle::Body,
                              Palette::kTextSecondary, kStatusTop, Size::kButtonHeight);
  wait.txt_Loading = &loading;
  SceneObject* ok = panel.AddChild(Theme::MakePrimaryButton("Ok", "OK"));
  ui::Pin(ui::RectOf(*ok), {0.5f, 1.0f}, {Size::kSmallButtonWidth, Size::kButtonHeight}, {0, -kStatusTop});
  // This takes the whole button object, not its label, just as txt_Loading takes the text's
  // object.
  wait.txt_Ok = ok;
  OnClick(*ok, wait, [&wait] { wait.okButtonCLicked(); });
  layer.AddChild(std::move(built));
  return wait;
}

}  // namespace extras
