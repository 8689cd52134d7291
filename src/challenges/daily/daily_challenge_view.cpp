// The daily challenge screen: this week's days, the daily levels still open this week with the
// badge, the pack of the day and the pack of the week, in a column whose gaps take a taller
// phone's extra height.

#include <array>

#include "challenges/challenge_views.hpp"
#include "challenges/daily/daily_challenge.hpp"
#include "challenges/view_parts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/screens/bundle_screen.hpp"
#include "game/screens/view_helpers.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using challenge_views::AddText;
using engine::SceneObject;
using Theme::Palette;
using Theme::TextStyle;
using views::Element;

constexpr float kPad = Theme::Spacing::kPanelPadding;
// Seven markers and six gaps make a row of 7 × 108 + 6 × 12 = 828 units, which the panel has to be
// wide enough to hold.
constexpr float kMarker = 108.0f;
constexpr float kMarkerGap = 12.0f;

// Seven rounded day cells from Monday: a dim one for every day, lit over it for the days so far,
// and a ring round today's.
void BuildWeek(SceneObject& column, DailyChallenge& screen) {
  SceneObject* panel = column.AddChild(Theme::MakePanel("Week"));
  Element(*panel, 260, 0, 250);
  AddText(*panel, "Caption", "THIS WEEK", TextStyle::Caption, {0.5f, 1}, {800, 50}, {0, -kPad + 10},
          Palette::kTextSecondary);
  static constexpr std::array<const char*, 7> kLetters{"M", "T", "W", "T", "F", "S", "S"};
  const float rowWidth = 7 * kMarker + 6 * kMarkerGap;
  for (std::size_t i = 0; i < kLetters.size(); ++i) {
    // Centres the row on the panel: the first marker's centre is at -414 + 54 = -360 and each next
    // one is 120 further, so Thursday (i = 3) lands on 0 and Sunday on 360.
    const float x = -rowWidth / 2 + kMarker / 2 + static_cast<float>(i) * (kMarker + kMarkerGap);
    SceneObject* day = panel->AddChild(ui::MakeRect("Day" + std::to_string(i + 1)));
    ui::Pin(ui::RectOf(*day), {0.5f, 0}, {kMarker, kMarker}, {x, kPad - 8});
    SceneObject* dim = day->AddChild(Theme::MakeCard("Dim", Palette::kSurfaceSunken));
    ui::Stretch(ui::RectOf(*dim));
    AddText(*dim, "Letter", kLetters[i], TextStyle::Body, {0.5f, 0.5f}, {kMarker, kMarker}, {0, 0},
            Palette::kTextDisabled);
    // Added after the dim card, so it draws over it and hides it while active; its letter is its
    // own child and comes and goes with it.
    SceneObject* lit = day->AddChild(Theme::MakeCard("Lit", Palette::kAccent));
    ui::Stretch(ui::RectOf(*lit));
    AddText(*lit, "Letter", kLetters[i], TextStyle::Heading, {0.5f, 0.5f}, {kMarker, kMarker}, {0, 0},
            Palette::kTextOnAccent);
    SceneObject* ring =
        day->AddChild(ui::MakeImage("Today", Palette::kAccentBright, Theme::ThemeArt::Get().cardOutline));
    auto* image = ring->GetComponent<ui::Image>();
    image->SetType(ui::ImageType::Sliced);
    image->SetRaycastTarget(false);
    // Negative insets push the ring out by 8 on each side, to 124 × 124. The gap between markers
    // is 12, so the ring ends 4 short of the neighbouring cells.
    ui::Stretch(ui::RectOf(*ring), -8, -8, -8, -8);
    for (SceneObject* part : {dim, lit}) part->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
    // Both lists are filled from Monday, so a weekday counted from 1 belongs to index weekday - 1
    // in each. The lit card is listed and not the whole day, so the dim cell stays when a day is
    // unlit.
    screen.weekDays.emplace_back(lit);
    screen.todayRings.emplace_back(ring);
  }
}

// The levels still open this week, beside the badge that shakes while there are some.
void BuildOpenLevels(SceneObject& column, DailyChallenge& screen) {
  SceneObject* card = column.AddChild(Theme::MakeCard("Open", Palette::kSurfaceRaised));
  Element(*card, 200, 0, 190);
  SceneObject& badge =
      challenge_views::AddIconDisc(*card, "Badge", Theme::Icon::Sun, Palette::kGold, Palette::kBackground, 136, 84);
  ui::Pin(ui::RectOf(badge), {0, 0.5f}, {136, 136}, {Theme::Spacing::kL, 0});
  screen.notificationIcon = &ui::RectOf(badge);
  // The largest count is 3 × 7 = 21, on a Sunday with nothing solved. The 0 stands only until the
  // screen writes its own number.
  screen.infoText = &AddText(*card, "Count", "0", TextStyle::Display, {0, 0.5f}, {200, 130}, {200, 0},
                             Palette::kTextPrimary, ui::TextAlignment::MiddleCenter);
  AddText(*card, "Caption", "daily puzzles open\nthis week", TextStyle::Body, {0, 0.5f}, {540, 110}, {410, 24},
          Palette::kTextPrimary, ui::TextAlignment::MiddleLeft);
  AddText(*card, "Note", "3 more a day, afresh each Monday", TextStyle::Small, {0, 0.5f}, {540, 40}, {410, -56},
          Palette::kTextSecondary, ui::TextAlignment::MiddleLeft);
}

// A pack card, top down: what it is, the pack's name, a line about it and its progress; then the
// way in, the width of the card under them (the day's) or at the right of them (the week's).
DailyChallenge::PackCard BuildPackCard(SceneObject& card, bool primary, const char* buttonText) {
  // The texts start empty for the screen to fill in, and newBadge is left unset: a caller that
  // wants a badge assigns it afterwards.
  DailyChallenge::PackCard out;
  const float pad = primary ? Theme::Spacing::kXl - 16 : Theme::Spacing::kL;
  const float textWidth = primary ? 680.0f : 540.0f;
  const float nameHeight = primary ? 100.0f : 76.0f;
  // The distance from the card's top edge down to the next row; positions count upwards, hence
  // -top below. The note starts at pad + 44 + 100 + 4 = pad + 148 in the day's card and at pad +
  // 124 in the week's, whose name is 76 high.
  float top = pad;
  out.caption = &AddText(card, "Caption", "", TextStyle::Caption, {0, 1}, {textWidth, 44}, {pad, -top},
                         primary ? Palette::kAccentBright : Palette::kTextSecondary, ui::TextAlignment::MiddleLeft);
  top += 44;
  out.name = &AddText(card, "Name", "", primary ? TextStyle::Title : TextStyle::Heading, {0, 1},
                      {textWidth, nameHeight}, {pad, -top}, Palette::kTextPrimary, ui::TextAlignment::MiddleLeft);
  top += nameHeight + 4;
  out.note = &AddText(card, "Note", "", TextStyle::Caption, {0, 1}, {textWidth, 44}, {pad, -top},
                      Palette::kTextSecondary, ui::TextAlignment::MiddleLeft);
  top += 44 + Theme::Spacing::kS;
  const float barWidth = primary ? 640.0f : 400.0f;
  SceneObject* bar = card.AddChild(Theme::MakeProgressBar("Progress", primary ? Palette::kAccent : Palette::kSuccess));
  ui::Pin(ui::RectOf(*bar), {0, 1}, {barWidth, Theme::Size::kBarHeight}, {pad, -top - 8});
  out.progress = bar->GetComponent<Korb::ProgressBar>();
  out.progressText =
      &AddText(card, "ProgressText", "0 / 0", TextStyle::Caption, {0, 1}, {150, 44},
               {pad + barWidth + Theme::Spacing::kS, -top}, Palette::kTextSecondary, ui::TextAlignment::MiddleLeft);
  auto button = primary ? Theme::MakePrimaryButton("Play", buttonText) : Theme::MakeSecondaryButton("Play", buttonText);
  SceneObject* play = card.AddChild(std::move(button));
  if (primary) {
    ui::RectOf(*play).SetAnchors({0, 0}, {1, 0});
    ui::RectOf(*play).SetPivot({0.5f, 0});
    // With the anchors at both lower corners the size delta is added to the card's width, so -2 *
    // pad leaves a margin of pad at either side, whatever width the column gives the card.
    ui::RectOf(*play).SetSizeDelta({-2 * pad, Theme::Size::kButtonHeight});
    ui::RectOf(*play).SetAnchoredPosition({0, pad - 8});
  } else {
    ui::Pin(ui::RectOf(*play), {1, 0.5f}, {Theme::Size::kSmallButtonWidth, Theme::Size::kButtonHeight}, {-pad, 0});
  }
  return out;
}

}  // namespace

// Builds the whole screen and hands its parts to the component as handles. The layout group stacks
// the column's children in the order they are added, so the order of the calls below is the order
// on screen.
DailyChallenge& BuildDailyChallengeScreen(Korb::SceneParts& parts, BundleScreen* bundles) {
  auto& screen =
      parts.AddScreen<DailyChallenge>("ChallengesScreen", Korb::ScreenIds::kChallenges, Theme::Motion::kScreen);
  screen.bundles = bundles;
  SceneObject* column = screen.Object().AddChild(ui::MakeRect("Column"));
  ui::Stretch(ui::RectOf(*column));
  auto& layout = column->AddComponent<ui::VerticalLayoutGroup>();
  const float margin = Theme::Spacing::kScreenMargin;
  layout.SetPadding({margin, margin, Theme::Size::kTopBarHeight + Theme::Spacing::kS, Theme::Spacing::kXl});
  layout.SetSpacing(Theme::Spacing::kM);

  BuildWeek(*column, screen);
  BuildOpenLevels(*column, screen);
  // This empty rect and the one under the weekly card share the spare height by their weights, 1
  // and 0.5: of 300 spare units 200 go here and 100 to the bottom.
  Element(*column->AddChild(ui::MakeRect("Space")), 0, 1);

  SceneObject* today = column->AddChild(Theme::MakePanel("Today"));
  Element(*today, 520, 0, 510);
  screen.today = BuildPackCard(*today, true, "PLAY TODAY'S PACK");
  SceneObject& fresh = challenge_views::AddPill(*today, "New", {150, 64}, Palette::kGold);
  ui::Pin(ui::RectOf(fresh), {1, 1}, {150, 64}, {-Theme::Spacing::kL, -Theme::Spacing::kL});
  AddText(fresh, "Label", "NEW", TextStyle::Small, {0.5f, 0.5f}, {150, 64}, {0, 0}, Palette::kBackground);
  // Has to follow the assignment of screen.today above, which replaces the whole struct and would
  // drop a badge set before it.
  screen.today.newBadge = &fresh;
  views::OnClick(*today->Find("Play"), screen, [](DailyChallenge& s) { s.PlayToday(); });

  SceneObject* week = column->AddChild(Theme::MakeCard("Weekly", Palette::kSurfaceRaised));
  Element(*week, 300, 0, 290);
  screen.week = BuildPackCard(*week, false, "PLAY");
  SceneObject* trophy = week->Find("Play")->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Trophy, Palette::kGold, 56));
  // The button's face sits above its lip, so the middle of the face is half a lip higher than the
  // middle of the button.
  ui::Pin(ui::RectOf(*trophy), {0, 0.5f}, {56, 56}, {Theme::Spacing::kL, Theme::Shadow::kButtonLip * 0.5f});
  // Keeps the label right of the trophy and above the lip. The lookup goes by the name "Play"
  // given in BuildPackCard and by the label's name inside the button, so a rename there has to be
  // followed here.
  ui::Stretch(ui::RectOf(*week->Find("Play/Label")), 80, Theme::Shadow::kButtonLip, 0, 0);
  views::OnClick(*week->Find("Play"), screen, [](DailyChallenge& s) { s.PlayWeekly(); });
  Element(*column->AddChild(ui::MakeRect("SpaceBelow")), 0, 0.5f);
  return screen;
}

}  // namespace Korb::Pintara
