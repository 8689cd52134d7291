// The casual screen: under the header bar the level's title and how to play, the play area in all
// the height between, and Skip and Hint at the bottom, each with the play mark of a video.

#include "casual/ui/casual_screen.hpp"
#include "casual/ui/casual_views.hpp"
#include "core/sound/button_sound.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Casual {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

constexpr float kTitleHeight = 80.0f;
constexpr float kCaptionHeight = 56.0f;
constexpr float kControlsHeight = 150.0f;
constexpr float kControlWidth = 440.0f;

// The small play mark that says a tap plays a video, left of a control's label.
void AddVideoMark(SceneObject& control, platform::Rgba color) {
  SceneObject* mark = control.AddChild(Theme::MakeIcon("Video", Theme::Icon::Play, color, 44));
  ui::Pin(ui::RectOf(*mark), {0.0f, 0.5f}, {44, 44}, {Theme::Spacing::kL, Theme::Shadow::kButtonLip * 0.5f});
}

}  // namespace

CasualScreen& BuildCasualScreen(Korb::SceneParts& parts) {
  auto& screen = parts.AddScreen<CasualScreen>("CasualScreen", CasualScreen::kScreenId, Theme::Motion::kScreen);
  // A fade both ways: the world behind it appears at once, a swipe would slide the old screen over it.
  for (Korb::Screen::TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
    info->animationType = Korb::Screen::TransitionInfo::Type::Fade;
  }
  SceneObject& object = screen.Object();
  const float top = -Theme::Size::kTopBarHeight;

  SceneObject* title = object.AddChild(Theme::MakeText("Title", "Level 1", Theme::TextStyle::Heading));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {900, kTitleHeight}, {0, top});
  screen.title = title->GetComponent<ui::Label>();
  SceneObject* caption =
      object.AddChild(Theme::MakeText("Caption", "Join every pair. Keep clear of walls and other lines.",
                                      Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*caption), {0.5f, 1.0f}, {1000, kCaptionHeight}, {0, top - kTitleHeight});

  const float areaTop = Theme::Size::kTopBarHeight + kTitleHeight + kCaptionHeight + Theme::Spacing::kS;
  const float areaBottom = Theme::Spacing::kL + kControlsHeight + Theme::Spacing::kM;
  SceneObject* area = object.AddChild(ui::MakeRect("PlayArea"));
  ui::Stretch(ui::RectOf(*area), Theme::Spacing::kL, areaBottom, Theme::Spacing::kL, areaTop);
  screen.playArea = &ui::RectOf(*area);

  const float y = Theme::Spacing::kL;
  SceneObject* skip = object.AddChild(Theme::MakeSecondaryButton("Skip", "SKIP"));
  ui::Pin(ui::RectOf(*skip), {0.5f, 0.0f}, {kControlWidth, kControlsHeight}, {-kControlWidth / 2 - 12, y});
  ui::Stretch(ui::RectOf(*skip->Find("Label")), 60, Theme::Shadow::kButtonLip, 0, 0);
  AddVideoMark(*skip, Theme::Palette::kTextSecondary);
  screen.skipButton = skip->GetComponent<ui::Button>();

  // The bulb and the word are one button, as on the board's screen.
  SceneObject* hint = object.AddChild(Theme::MakeCard("Hint", Theme::Palette::kSurfaceSunken));
  hint->AddComponent<ui::Button>();
  Korb::AddButtonSound(*hint);
  ui::Pin(ui::RectOf(*hint), {0.5f, 0.0f}, {kControlWidth, kControlsHeight}, {kControlWidth / 2 + 12, y});
  AddVideoMark(*hint, Theme::Palette::kTextSecondary);
  SceneObject* bulb = hint->AddChild(Theme::MakeIcon("Icon", Theme::Icon::Hint, Theme::Palette::kGold, 64));
  ui::Pin(ui::RectOf(*bulb), {0.0f, 0.5f}, {64, 64}, {Theme::Spacing::kL + 44 + Theme::Spacing::kM, 0});
  SceneObject* label = hint->AddChild(Theme::MakeText("Label", "HINT", Theme::TextStyle::Button));
  ui::Stretch(ui::RectOf(*label), 150, 0, 0, 0);
  screen.hintButton = hint->GetComponent<ui::Button>();

  screen.skipButton->onClick.AddListener(screen, [&screen] { screen.AskForSkip(); });
  screen.hintButton->onClick.AddListener(screen, [&screen] { screen.AskForHint(); });
  return screen;
}

}  // namespace Korb::Casual
