// The settings popup of the real game scene, opened from the home screen's gear and drawn headless
// on a phone (9:16, 20:9, a smaller 9:16), a tablet (3:4) and a phone with a notch and a home bar:
// its panel sits inside the safe screen over a dim reaching the window's edges, its title, close
// button, rows and link never overlap, and each switch sits inside its row; switched off, each row
// shows its crossed-out icon. Set LUMORA_SCREENSHOT_DIR to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/safe_area.hpp"
#include "support/temp_folder.hpp"
#include "ui/popups/popup.hpp"

namespace {

using engine::SceneObject;

// One screen to test. The name becomes part of both picture file names and of the test's own name,
// so it has to be unique and made of letters, digits and underscores only.
struct Window {
  const char* name;
  platform::SizeI size;
  platform::SafeAreaInsets insets;
};

// The screen box of the object at a path, as left, top, width and height. Screen y grows downwards
// here, so the height is the bottom-left y minus the top-left y: corners at y 900 and 300 give
// 600. A path that finds nothing gives an all-zero box, which Inside turns down as its inner box.
platform::RectF BoxOf(const char* path) {
  SceneObject* object = engine::FindObject(path);
  if (object == nullptr) return {};
  const auto corners = engine::ui::RectOf(*object).GetScreenCorners();  // bottom-left, top-left, ...
  return {corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y};
}

// True only if the boxes share ground on both axes by more than half a pixel, so neighbours that
// touch or round into each other pass. With one box ending at x 100, another starting at 99.6 does
// not overlap it (100.1 is not below 100), while one starting at 99 does.
bool Overlap(const platform::RectF& a, const platform::RectF& b) {
  constexpr float kEdge = 0.5f;
  return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h && b.y + kEdge < a.y + a.h;
}

// Lets the inner box stick out by up to half a pixel on each side, for rounding. The width test
// makes a missing object fail instead of counting as a point inside.
bool Inside(const platform::RectF& inner, const platform::RectF& outer) {
  constexpr float kEdge = 0.5f;
  return inner.w > 0 && inner.x >= outer.x - kEdge && inner.y >= outer.y - kEdge &&
         inner.x + inner.w <= outer.x + outer.w + kEdge && inner.y + inner.h <= outer.y + outer.h + kEdge;
}

class SettingsPopupScreenshotTest : public ::testing::TestWithParam<Window> {};

TEST_P(SettingsPopupScreenshotTest, ThePanelSitsInsideTheSafeScreenAndNothingInItOverlaps) {
  const Window& window = GetParam();
  testing_support::TempFolder data("lumora-settings-shot");
  engine::DataFolder::SetPath(data.Path());
  const char* keep = std::getenv("LUMORA_SCREENSHOT_DIR");
  // An unset or empty variable falls back to the test's own temporary folder, so the pictures are
  // always written somewhere.
  const std::filesystem::path folder = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : data.Path();
  const std::string file = (folder / (std::string("settings_") + window.name + ".png")).string();
  {
    // The engine holds on to the backend by reference, so the backend is declared first and
    // destroyed last.
    auto backend = platform::HeadlessBackend::WithSoftwareRenderer(window.size);
    backend->SetSafeArea(window.insets);
    engine::Engine engine(*backend);
    app::RegisterScenes(engine.Scenes());
    app::StartAtGameScene(engine);                   // straight to the game scene, as the end-to-end harness starts
    for (int i = 0; i < 90; ++i) engine.RunFrame();  // into level 1, past the loading cover
    backend->InjectKey(platform::KeyCode::Back);     // to the home screen, where the gear is
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    // The tap goes to the gear's centre in window pixels, through the same pointer input a player
    // uses. It is looked up only now because the home screen has to be showing first.
    const engine::ui::Vec2 gear = engine::ui::RectOf(*engine::FindObject("Canvas/MainScreen/Settings")).ScreenCenter();
    backend->InjectPointer(platform::InputEvent::Type::PointerDown, gear.x, gear.y);
    backend->InjectPointer(platform::InputEvent::Type::PointerUp, gear.x, gear.y);
    // These frames must outlast the popup's opening: the state check below accepts only Shown.
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    SceneObject* popup = engine::FindObject("Canvas/Popup_settings");
    ASSERT_NE(popup, nullptr) << "the gear opened it";
    ASSERT_EQ(popup->GetComponent<Korb::Popup>()->GetState(), Korb::Popup::State::Shown);
    std::string error;
    bool saved = false;
    // The picture is taken from inside a drawn frame, when the renderer has the finished image.
    // The flag stops further saves after the first success, and the listener is removed before the
    // locals it captures go away.
    const auto listener = engine.AddFrameDrawnListener([&](platform::Renderer& renderer) {
      if (!saved) saved = renderer.SaveScreenshot(file, error);
    });
    engine.RunFrame();
    engine.RemoveFrameDrawnListener(listener);
    ASSERT_TRUE(saved) << error;

    const auto w = static_cast<float>(window.size.width);
    const auto h = static_cast<float>(window.size.height);
    // The window is the inner box here, so the dim may reach past the edges but not stop short of
    // them.
    EXPECT_TRUE(Inside({0, 0, w, h}, BoxOf("Canvas/Popup_settings"))) << "the dim covers the window";
    const platform::RectI safe = platform::SafeRect(window.size, window.insets);
    const platform::RectF safeBox{static_cast<float>(safe.x), static_cast<float>(safe.y), static_cast<float>(safe.w),
                                  static_cast<float>(safe.h)};
    const platform::RectF panel = BoxOf("Canvas/Popup_settings/Panel");
    EXPECT_TRUE(Inside(panel, safeBox)) << "the panel inside the safe screen";
    const std::vector<std::string> parts = {"Title", "Close", "Music", "Sound", "Vibration", "Privacy"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string path = "Canvas/Popup_settings/Panel/" + parts[i];
      const platform::RectF box = BoxOf(path.c_str());
      EXPECT_TRUE(Inside(box, panel)) << parts[i] << " inside the panel";
      // Starting at i + 1 compares each pair once: 15 pairs for the six parts.
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(Overlap(box, BoxOf(("Canvas/Popup_settings/Panel/" + parts[j]).c_str())))
            << parts[i] << " overlaps " << parts[j];
      }
    }
    for (const char* row : {"Music", "Sound", "Vibration"}) {
      const std::string path = std::string("Canvas/Popup_settings/Panel/") + row;
      EXPECT_TRUE(Inside(BoxOf((path + "/Switch").c_str()), BoxOf(path.c_str()))) << row << "'s switch";
      EXPECT_FALSE(Overlap(BoxOf((path + "/Switch").c_str()), BoxOf((path + "/Label").c_str()))) << row;
    }

    // Everything off: each row shows its crossed-out icon, and the switches are off.
    for (const char* row : {"Music", "Sound", "Vibration"}) {
      const std::string path = std::string("Canvas/Popup_settings/Panel/") + row;
      // The tap lands on the middle of the row, not on its switch, so the row itself has to react.
      // A tap flips the setting, so ending up off relies on each one starting on in the fresh data
      // folder.
      const engine::ui::Vec2 at = engine::ui::RectOf(*engine::FindObject(path)).ScreenCenter();
      backend->InjectPointer(platform::InputEvent::Type::PointerDown, at.x, at.y);
      backend->InjectPointer(platform::InputEvent::Type::PointerUp, at.x, at.y);
      engine.RunFrame();
    }
    for (int i = 0; i < 20; ++i) engine.RunFrame();
    const std::string offFile = (folder / (std::string("settings_off_") + window.name + ".png")).string();
    // Without this reset the flag would still be true from the first picture: the second listener
    // would save nothing and the assertion after it would pass anyway.
    saved = false;
    const auto offListener = engine.AddFrameDrawnListener([&](platform::Renderer& renderer) {
      if (!saved) saved = renderer.SaveScreenshot(offFile, error);
    });
    engine.RunFrame();
    engine.RemoveFrameDrawnListener(offListener);
    ASSERT_TRUE(saved) << error;
    for (const char* row : {"Music", "Sound", "Vibration"}) {
      const std::string path = std::string("Canvas/Popup_settings/Panel/") + row;
      EXPECT_EQ(engine::FindObject(path + "/IconOn"), nullptr) << row;
      EXPECT_NE(engine::FindObject(path + "/IconOff"), nullptr) << row;
    }
    engine.Shutdown();
  }
  // Preferences and the data folder path outlive the engine, so both are cleared for the next
  // window, which sets its own folder. The database is closed while its folder is still set.
  engine::Preferences::Close();
  engine::DataFolder::SetPath({});
}

// The last window has the size of the first and differs only in its insets, so a failure there
// alone points at the safe area handling.
INSTANTIATE_TEST_SUITE_P(Windows, SettingsPopupScreenshotTest,
                         ::testing::Values(Window{"phone_1080x1920", {1080, 1920}, {}},
                                           Window{"phone_720x1280", {720, 1280}, {}},
                                           Window{"tall_phone_1080x2400", {1080, 2400}, {}},
                                           Window{"tablet_1536x2048", {1536, 2048}, {}},
                                           Window{"notch_1080x1920", {1080, 1920}, {0, 90, 0, 60}}),
                         [](const ::testing::TestParamInfo<Window>& param) { return std::string(param.param.name); });

}  // namespace
