/*
 * Answers each question about the device from the overrides where one is set and from the wrapped
 * machine otherwise. Memory warnings come from three sources, the machine's own listener, the
 * timer set in the constructor and ReportMemoryPressure, and all meet in RaiseMemoryPressure,
 * which notifies this object's listeners. Clients therefore subscribe here and not to the machine.
 */
#include "simulated/simulated_device_facts.hpp"

#include <utility>

#include "engine/log/log.hpp"

namespace simulated {

// Relays the machine's warning to the owner, whose own AddListener list is separate from the
// machine's.
class SimulatedDeviceFacts::MachineListener final : public platform::DeviceFactsListener {
 public:
  explicit MachineListener(SimulatedDeviceFacts& facts) : facts_(facts) {}
  void OnMemoryPressure() override { facts_.RaiseMemoryPressure(); }

 private:
  SimulatedDeviceFacts& facts_;
};

// A null machine is replaced by NoDeviceFacts, so the other methods use machine_ without checking
// it.
SimulatedDeviceFacts::SimulatedDeviceFacts(std::unique_ptr<platform::DeviceFacts> machine,
                                           DeviceFactOverrides overrides, engine::Handle<ServiceClock> clock)
    : machine_(machine ? std::move(machine) : std::make_unique<platform::NoDeviceFacts>()),
      overrides_(std::move(overrides)),
      machineListener_(std::make_unique<MachineListener>(*this)),
      timer_(clock) {
  // The subscription is declared after the listener in the class, so it is destroyed first and the
  // machine isn't left with a dead listener.
  machineSubscription_ = machine_->AddListener(*machineListener_);
  if (overrides_.memoryPressureSeconds)
    timer_.After(*overrides_.memoryPressureSeconds, [this] { RaiseMemoryPressure(); });
}

// Defined here because unique_ptr needs the complete MachineListener to delete it, and the header
// only declares that class.
SimulatedDeviceFacts::~SimulatedDeviceFacts() = default;

std::string SimulatedDeviceFacts::SystemDescription() const {
  return overrides_.system ? *overrides_.system : machine_->SystemDescription();
}

std::string SimulatedDeviceFacts::Model() const { return overrides_.model ? *overrides_.model : machine_->Model(); }

std::optional<int> SimulatedDeviceFacts::SystemMemoryMegabytes() const {
  return overrides_.systemMemoryMb ? overrides_.systemMemoryMb : machine_->SystemMemoryMegabytes();
}

std::optional<int> SimulatedDeviceFacts::GraphicsMemoryMegabytes() const {
  return overrides_.graphicsMemoryMb ? overrides_.graphicsMemoryMb : machine_->GraphicsMemoryMegabytes();
}

std::optional<std::int64_t> SimulatedDeviceFacts::AvailableMemoryBytes() const {
  // Widened before the shift: 1024 MB gives 1073741824 bytes, but 4096 MB would no longer fit in a
  // 32-bit int.
  if (overrides_.availableMemoryMb) return static_cast<std::int64_t>(*overrides_.availableMemoryMb) << 20;
  return machine_->AvailableMemoryBytes();
}

std::optional<float> SimulatedDeviceFacts::BatteryLevel() const {
  if (!overrides_.batteryLevel) return machine_->BatteryLevel();
  if (*overrides_.batteryLevel < 0.0) return std::nullopt;  // -1: a device that cannot tell
  return static_cast<float>(*overrides_.batteryLevel);
}

platform::BatteryState SimulatedDeviceFacts::Battery() const {
  return overrides_.batteryState ? *overrides_.batteryState : machine_->Battery();
}

bool SimulatedDeviceFacts::ReleaseFreeMemory() {
  // Read before the release, so the log gives the use at that moment; the shift by 20 turns bytes
  // into MB.
  const auto before = machine_->HeapBytesInUse();
  const bool released = machine_->ReleaseFreeMemory();
  if (released && before) {
    engine::Log::Info("[SimulatedDevice] Gave free heap memory back to the system ({} MB in use)", *before >> 20);
  }
  return released;
}

void SimulatedDeviceFacts::ReportMemoryPressure() {
  timer_.After(0.0, [this] { RaiseMemoryPressure(); });
}

void SimulatedDeviceFacts::RaiseMemoryPressure() {
  engine::Log::Info("[SimulatedDevice] The system is short of memory");
  listeners_.Notify([](platform::DeviceFactsListener& listener) { listener.OnMemoryPressure(); });
}

}  // namespace simulated
