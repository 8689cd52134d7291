/*
 * Puts a canvas above the game's own for simulated ads and manages the panels hung under it.
 * Create makes the persistent canvas object and attaches the overlay to it; NewPanel then works on
 * that object's children. UnitsPerPixel and SafeArea read the current state on each call, so
 * callers see a resized window.
 */
#include "simulated/ad_overlay.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"

namespace simulated {

AdOverlay& AdOverlay::Create(engine::SceneRuntime& world) {
  engine::SceneObject* object = world.PersistentScene().AddRoot(engine::ui::MakeCanvas(kName, kSortOrder));
  return object->AddComponent<AdOverlay>();
}

engine::SceneObject& AdOverlay::NewPanel(const std::string& name,
                                         const std::function<std::shared_ptr<engine::SceneObject>()>& build) {
  for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
    engine::SceneObject* child = Object().Child(i);
    if (child == nullptr || child->Name() != name) continue;
    // Out of sight and out of the way of paths at once; it is destroyed at the end of the frame.
    child->SetActive(false);
    // The rename frees the name for the new panel, since the old child stays in the tree until the
    // frame ends.
    child->SetName(name + " (gone)");
    engine::Destroy(child);
  }
  engine::SceneObject& panel = *Object().AddChild(build());
  panel.SetName(name);
  return panel;
}

float AdOverlay::UnitsPerPixel() const {
  auto* canvas = Object().GetComponent<engine::ui::Canvas>();
  const float scale = canvas != nullptr ? canvas->Scale() : 1.0f;
  // A canvas scale of 2 gives 0.5 units per pixel; a scale of zero or less falls back to 1 instead
  // of dividing by it.
  return scale > 0.0f ? 1.0f / scale : 1.0f;
}

platform::SafeAreaInsets AdOverlay::SafeArea() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->GetBackend().SafeArea() : platform::SafeAreaInsets{};
}

}  // namespace simulated
