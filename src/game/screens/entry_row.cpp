/*
 * Builds one menu entry as a small object tree: a raised card carrying the button, with the icon
 * well, title, caption and chevron as its children. The parts are placed from the card's left or
 * right edge at half height, so they hold their places if a caller resizes the card. The
 * children's names matter, because the home screen's layout finds them by name to rearrange or
 * hide them.
 */
#include "game/screens/entry_row.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Pintara::views {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

std::shared_ptr<engine::SceneObject> MakeEntryRow(std::string name, Theme::Icon icon, std::string title,
                                                  std::string caption) {
  auto row = Theme::MakeCard(std::move(name), Theme::Palette::kSurfaceRaised);
  row->AddComponent<ui::Button>();
  ui::Centre(ui::RectOf(*row), {984, 176});
  constexpr float kIconWell = kEntryIconWell;
  engine::SceneObject* well = row->AddChild(Theme::MakeCard("IconWell", Theme::Palette::kSurfaceSunken));
  // Keeps the well out of hit testing, so a press on it goes to the card that has the button.
  well->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  ui::Pin(ui::RectOf(*well), {0, 0.5f}, {kIconWell, kIconWell}, {Theme::Spacing::kL, 0});
  engine::SceneObject* picture = well->AddChild(Theme::MakeIcon("Icon", icon, Theme::Palette::kAccentBright));
  ui::Centre(ui::RectOf(*picture), {Theme::Size::kIcon, Theme::Size::kIcon});
  // Ties the header's literal 40s to the theme's spacing: 40 + 112 + 40 = 192. Changing kL alone
  // stops the build instead of shifting the text.
  static_assert(kEntryTextLeft == Theme::Spacing::kL + kIconWell + Theme::Spacing::kL);
  const float textLeft = kEntryTextLeft;
  const float kTextWidth = kEntryTextWidth;
  engine::SceneObject* heading = row->AddChild(Theme::MakeText("Title", std::move(title), Theme::TextStyle::Heading));
  Aligned(*heading, ui::TextAlignment::LowerLeft);
  ui::Pin(ui::RectOf(*heading), {0, 0.5f}, {kTextWidth, 70}, {textLeft, 28});
  engine::SceneObject* note = row->AddChild(
      Theme::MakeText("Caption", std::move(caption), Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  Aligned(*note, ui::TextAlignment::UpperLeft);
  ui::Pin(ui::RectOf(*note), {0, 0.5f}, {kTextWidth, 50}, {textLeft, -34});
  engine::SceneObject* chevron = row->AddChild(
      Theme::MakeIcon("Chevron", Theme::Icon::ChevronRight, Theme::Palette::kTextSecondary, Theme::Size::kIcon * 0.7f));
  ui::Pin(ui::RectOf(*chevron), {1, 0.5f}, {Theme::Size::kIcon * 0.7f, Theme::Size::kIcon * 0.7f},
          {-Theme::Spacing::kL, 0});
  return row;
}

}  // namespace Korb::Pintara::views
