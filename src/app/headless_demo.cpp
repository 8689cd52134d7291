#include "app/headless_demo.hpp"

#include <cstdio>

#include "app/placeholder_scene.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "platform/headless/headless_backend.hpp"

namespace app {
namespace {

std::string LabelText() {
  engine::SceneObject* status = engine::FindObject(kPlaceholderLabelPath);
  engine::ui::Label* label = status != nullptr ? status->GetComponent<engine::ui::Label>() : nullptr;
  return label != nullptr ? label->Text() : std::string("(no label)");
}

}  // namespace

void InstallHeadlessDemo(engine::Engine& engine, platform::HeadlessBackend& backend) {
  // Every 60 frames: press the button, release it two frames later, report the label.
  engine.AddFrameDrawnListener([&engine, &backend](platform::Renderer&) {
    const std::uint64_t frame = engine.GetTime().frameCount;
    if (frame % 60 == 0) {
      engine::SceneObject* button = engine::FindObject(kPlaceholderButtonPath);
      engine::ui::LayoutRect* rect = button != nullptr ? button->GetComponent<engine::ui::LayoutRect>() : nullptr;
      if (rect == nullptr) return;
      const platform::Vec2 centre = rect->ScreenCenter();
      std::printf("frame %llu: tapping the button at (%.0f, %.0f); the label reads \"%s\"\n",
                  static_cast<unsigned long long>(frame), static_cast<double>(centre.x),
                  static_cast<double>(centre.y), LabelText().c_str());
      backend.InjectPointer(platform::InputEvent::Type::PointerDown, centre.x, centre.y);
      backend.InjectPointer(platform::InputEvent::Type::PointerUp, centre.x, centre.y);
    } else if (frame > 60 && frame % 60 == 2) {
      std::printf("frame %llu: the label now reads \"%s\"\n", static_cast<unsigned long long>(frame),
                  LabelText().c_str());
    }
  });
}

}  // namespace app
