#pragma once
// The device's facts for a run: the machine's own (LinuxDeviceFacts on a desktop), each replaced
// by the settings' device.* value where one is set, so a weak phone (1 GB of memory, a battery at
// 15 %) can be tried on a desktop. A memory-pressure warning arrives device.memory_pressure_seconds
// after the services start when that is set, and ReportMemoryPressure raises one in the next frame;
// the machine's own warnings are passed on. Giving memory back goes to the machine.

#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/device_facts.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

class SimulatedDeviceFacts final : public platform::DeviceFacts {
 public:
  SimulatedDeviceFacts(std::unique_ptr<platform::DeviceFacts> machine, DeviceFactOverrides overrides,
                       engine::Handle<ServiceClock> clock);
  ~SimulatedDeviceFacts() override;
  SimulatedDeviceFacts(const SimulatedDeviceFacts&) = delete;
  SimulatedDeviceFacts& operator=(const SimulatedDeviceFacts&) = delete;

  [[nodiscard]] std::string Name() const override { return "simulated/" + machine_->Name(); }
  [[nodiscard]] std::string SystemDescription() const override;
  [[nodiscard]] std::string Model() const override;
  [[nodiscard]] std::optional<int> SystemMemoryMegabytes() const override;
  [[nodiscard]] std::optional<int> GraphicsMemoryMegabytes() const override;
  [[nodiscard]] std::optional<std::int64_t> AvailableMemoryBytes() const override;
  [[nodiscard]] std::optional<float> BatteryLevel() const override;
  [[nodiscard]] platform::BatteryState Battery() const override;
  [[nodiscard]] std::optional<std::int64_t> HeapBytesInUse() const override { return machine_->HeapBytesInUse(); }
  bool ReleaseFreeMemory() override;
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::DeviceFactsListener& listener) override {
    return listeners_.Add(listener);
  }

  /// A memory-pressure warning, delivered in the next frame.
  void ReportMemoryPressure();

 private:
  class MachineListener;
  void RaiseMemoryPressure();

  std::unique_ptr<platform::DeviceFacts> machine_;
  DeviceFactOverrides overrides_;
  platform::ListenerList<platform::DeviceFactsListener> listeners_;
  std::unique_ptr<MachineListener> machineListener_;
  platform::ListenerSubscription machineSubscription_;
  ServiceTimer timer_;
};

}  // namespace simulated
