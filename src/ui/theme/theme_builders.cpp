/*
 * Builds the styled pieces of the interface, from text and icons to buttons, panels and progress
 * bars, as scene objects that combine the theme's white art with a tint and a standard size. Small
 * builders feed the larger ones: both labelled buttons share one helper, which joins a sliced
 * image, a click component, a sound and a text child. The objects are returned without a parent,
 * for the caller to attach and place. Children carry fixed names, and the label lookup at the end
 * depends on them.
 */
#include "ui/theme/theme_builders.hpp"

#include "core/sound/button_sound.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace Korb::Theme {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;

// Sliced drawing keeps the picture's corners at their own size while the middle stretches, so one
// sprite serves elements of different sizes.
std::shared_ptr<SceneObject> MakeSliced(std::string name, platform::Rgba color, ThemeArt::SpritePtr sprite) {
  auto object = ui::MakeImage(std::move(name), color, std::move(sprite));
  object->GetComponent<ui::Image>()->SetType(ui::ImageType::Sliced);
  return object;
}

std::shared_ptr<SceneObject> MakeLabelledButton(std::string name, std::string text, platform::Rgba color,
                                                platform::Rgba textColor) {
  auto button = MakeSliced(std::move(name), color, ThemeArt::Get().button);
  button->AddComponent<ui::Button>();
  AddButtonSound(*button);
  ui::Centre(ui::RectOf(*button), {Size::kButtonWidth, Size::kButtonHeight});
  // ButtonLabel finds this child by its name, so the two must change together.
  SceneObject* label = button->AddChild(MakeText("Label", std::move(text), TextStyle::Button, textColor));
  // The label sits on the button's face, above the lip.
  ui::Stretch(ui::RectOf(*label), Spacing::kM, Shadow::kButtonLip, Spacing::kM, 0);
  return button;
}

}  // namespace

float FontSize(TextStyle style) {
  switch (style) {
    case TextStyle::Display:
      return TypeScale::kDisplay;
    case TextStyle::Title:
      return TypeScale::kTitle;
    case TextStyle::Heading:
      return TypeScale::kHeading;
    case TextStyle::Button:
      return TypeScale::kButton;
    case TextStyle::Body:
      return TypeScale::kBody;
    case TextStyle::Caption:
      return TypeScale::kCaption;
    case TextStyle::Small:
      return TypeScale::kSmall;
  }
  // Only a value outside the enum gets here; it is set as body text.
  return TypeScale::kBody;
}

bool IsBold(TextStyle style) {
  return style == TextStyle::Display || style == TextStyle::Title || style == TextStyle::Heading ||
         style == TextStyle::Button;
}

std::shared_ptr<SceneObject> MakeText(std::string name, std::string text, TextStyle style, platform::Rgba color) {
  auto object = ui::MakeLabel(std::move(name), std::move(text), FontSize(style), color);
  auto* label = object->GetComponent<ui::Label>();
  label->SetBold(IsBold(style));
  // Text takes no hits, so a press on a button's label reaches the button behind it.
  label->SetRaycastTarget(false);
  return object;
}

std::shared_ptr<SceneObject> MakeTitle(std::string name, std::string text) {
  auto object = MakeText(std::move(name), std::move(text), TextStyle::Title);
  // On the 1080-wide canvas this leaves 40 units on either side.
  ui::Centre(ui::RectOf(*object), {1000, 110});
  return object;
}

std::shared_ptr<SceneObject> MakeBackground(std::string name) {
  auto object = ui::MakeImage(std::move(name), Palette::kBackground);
  ui::LayoutRect& rect = ui::RectOf(*object);
  ui::Stretch(rect);
  rect.SetFillsWindow(true);
  return object;
}

// Differs from the background only in its colour: at an alpha of 0.64, 36 percent of what lies
// behind shows through.
std::shared_ptr<SceneObject> MakeScrim(std::string name) {
  auto object = ui::MakeImage(std::move(name), Palette::kScrim);
  ui::LayoutRect& rect = ui::RectOf(*object);
  ui::Stretch(rect);
  rect.SetFillsWindow(true);
  return object;
}

// The root is a plain rect the size of the panel's body, and the picture is a child, so callers
// can size and fill the panel without reckoning with the shadow.
std::shared_ptr<SceneObject> MakePanel(std::string name, platform::Rgba color) {
  auto panel = ui::MakeRect(std::move(name));
  SceneObject* backdrop = panel->AddChild(MakeSliced("Backdrop", color, ThemeArt::Get().panel));
  const float pad = ThemeArt::PanelPad();
  // Negative insets push the picture outwards by 28 + 10 = 38 units a side, so a panel 800 wide
  // gets a picture 876 wide and the drawn body lands on the panel's own edges.
  ui::Stretch(ui::RectOf(*backdrop), -pad, -pad, -pad, -pad);
  // Without this, a layout group on the panel would arrange the backdrop as if it were content.
  backdrop->AddComponent<ui::LayoutElement>().SetIgnoreLayout(true);
  return panel;
}

// Sets no size or position; that is left to the caller.
std::shared_ptr<SceneObject> MakeCard(std::string name, platform::Rgba color) {
  return MakeSliced(std::move(name), color, ThemeArt::Get().card);
}

std::shared_ptr<SceneObject> MakePrimaryButton(std::string name, std::string text) {
  return MakeLabelledButton(std::move(name), std::move(text), Palette::kAccent, Palette::kTextOnAccent);
}

std::shared_ptr<SceneObject> MakeSecondaryButton(std::string name, std::string text) {
  return MakeLabelledButton(std::move(name), std::move(text), Palette::kSurfaceRaised, Palette::kTextPrimary);
}

std::shared_ptr<SceneObject> MakeIconButton(std::string name, Icon icon, platform::Rgba color,
                                            platform::Rgba iconColor) {
  auto button = ui::MakeImage(std::move(name), color, ThemeArt::Get().disc);
  button->AddComponent<ui::Button>();
  AddButtonSound(*button);
  ui::Centre(ui::RectOf(*button), {Size::kIconButton, Size::kIconButton});
  // The icon takes half the button, 64 units. The disc's face has its centre 4 units above the
  // picture's, and the offset below, 10 * 0.4, matches that.
  SceneObject* picture = button->AddChild(MakeIcon("Icon", icon, iconColor, Size::kIconButton * 0.5f));
  // Centred on the face, which the lip lifts a little.
  ui::Centre(ui::RectOf(*picture), {Size::kIconButton * 0.5f, Size::kIconButton * 0.5f},
             {0, Shadow::kButtonLip * 0.4f});
  return button;
}

std::shared_ptr<SceneObject> MakeIcon(std::string name, Icon icon, platform::Rgba color, float size) {
  auto object = ui::MakeImage(std::move(name), color, ThemeArt::Get().IconSprite(icon));
  auto* image = object->GetComponent<ui::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  ui::Centre(ui::RectOf(*object), {size, size});
  return object;
}

std::shared_ptr<SceneObject> MakeProgressBar(std::string name, platform::Rgba fillColor) {
  const ThemeArt& art = ThemeArt::Get();
  // 28 / 64 = 0.4375 shrinks the pill's 32-unit border to 14, half the bar's height, so the ends
  // stay round.
  const float scale = Size::kBarHeight / ThemeArt::kPillPixels;
  auto track = MakeSliced(std::move(name), Palette::kSurfaceSunken, art.pill);
  track->GetComponent<ui::Image>()->SetBorderScale(scale);
  track->GetComponent<ui::Image>()->SetRaycastTarget(false);
  ui::Centre(ui::RectOf(*track), {600, Size::kBarHeight});
  SceneObject* fill = track->AddChild(MakeSliced("Fill", fillColor, art.pill));
  fill->GetComponent<ui::Image>()->SetBorderScale(scale);
  fill->GetComponent<ui::Image>()->SetRaycastTarget(false);
  ui::LayoutRect& fillRect = ui::RectOf(*fill);
  // Pinned to the track's left edge over its full height, with the pivot on that edge, so a change
  // of width moves only the right end.
  fillRect.SetAnchors({0, 0}, {0, 1});
  fillRect.SetPivot({0, 0.5f});
  fillRect.SetSizeDelta({Size::kBarHeight, 0});
  auto& bar = track->AddComponent<ProgressBar>();
  // The bar holds plain pointers to the rects of the track and its fill child, so the fill must
  // stay in place as long as the bar is used.
  bar.barFillArea = &ui::RectOf(*track);
  bar.bar = &fillRect;
  bar.minSize = Size::kBarHeight;  // an empty bar is a dot, never a sliver
  return track;
}

// Gives null when there is no child of that name, as with a button from MakeIconButton, whose
// child is called "Icon"; callers must check. The button keeps ownership of the label.
ui::Label* ButtonLabel(SceneObject& button) {
  SceneObject* label = button.Find("Label");
  return label != nullptr ? label->GetComponent<ui::Label>() : nullptr;
}

}  // namespace Korb::Theme
