#pragma once
// The device's vibration as the game reaches it: the program installs the platform's haptic player
// (a rumble device, or the record in the data folder) for as long as it runs; until then, and in
// tests that do not install their own, nothing vibrates.

#include "core/services/service_locator.hpp"
#include "platform/haptics.hpp"

namespace Korb {

using HapticDevices = ServiceLocator<platform::HapticPlayer, platform::NoHaptics>;
using HapticDeviceRegistration = ServiceRegistration<platform::HapticPlayer, platform::NoHaptics>;

}  // namespace Korb
