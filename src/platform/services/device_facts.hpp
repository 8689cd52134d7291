#pragma once
// What the game may ask of the device it runs on: what system it is, the model, how much memory
// and graphics memory it has, the battery's level and whether it charges, and a hook to ask the
// platform to give back memory the program no longer uses. The device profile reads these once at
// start-up to pace ads on weak devices; the memory guards read the memory figures as the game runs.
// A DeviceFactsListener hears when the system is short of memory. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/listener_list.hpp"

namespace platform {

enum class BatteryState : std::uint8_t { Unknown, Discharging, Charging, Full, NotCharging };

/// "unknown", "discharging", "charging", "full", "not_charging".
[[nodiscard]] inline const char* BatteryStateName(BatteryState state) {
  switch (state) {
    case BatteryState::Unknown:
      return "unknown";
    case BatteryState::Discharging:
      return "discharging";
    case BatteryState::Charging:
      return "charging";
    case BatteryState::Full:
      return "full";
    case BatteryState::NotCharging:
      return "not_charging";
  }
  return "unknown";
}

class DeviceFactsListener {
 public:
  virtual ~DeviceFactsListener() = default;
  /// The system is short of memory: give back what can be given (caches, pools).
  virtual void OnMemoryPressure() {}
};

class DeviceFacts {
 public:
  virtual ~DeviceFacts() = default;
  /// "linux", "simulated/linux", "none".
  [[nodiscard]] virtual std::string Name() const = 0;

  /// The operating system as the platform describes it ("Debian GNU/Linux 12 (bookworm); Linux
  /// 6.1.0-18-amd64 x86_64"); empty when unknown.
  [[nodiscard]] virtual std::string SystemDescription() const = 0;
  /// The device model ("unknown" when the platform cannot tell).
  [[nodiscard]] virtual std::string Model() const = 0;
  /// Megabytes (2^20 bytes) of system memory; nothing when unknown.
  [[nodiscard]] virtual std::optional<int> SystemMemoryMegabytes() const = 0;
  [[nodiscard]] virtual std::optional<int> GraphicsMemoryMegabytes() const = 0;
  /// Memory the system could hand out now without swapping, in bytes.
  [[nodiscard]] virtual std::optional<std::int64_t> AvailableMemoryBytes() const = 0;
  /// 0 (empty) to 1 (full); nothing when the device has no battery or cannot tell.
  [[nodiscard]] virtual std::optional<float> BatteryLevel() const = 0;
  [[nodiscard]] virtual BatteryState Battery() const = 0;
  /// Bytes the program's heap holds for live allocations, where the platform can tell.
  [[nodiscard]] virtual std::optional<std::int64_t> HeapBytesInUse() const = 0;
  /// Asks the platform to give the heap's free memory back to the system. False when the platform
  /// has no such call.
  virtual bool ReleaseFreeMemory() = 0;

  [[nodiscard]] virtual ListenerSubscription AddListener(DeviceFactsListener& listener) = 0;
};

/// Where nothing is installed: every fact unknown, no memory to give back, no warnings.
class NoDeviceFacts final : public DeviceFacts {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  [[nodiscard]] std::string SystemDescription() const override { return {}; }
  [[nodiscard]] std::string Model() const override { return "unknown"; }
  [[nodiscard]] std::optional<int> SystemMemoryMegabytes() const override { return std::nullopt; }
  [[nodiscard]] std::optional<int> GraphicsMemoryMegabytes() const override { return std::nullopt; }
  [[nodiscard]] std::optional<std::int64_t> AvailableMemoryBytes() const override { return std::nullopt; }
  [[nodiscard]] std::optional<float> BatteryLevel() const override { return std::nullopt; }
  [[nodiscard]] BatteryState Battery() const override { return BatteryState::Unknown; }
  [[nodiscard]] std::optional<std::int64_t> HeapBytesInUse() const override { return std::nullopt; }
  bool ReleaseFreeMemory() override { return false; }
  [[nodiscard]] ListenerSubscription AddListener(DeviceFactsListener& /*listener*/) override { return {}; }
};

}  // namespace platform
