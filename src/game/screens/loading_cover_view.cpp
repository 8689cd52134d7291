// The first-start cover: the background and the game's name while the first level is prepared.

#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/screen_builders.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Pintara {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

// The cover is built once and stays hidden; this function never shows it, it only gives the
// GameManager the object to switch on.
void BuildLoadingCover(Korb::SceneParts& parts) {
  engine::SceneObject* cover = parts.Add(Korb::ViewLayer::Cover, Theme::MakeBackground("FakeLoading"));
  engine::SceneObject* name = cover->AddChild(Theme::MakeText("Name", "LUMORA", Theme::TextStyle::Display));
  ui::Centre(ui::RectOf(*name), {900, 140}, {0, 60});
  engine::SceneObject* text =
      cover->AddChild(Theme::MakeText("Text", "LOADING", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  ui::Centre(ui::RectOf(*text), {800, 60}, {0, -40});
  cover->SetActive(false);
  // The GameManager has to be on parts.managers before this runs, or fakeLoading is never set.
  if (auto* game = parts.managers.GetComponent<Korb::Pintara::GameManager>()) game->fakeLoading = cover;
}

}  // namespace Korb::Pintara
