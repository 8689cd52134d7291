/*
 * Wires the device parts into scenes that others build. AddToAdController loads the profile text
 * into a DeviceSettingsManager, and Install adds the guards and, if wanted, the frame-rate label.
 * The label's forced switch is one flag for the whole process, read together with the stored
 * preference.
 */
#include "device/device_feature.hpp"

#include <string>

#include "device/device_settings_manager.hpp"
#include "device/fps.hpp"
#include "device/garbage_memory_manager.hpp"
#include "device/ram_checker.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/text_file.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/widgets/adjust_rect_transform_for_safe_area.hpp"

namespace device {

void AddToAdController(engine::SceneObject& wrapperObject, const std::filesystem::path& contentFolder) {
  // Added before the file is read, so the component exists even when reading fails; its
  // deviceSettingsJson is then left as it was.
  auto& profile = wrapperObject.AddComponent<DeviceSettingsManager>();
  const std::filesystem::path file = contentFolder / kDeviceProfileName;
  std::string text;
  if (!engine::ReadTextFile(file, text)) {
    engine::Log::Warning("[DeviceSettings] {} cannot be read: the launch's ad settings stay", file.string());
    return;
  }
  // Only a warning: the empty text is still stored below.
  if (text.empty()) engine::Log::Warning("[DeviceSettings] {} is empty: the built-in profile applies", file.string());
  profile.deviceSettingsJson = std::move(text);
}

namespace {

bool& ForcedFrameRate() {
  static bool forced = false;
  return forced;
}

void AddFrameRateLabel(Korb::SceneParts& parts) {
  namespace ui = engine::ui;
  namespace Theme = Korb::Theme;
  // A full-size layer kept inside the safe area, the label pinned at its foot.
  engine::SceneObject* layer = parts.Add(Korb::ViewLayer::Overlays, ui::MakeRect("FpsLabel"));
  ui::Stretch(ui::RectOf(*layer));
  layer->AddComponent<Korb::AdjustRectTransformForSafeArea>();
  engine::SceneObject* pill = layer->AddChild(Theme::MakeCard("Pill", {0.0f, 0.0f, 0.0f, 0.55f}));
  // Keeps the pill from taking touches meant for what lies beneath it.
  pill->GetComponent<ui::Image>()->SetRaycastTarget(false);
  // At the foot of the screen, under every screen's own buttons.
  ui::Pin(ui::RectOf(*pill), {0.5f, 0.0f}, {190, 42}, {0, 4});
  engine::SceneObject* label = pill->AddChild(Theme::MakeText("Text", "FPS: --", Theme::TextStyle::Small));
  ui::Stretch(ui::RectOf(*label));
  // The counter sits on the layer and is handed the label it is to use, so the label has to be
  // built first.
  auto& fps = layer->AddComponent<FPS>();
  fps.fpsTxt = label->GetComponent<ui::Label>();
}

}  // namespace

void ShowFrameRate(bool show) { ForcedFrameRate() = show; }

// A forced label skips the preference. A missing key counts as 0, and a value other than 1 leaves
// the label off.
bool FrameRateShown() { return ForcedFrameRate() || engine::Preferences::GetInt(kShowFpsKey, 0) == 1; }

void Install(Korb::SceneParts& parts) {
  parts.managers.AddComponent<GarbageMemoryManager>();
  parts.managers.AddComponent<RAMChecker>();
  // Decided once, here: ShowFrameRate has to be called before Install, since a later call neither
  // adds nor removes the label.
  if (FrameRateShown()) AddFrameRateLabel(parts);
}

}  // namespace device
