/*
 * Compares the available memory with the configured minimum and stores the verdict; without a
 * reading, tempRam and the stored preference stay as they were.
 */
#include "device/ram_checker.hpp"

#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

void RAMChecker::RamCheck() {
  const std::optional<std::int64_t> available = Korb::DeviceFactSources::Get().AvailableMemoryBytes();
  if (!available) {
    engine::Log::Info("[RAMChecker] The device does not tell its free memory");
    return;
  }
  tempRam = *available;
  // Widened before multiplying: 2048 MiB is 2147483648 bytes, one more than a 32-bit int holds.
  const std::int64_t required = static_cast<std::int64_t>(requiredFreeRAMInMB) * 1048576;
  const bool enough = tempRam >= required;
  engine::Log::Info("{} {}", enough ? "Sufficient RAM" : "Insufficient RAM", tempRam);
  engine::Preferences::SetInt(kRamKey, enough ? 1 : 0);
}
