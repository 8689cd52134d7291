/*
 * Builds the popup that holds the scrolling ladder of IQ ranks, but not the ladder's rows. It
 * makes an empty, self-sizing list and hands the rank manager both that container and a row
 * template to fill it with. Each row exposes its parts through IQSpawner handles, so it can be
 * restyled without searching for children by name. The popup gets a scroller tied to the same
 * list, which it uses on each showing to move to the selected rank.
 */
#include "game/rank/rank_popup_views.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/popups/user_iq_popup.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;
using Korb::Pintara::IQSpawner;
using Theme::Palette;
using Theme::TextStyle;

// Used for the row itself, the grid's cells and the list's width, so the three stay equal.
constexpr ui::Vec2 kRowSize{860, 190};

// One rank of the ladder, in the unreached look; the rank manager restyles reached ones.
engine::Template RankRow() {
  return engine::Template("RankRow", [] {
    auto row = ui::MakeRect("Rank");
    ui::Centre(ui::RectOf(*row), kRowSize);
    auto& spawner = row->AddComponent<IQSpawner>();
    SceneObject* card = row->AddChild(Theme::MakeCard("Card", Palette::kSurfaceSunken));
    ui::Stretch(ui::RectOf(*card));
    // The current rank's highlight: a raised card with an accent outline.
    SceneObject* bg = row->AddChild(Theme::MakeCard("Current", Palette::kSurfaceRaised));
    ui::Stretch(ui::RectOf(*bg));
    SceneObject* outline = bg->AddChild(ui::MakeImage("Outline", Palette::kAccent, Theme::ThemeArt::Get().cardOutline));
    // Slicing keeps the outline's corners in shape when it is stretched over the wide row.
    outline->GetComponent<ui::Image>()->SetType(ui::ImageType::Sliced);
    ui::Stretch(ui::RectOf(*outline));
    spawner.bg = bg;
    // The highlight, the green line and the tag start inactive, which gives a new row its
    // unreached look.
    bg->SetActive(false);
    // Reached ranks carry a green line down their left edge, unreached ones a faint one.
    SceneObject* green = row->AddChild(ui::MakeImage("Reached", Palette::kSuccess, Theme::ThemeArt::Get().pill));
    ui::Pin(ui::RectOf(*green), {0.0f, 0.5f}, {12, 120}, {18, 0});
    spawner.greenLine = green;
    green->SetActive(false);
    // Takes the very same place as the green line, so a restyle should show one and hide the
    // other.
    SceneObject* white = row->AddChild(ui::MakeImage("Unreached", Palette::kOutline, Theme::ThemeArt::Get().pill));
    ui::Pin(ui::RectOf(*white), {0.0f, 0.5f}, {12, 120}, {18, 0});
    spawner.whiteLine = white;

    // No sprite is set here, and the 0.35 alpha keeps the badge faint until the row is restyled.
    SceneObject* icon = row->AddChild(ui::MakeImage("Badge", Theme::WithAlpha(ui::kWhite, 0.35f)));
    ui::Pin(ui::RectOf(*icon), {0.0f, 0.5f}, {150, 150}, {50, 0});
    icon->GetComponent<ui::Image>()->SetPreserveAspect(true);
    spawner.iQIcon = icon->GetComponent<ui::Image>();
    SceneObject* name = row->AddChild(Theme::MakeText("Name", "", TextStyle::Heading, Palette::kTextDisabled));
    // The badge spans 50 to 200 from the row's left edge, so the name starts 25 after it.
    ui::Pin(ui::RectOf(*name), {0.0f, 0.5f}, {460, 100}, {225, 0});
    name->GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleLeft);
    spawner.iQText = name->GetComponent<ui::Label>();
    SceneObject* levels = row->AddChild(Theme::MakeText("Levels", "", TextStyle::Caption, Palette::kTextSecondary));
    ui::Pin(ui::RectOf(*levels), {1.0f, 0.5f}, {150, 110}, {-30, 0});
    levels->GetComponent<ui::Label>()->SetAlignment(ui::TextAlignment::MiddleRight);
    spawner.levelNumber = levels->GetComponent<ui::Label>();
    // The "you are here" tag of the current rank, a ribbon across the foot of its badge.
    SceneObject* tag = row->AddChild(ui::MakeImage("YouTag", Palette::kAccent, Theme::ThemeArt::Get().pill));
    tag->GetComponent<ui::Image>()->SetType(ui::ImageType::Sliced);
    tag->GetComponent<ui::Image>()->SetBorderScale(0.6f);
    // Centred under the badge: the tag spans 65 to 185 and the badge 50 to 200, both with their
    // middle at 125. The badge's foot is (190 - 150) / 2 = 20 above the row's bottom and the tag
    // reaches from 10 to 54, so it covers the lowest 34 of the badge.
    ui::Pin(ui::RectOf(*tag), {0.0f, 0.0f}, {120, 44}, {65, 10});
    SceneObject* you = tag->AddChild(Theme::MakeText("Text", "YOU", TextStyle::Small, Palette::kTextOnAccent));
    ui::Stretch(ui::RectOf(*you));
    // The field is called greenBox, yet what it shows and hides is this accent-coloured tag.
    spawner.greenBox = tag;
    tag->SetActive(false);
    return row;
  });
}

}  // namespace

// The rank manager passed in is written to as well: its container and row template are set here,
// so it can fill the list only after this has run.
void BuildRankListPopup(Korb::SceneParts& parts, Korb::Pintara::RankManager& ranks) {
  SceneObject* root = parts.Add(Korb::ViewLayer::Popups, ui::MakeRect("RankListPopup"));
  ui::Stretch(ui::RectOf(*root));
  root->AddChild(Theme::MakeScrim("Scrim"));
  SceneObject* panel = root->AddChild(Theme::MakePanel("Panel"));
  // The margins run left, bottom, right, top, so the panel keeps 40 at the sides, 120 below and
  // 160 above.
  ui::Stretch(ui::RectOf(*panel), 40, 120, 40, 160);

  auto& popup = root->AddComponent<Korb::Pintara::UserIQPopup>();
  popup.animType = Korb::Popup::AnimType::Zoom;
  popup.animDuration = Theme::Motion::kPopup;
  // Starts at 0.7 of full size, passes it slightly at 1.03, then settles at 1.
  popup.animCurve = ui::AnimationCurve::Smooth({{0.0f, 0.7f}, {0.7f, 1.03f}, {1.0f, 1.0f}});
  popup.animContainer = &ui::RectOf(*panel);

  SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "IQ Ranks"));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {700, 110}, {0, -40});
  SceneObject* close = panel->AddChild(Theme::MakeIconButton("Close", Theme::Icon::Close));
  ui::Pin(ui::RectOf(*close), {1.0f, 1.0f}, {Theme::Size::kIconButton, Theme::Size::kIconButton}, {-32, -32});
  close->GetComponent<ui::Button>()->onClick.AddListener(popup, [&popup] { popup.Hide(false); });

  SceneObject* viewport = panel->AddChild(ui::MakeRect("Ranks"));
  // The title ends at 40 + 110 = 150 from the panel's top, so a top margin of 190 leaves 40
  // between it and the list.
  ui::Stretch(ui::RectOf(*viewport), 30, 40, 30, 190);
  // Clips the rows that scroll past the viewport's edges, which would otherwise show over the
  // title and the panel's border.
  viewport->AddComponent<ui::RectMask>();
  auto& scroll = viewport->AddComponent<ui::ScrollRect>();
  SceneObject* content = viewport->AddChild(ui::MakeRect("Content"));
  // The height of 0 is only a start, as the size fitter below sets it from the grid. Pinning to
  // the top edge makes the list grow downwards.
  ui::Pin(ui::RectOf(*content), {0.5f, 1.0f}, {kRowSize.x, 0});
  auto& grid = content->AddComponent<ui::GridLayoutGroup>();
  grid.SetCellSize(kRowSize);
  grid.SetSpacing({0, Theme::Spacing::kS});
  grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 1);
  // The height follows the number of rows: 25 of them need 25 * 190 = 4750 plus 24 gaps.
  content->AddComponent<ui::ContentSizeFitter>().SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
  scroll.content = &ui::RectOf(*content);

  auto& scroller = root->AddComponent<Korb::ScrollToSelection>();
  // The scroller needs both the scroll area and the grid of this list, so replacing either means
  // updating it here.
  scroller.scrollRect = &scroll;
  scroller.gridLayoutGroup = &grid;
  // Without this handle the popup still opens, but OnShowing() skips the scroll to the player's
  // rank.
  popup.scroller = &scroller;

  ranks.container = content;
  ranks.iQRankTemplate = RankRow();
  parts.AddPopup(Korb::PopupIds::kUserIq, popup);
}

}  // namespace Korb::Pintara
