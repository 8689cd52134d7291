/*
 * Getters hand back whatever the public fields hold at the moment of the call, so a test can
 * change a value between frames and the next query sees it. Memory releases are only counted, and
 * pressure warnings go out when the test asks.
 */
#pragma once
// Device facts a test sets: a weak phone, a desktop without a battery, anything between.

#include <optional>
#include <string>

#include "platform/services/device_facts.hpp"

namespace device_test {

class FixedDeviceFacts final : public platform::DeviceFacts {
 public:
  std::string system;
  std::string model = "unknown";
  // Empty until a test sets it, meaning the device does not tell, which differs from reporting 0;
  // the other optional fields work alike.
  std::optional<int> memoryMb;
  std::optional<int> graphicsMb;
  std::optional<std::int64_t> availableBytes;
  std::optional<float> battery;
  std::optional<std::int64_t> heapBytes;
  int releases = 0;

  [[nodiscard]] std::string Name() const override { return "fixed"; }
  [[nodiscard]] std::string SystemDescription() const override { return system; }
  [[nodiscard]] std::string Model() const override { return model; }
  [[nodiscard]] std::optional<int> SystemMemoryMegabytes() const override { return memoryMb; }
  [[nodiscard]] std::optional<int> GraphicsMemoryMegabytes() const override { return graphicsMb; }
  [[nodiscard]] std::optional<std::int64_t> AvailableMemoryBytes() const override { return availableBytes; }
  [[nodiscard]] std::optional<float> BatteryLevel() const override { return battery; }
  // Stays Unknown even when a test sets a battery level.
  [[nodiscard]] platform::BatteryState Battery() const override { return platform::BatteryState::Unknown; }
  [[nodiscard]] std::optional<std::int64_t> HeapBytesInUse() const override { return heapBytes; }
  bool ReleaseFreeMemory() override {
    // Frees nothing: four steps and two full collections of the memory guard leave 6 here.
    ++releases;
    return true;
  }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::DeviceFactsListener& listener) override {
    return listeners.Add(listener);
  }
  /// Tells every listener the system is short of memory.
  void WarnOfMemoryPressure() {
    listeners.Notify([](platform::DeviceFactsListener& l) { l.OnMemoryPressure(); });
  }

  platform::ListenerList<platform::DeviceFactsListener> listeners;
};

}  // namespace device_test
