/*
 * Builds the panel inside a popup's object in one pass. It first sets the zoom animation on the
 * popup, then adds the title, close button, icon well and paragraph, each placed by its distance
 * from the panel's top edge. The finished panel goes back to the caller, who places more content
 * from kContentTop down.
 */
#include "game/popups/message_panel.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/widgets/fit_text_width.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using Theme::Palette;
using Theme::Size;
using Theme::Spacing;

// The header's kContentTop writes this 110 and the well's 200 out as plain numbers, so a change
// here needs the same change there.
constexpr float kTitleHeight = 110.0f;
constexpr float kWell = 200.0f;

}  // namespace

engine::SceneObject& MessagePanel::Build(Korb::Popup& popup, const std::string& title, Korb::Theme::Icon icon,
                                         const std::string& text, float height) {
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // The zoom grows from nothing to 1.06 at 70% of the time, then settles back to full size.
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.06f}, {1, 1}});
  engine::SceneObject* panel = popup.Object().AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {kWidth, height});
  popup.animContainer = &ui::RectOf(*panel);

  engine::SceneObject* heading = panel->AddChild(Theme::MakeTitle("Title", title));
  ui::Pin(ui::RectOf(*heading), {0.5f, 1.0f}, {kWidth - 2 * (Size::kIconButton + Spacing::kL), kTitleHeight},
          {0, -Spacing::kPanelPadding});
  auto& fit = heading->AddComponent<Korb::FitTextWidth>();  // one line, between the close button and its mirror
  fit.maxFontSize = Theme::TypeScale::kTitle;
  fit.minFontSize = Theme::TypeScale::kHeading;
  engine::SceneObject* close = panel->AddChild(Theme::MakeIconButton("Close", Theme::Icon::Close));
  // Half the height difference centres the button on the title's strip: a button 90 tall would
  // start (110 - 90) / 2 = 10 below the title's top.
  const float closeTop = Spacing::kPanelPadding + (kTitleHeight - Size::kIconButton) * 0.5f;
  ui::Pin(ui::RectOf(*close), {1.0f, 1.0f}, {Size::kIconButton, Size::kIconButton}, {-Spacing::kL, -closeTop});
  views::OnClick(*close, popup, [](Korb::Popup& p) { p.Hide(false); });

  const float wellTop = Spacing::kPanelPadding + kTitleHeight + Spacing::kM;
  engine::SceneObject* well =
      panel->AddChild(ui::MakeImage("Well", Palette::kSurfaceSunken, Theme::ThemeArt::Get().disc));
  ui::Pin(ui::RectOf(*well), {0.5f, 1.0f}, {kWell, kWell}, {0, -wellTop});
  well->GetComponent<ui::Image>()->SetRaycastTarget(false);
  engine::SceneObject* picture = well->AddChild(Theme::MakeIcon("Icon", icon, Palette::kGold, 112));
  ui::Centre(ui::RectOf(*picture), {112, 112});

  engine::SceneObject* paragraph =
      panel->AddChild(Theme::MakeText("Text", text, Theme::TextStyle::Body, Palette::kTextSecondary));
  // With the header's numbers the well starts at 56 + 110 + 24 = 190, the paragraph at 190 + 200 +
  // 24 = 414, and it ends at 634, which is kContentTop.
  ui::Pin(ui::RectOf(*paragraph), {0.5f, 1.0f}, {kWidth - 2 * Spacing::kPanelPadding, MessagePanel::kTextHeight},
          {0, -(wellTop + kWell + Spacing::kM)});
  return *panel;
}

}  // namespace Korb::Pintara
