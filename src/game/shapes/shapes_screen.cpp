#include "game/shapes/shapes_screen.hpp"

#include <string>

#include "board/end_point_shapes.hpp"
#include "board/line_colors.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using Korb::Pintara::ShapeSelectionManager;

constexpr int kColumns = 3;
constexpr ui::Vec2 kCard{300.0f, 380.0f};
constexpr float kGap = Theme::Spacing::kL;
constexpr float kFirstRowTop = 330.0f;  // from the screen's top, below the back button and title
constexpr float kPreview = 170.0f;
constexpr float kNameY = 135.0f;          // the name's centre above the card's bottom
constexpr float kPreviewPixels = 256.0f;  // the dot's picture, drawn for a large cell

// Calls `call` on the screen, the listener's owner: a press after the screen is gone does nothing.
template <typename Call>
void OnClick(engine::SceneObject& button, ShapeSelectionManager& screen, Call call) {
  button.GetComponent<ui::Button>()->onClick.AddListener(screen, [&screen, call] { call(screen); });
}

// The cover of a locked card: a dim over the shape and its name (both still readable), a lock in
// the corner where the check mark would be, and a pill under the name. Tapping anywhere on
// it asks for the video; the pill under the name says so ("Unlock" by a play sign).
engine::SceneObject* AddVideoCover(engine::SceneObject& card) {
  engine::SceneObject* cover =
      card.AddChild(Theme::MakeCard("Video", Theme::WithAlpha(Theme::Palette::kBackground, 0.55f)));
  cover->AddComponent<ui::Button>();
  ui::Stretch(ui::RectOf(*cover));
  engine::SceneObject* lock =
      cover->AddChild(Theme::MakeIcon("Lock", Theme::Icon::Lock, Theme::Palette::kTextSecondary, 52.0f));
  ui::Pin(ui::RectOf(*lock), {1.0f, 1.0f}, {52, 52}, {-44, -44});
  engine::SceneObject* pill = cover->AddChild(Theme::MakeCard("Pill", Theme::Palette::kAccent));
  ui::Pin(ui::RectOf(*pill), {0.5f, 0.0f}, {kCard.x - 2 * Theme::Spacing::kM, 64}, {0, 32 + Theme::Spacing::kM});
  engine::SceneObject* play =
      pill->AddChild(Theme::MakeIcon("Play", Theme::Icon::Play, Theme::Palette::kTextOnAccent, 34.0f));
  ui::Pin(ui::RectOf(*play), {0.0f, 0.5f}, {34, 34}, {Theme::Spacing::kM + 10, 0});
  engine::SceneObject* text =
      pill->AddChild(Theme::MakeText("Label", "Unlock", Theme::TextStyle::Caption, Theme::Palette::kTextOnAccent));
  ui::Stretch(ui::RectOf(*text), Theme::Spacing::kM + 40, 0, Theme::Spacing::kS, 0);
  return cover;
}

}  // namespace

ShapeSelectionManager& BuildShapesScreen(Korb::SceneParts& parts) {
  auto& screen =
      parts.AddScreen<ShapeSelectionManager>("Screen_shapes", Korb::ScreenIds::kShapes, Theme::Motion::kScreen);
  engine::SceneObject* object = &screen.Object();
  object->AddChild(Theme::MakeBackground("Background"));
  // The header bar above every screen brings the back arrow.
  engine::SceneObject* title = object->AddChild(Theme::MakeTitle("Title", "Dot shapes"));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {1000, 110},
          {0, -Theme::Spacing::kScreenMargin - Theme::Size::kIconButton - Theme::Spacing::kM - 55});

  const std::vector<platform::Rgba> colors = Korb::Pintara::DefaultLineColors();
  const int count = EndPointShapes::Count();
  const float rowWidth = kColumns * kCard.x + (kColumns - 1) * kGap;
  for (int i = 0; i < count; ++i) {
    const int row = i / kColumns;
    const int column = i % kColumns;
    const std::string name = EndPointShapes::Names()[static_cast<std::size_t>(i)];
    engine::SceneObject* card = object->AddChild(Theme::MakeCard("Shape_" + name));
    card->AddComponent<ui::Button>();
    ui::Pin(ui::RectOf(*card), {0.5f, 1.0f}, kCard,
            {-rowWidth * 0.5f + kCard.x * 0.5f + static_cast<float>(column) * (kCard.x + kGap),
             -kFirstRowTop - kCard.y * 0.5f - static_cast<float>(row) * (kCard.y + kGap)});
    OnClick(*card, screen, [i](ShapeSelectionManager& s) { s.ChangeShapeFromSelection(i); });

    const platform::Rgba tint = colors[static_cast<std::size_t>(i + 1) % colors.size()];
    engine::SceneObject* preview =
        card->AddChild(ui::MakeImage("Preview", tint, EndPointShapes::Info(i, kPreviewPixels).endUnConnected));
    ui::Centre(ui::RectOf(*preview), {kPreview, kPreview}, {0, 70});
    preview->GetComponent<ui::Image>()->SetRaycastTarget(false);
    engine::SceneObject* label = card->AddChild(Theme::MakeText("Name", name, Theme::TextStyle::Body));
    ui::Pin(ui::RectOf(*label), {0.5f, 0.0f}, {kCard.x - Theme::Spacing::kM, 60}, {0, kNameY});

    engine::SceneObject* check =
        card->AddChild(Theme::MakeIcon("Check", Theme::Icon::Check, Theme::Palette::kSuccess, 60.0f));
    ui::Pin(ui::RectOf(*check), {1.0f, 1.0f}, {60, 60}, {-44, -44});
    check->SetActive(false);
    screen.CheckMarks.emplace_back(check);
    if (i > 0) {
      engine::SceneObject* cover = AddVideoCover(*card);
      OnClick(*cover, screen, [i](ShapeSelectionManager& s) { s.WatchVideoForShape(i); });
      screen.AdButtons.emplace_back(cover);
    }
  }

  const int rows = (count + kColumns - 1) / kColumns;
  engine::SceneObject* status =
      object->AddChild(Theme::MakeText("Status", "", Theme::TextStyle::Body, Theme::Palette::kTextSecondary));
  ui::Pin(ui::RectOf(*status), {0.5f, 1.0f}, {1000, 120},
          {0, -kFirstRowTop - static_cast<float>(rows) * (kCard.y + kGap) - 60});
  screen.statusText = status->GetComponent<ui::Label>();
  screen.SetVisibility(false);
  return screen;
}

}  // namespace Korb::Pintara
