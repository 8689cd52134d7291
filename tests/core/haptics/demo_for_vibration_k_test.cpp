// The vibration player: it re-enables "Haptics" when it starts, taps through the installed haptic
// player as the game's IHaptics, and stays still when the player has switched vibration off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/haptics/demo_for_vibration_k.hpp"
#include "core/services/feedback_services.hpp"
#include "core/services/platform_service_locators.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_preferences.hpp"

namespace {

// Puts a recorder in place of the haptic device and checks which taps DemoForVibration_K lets
// through to it. The fixture installs the recorder before Start creates the component and runs a
// frame, so the level set at start-up is caught too. Calls go in directly or through
// HapticsPlayers, and end in `played` when the settings switch is on and "Haptics" is 1.
class RecordingHaptics final : public platform::HapticPlayer {
 public:
  [[nodiscard]] std::string Name() const override { return "test"; }
  void SetLevel(float level) override { levels.push_back(level); }
  void Play(platform::HapticPreset preset) override { played.push_back(preset); }
  std::vector<float> levels;
  std::vector<platform::HapticPreset> played;
};

class VibrationTest : public testing_support::EngineFixture {
 protected:
  VibrationTest() : installed_(haptics_) {}
  DemoForVibration_K& Start() {
    auto& vibration = ActiveScene().CreateObject("Vibration")->AddComponent<DemoForVibration_K>();
    RunFrames(1);
    return vibration;
  }

  testing_support::TempPreferences prefs_;
  RecordingHaptics haptics_;
  // Declared after the recorder it installs, so it is destroyed first and the device is never left
  // registered after its lifetime.
  Korb::HapticDeviceRegistration installed_;
};

TEST_F(VibrationTest, StartingTurnsHapticsBackOnAndEveryCallIsALightTap) {
  engine::Preferences::SetInt("Haptics", 0);  // an older run turned it off
  DemoForVibration_K& vibration = Start();
  // The default of -1 keeps a missing key from passing for a stored value.
  EXPECT_EQ(engine::Preferences::GetInt("Haptics", -1), 1);
  EXPECT_EQ(haptics_.levels, std::vector<float>{1.0f});
  EXPECT_EQ(DemoForVibration_K::Instance(), &vibration);

  Korb::HapticsPlayers::Get().Vibrate();  // the board's calls reach it
  Korb::HapticsPlayers::Get().VibrateSuccess();
  vibration.VibrateWin();
  // Comparing with three equal presets checks the count as well: one tap a call, with no stronger
  // one for success or a win.
  EXPECT_EQ(haptics_.played, std::vector<platform::HapticPreset>(3, platform::HapticPreset::LightImpact));
}

TEST_F(VibrationTest, NothingPlaysWhenThePlayerTurnedVibrationOffOrHapticsIsNotOne) {
  DemoForVibration_K& vibration = Start();
  Constant_s::SetIsVibration(false);
  vibration.Vibrate();
  EXPECT_TRUE(haptics_.played.empty()) << "the settings switch is honoured";
  Constant_s::SetIsVibration(true);
  // Set after Start, which writes 1 itself. The value 2 shows that being non-zero is not enough.
  engine::Preferences::SetInt("Haptics", 2);
  vibration.Vibrate();
  EXPECT_TRUE(haptics_.played.empty());
  engine::Preferences::SetInt("Haptics", 1);
  vibration.Vibrate();
  // Exactly one tap also shows that the two held back earlier are not played later.
  EXPECT_EQ(haptics_.played.size(), 1u);
}

TEST_F(VibrationTest, ADestroyedPlayerIsNoLongerTheGamesHaptics) {
  DemoForVibration_K& vibration = Start();
  engine::Destroy(&vibration.Object());
  // The destroyed object goes away with this frame. The call after it must still find something to
  // answer it, though no tap may reach the device.
  RunFrames(1);
  Korb::HapticsPlayers::Get().Vibrate();
  EXPECT_TRUE(haptics_.played.empty());
  EXPECT_EQ(DemoForVibration_K::Instance(), nullptr);
}

}  // namespace
