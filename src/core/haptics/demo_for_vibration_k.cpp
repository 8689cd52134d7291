#include "core/haptics/demo_for_vibration_k.hpp"

#include "core/services/platform_service_locators.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/prefs/preferences.hpp"

namespace {

engine::Handle<DemoForVibration_K>& LastStarted() {
  static engine::Handle<DemoForVibration_K> instance;
  return instance;
}

}  // namespace

DemoForVibration_K* DemoForVibration_K::Instance() { return LastStarted().Get(); }

void DemoForVibration_K::Start() {
  LastStarted().Reset(this);
  engine::Preferences::SetInt(kHapticsKey, 1);
  Korb::HapticDevices::Get().SetLevel(1.0f);
  registration_.Provide(*this);
}

void DemoForVibration_K::OnDestroy() { registration_.Withdraw(); }

void DemoForVibration_K::Vibrate() { PlayLightImpact(); }
void DemoForVibration_K::VibrateSuccess() { PlayLightImpact(); }
void DemoForVibration_K::VibrateWin() { PlayLightImpact(); }

void DemoForVibration_K::PlayLightImpact() {
  if (engine::Preferences::GetInt(kHapticsKey, 0) != 1) return;
  // The player's switch in the settings: a vibration turned off there stays off.
  if (!Constant_s::IsVibration()) return;
  Korb::HapticDevices::Get().Play(platform::HapticPreset::LightImpact);
}
