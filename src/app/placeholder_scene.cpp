/*
 * Builds one canvas with a background, a title, a status label and a button, then gives it to the
 * scene. Each tap raises a counter and writes it to the status label and the log. The listener
 * keeps its own state, so nothing outside the canvas has to outlive the build.
 */
#include "app/placeholder_scene.hpp"

#include <fmt/format.h>

#include "engine/core/handle.hpp"
#include "engine/core/scene.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"

namespace app {
namespace ui = engine::ui;

void BuildPlaceholderScene(engine::Scene& scene) {
  auto canvas = ui::MakeCanvas("Canvas");

  engine::SceneObject* background = canvas->AddChild(ui::MakeImage("Background", {0.07f, 0.08f, 0.12f, 1.0f}));
  ui::Stretch(ui::RectOf(*background));

  engine::SceneObject* title = canvas->AddChild(ui::MakeLabel("Title", "Lumora", 140.0f, {0.95f, 0.78f, 0.25f, 1}));
  ui::Centre(ui::RectOf(*title), {1000, 200}, {0, 520});

  engine::SceneObject* status =
      canvas->AddChild(ui::MakeLabel("Status", "Tap the button", 64.0f, {0.92f, 0.93f, 0.96f, 1}));
  ui::Centre(ui::RectOf(*status), {1000, 160}, {0, 120});

  engine::SceneObject* button = canvas->AddChild(
      ui::MakeButton("TapButton", "Tap me", 64.0f, {0.23f, 0.56f, 0.95f, 1}, {1, 1, 1, 1}));
  ui::Centre(ui::RectOf(*button), {560, 180}, {0, -200});

  engine::Handle<ui::Label> statusLabel = status->GetComponent<ui::Label>();
  // The count outlives this function because the listener shares ownership of it; a plain local
  // would be gone by the first tap.
  auto taps = std::make_shared<int>(0);
  button->GetComponent<ui::Button>()->onClick.AddListener([statusLabel, taps] {
    ++*taps;
    // One tap gives "Tapped 1 time", two give "Tapped 2 times".
    const std::string text = fmt::format("Tapped {} time{}", *taps, *taps == 1 ? "" : "s");
    if (ui::Label* label = statusLabel.Get()) label->SetText(text);
    engine::Log::Info("[Placeholder] {}", text);
  });

  // Moving the canvas hands over its whole tree, so it must come after the last use of canvas
  // here.
  scene.AddRoot(std::move(canvas));
}

}  // namespace app
