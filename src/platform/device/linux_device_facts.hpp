#pragma once
// The facts of the Linux machine the game runs on, read from the system's own files whenever they
// are asked for (they are small, and the battery changes):
// - system: PRETTY_NAME of /etc/os-release (or /usr/lib/os-release), then the kernel from uname;
// - model: /sys/devices/virtual/dmi/id/product_name, "unknown" where there is none (a VM, a board);
// - memory: MemTotal and MemAvailable of /proc/meminfo;
// - battery: the first battery under /sys/class/power_supply (its capacity and status), unknown on
//   a machine without one;
// - graphics memory: unknown (a desktop shares it or keeps it behind its driver);
// - the heap: the C library's figures and malloc_trim where the library has them (glibc).
// A desktop never warns of memory pressure, so listeners hear nothing from this one.

#include <filesystem>
#include <string>

#include "platform/services/device_facts.hpp"

namespace platform {

class LinuxDeviceFacts final : public DeviceFacts {
 public:
  /// `root` stands in front of every system path: "/" on the machine, a folder of such files in a
  /// test.
  explicit LinuxDeviceFacts(std::filesystem::path root = "/");

  [[nodiscard]] std::string Name() const override { return "linux"; }
  [[nodiscard]] std::string SystemDescription() const override;
  [[nodiscard]] std::string Model() const override;
  [[nodiscard]] std::optional<int> SystemMemoryMegabytes() const override;
  [[nodiscard]] std::optional<int> GraphicsMemoryMegabytes() const override { return std::nullopt; }
  [[nodiscard]] std::optional<std::int64_t> AvailableMemoryBytes() const override;
  [[nodiscard]] std::optional<float> BatteryLevel() const override;
  [[nodiscard]] BatteryState Battery() const override;
  [[nodiscard]] std::optional<std::int64_t> HeapBytesInUse() const override;
  bool ReleaseFreeMemory() override;
  [[nodiscard]] ListenerSubscription AddListener(DeviceFactsListener& listener) override {
    return listeners_.Add(listener);
  }

 private:
  /// The folder of the first battery that is present, or empty.
  [[nodiscard]] std::filesystem::path BatteryFolder() const;

  std::filesystem::path root_;
  ListenerList<DeviceFactsListener> listeners_;
};

}  // namespace platform
