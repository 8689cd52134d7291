// The run's device facts: each setting replaces the machine's fact and the others stay the
// machine's; -1 makes the battery unknown; a memory-pressure warning arrives at its time.

#include <gtest/gtest.h>

#include <memory>

#include "services_fixture.hpp"
#include "simulated/simulated_device_facts.hpp"

namespace {

// A machine with known facts, so a test sees which ones were replaced.
class KnownMachine final : public platform::DeviceFacts {
 public:
  [[nodiscard]] std::string Name() const override { return "known"; }
  [[nodiscard]] std::string SystemDescription() const override { return "Machine OS 1"; }
  [[nodiscard]] std::string Model() const override { return "Desk 9"; }
  [[nodiscard]] std::optional<int> SystemMemoryMegabytes() const override { return 16384; }
  // This machine does not know its graphics memory, so a value seen for it in a test can come only
  // from an override.
  [[nodiscard]] std::optional<int> GraphicsMemoryMegabytes() const override { return std::nullopt; }
  // The shift is done in 64 bits because 8 << 30, which is 8 GiB, does not fit in a 32-bit int.
  [[nodiscard]] std::optional<std::int64_t> AvailableMemoryBytes() const override { return std::int64_t{8} << 30; }
  [[nodiscard]] std::optional<float> BatteryLevel() const override { return 0.8f; }
  [[nodiscard]] platform::BatteryState Battery() const override { return platform::BatteryState::Charging; }
  [[nodiscard]] std::optional<std::int64_t> HeapBytesInUse() const override { return 1 << 20; }
  // Counts the calls and returns true, so a test can see both that the request reached the machine
  // and that its answer came back.
  bool ReleaseFreeMemory() override { return ++released > 0; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::DeviceFactsListener& l) override {
    return listeners.Add(l);
  }
  int released = 0;
  // Left public so that a test can raise a warning from the machine itself, beside the one that is
  // scheduled.
  platform::ListenerList<platform::DeviceFactsListener> listeners;
};

struct PressureCounter final : platform::DeviceFactsListener {
  void OnMemoryPressure() override { ++count; }
  int count = 0;
};

using simulated_test::ServicesTest;

// Three objects, each with a machine of its own: one without overrides, one with most facts
// replaced, and one with the battery hidden. The checks on the first show that unset overrides let
// the machine's facts through, with "simulated/" put before its name.
TEST_F(ServicesTest, EachDeviceSettingReplacesOneFactOfTheMachine) {
  simulated::DeviceFactOverrides overrides;
  simulated::SimulatedDeviceFacts machineOnly(std::make_unique<KnownMachine>(), overrides, clock_);
  EXPECT_EQ(machineOnly.Name(), "simulated/known");
  EXPECT_EQ(machineOnly.SystemDescription(), "Machine OS 1");
  EXPECT_EQ(machineOnly.SystemMemoryMegabytes(), 16384);
  EXPECT_EQ(machineOnly.BatteryLevel(), 0.8f);

  overrides.system = "Android OS 10 / API-29";
  overrides.model = "Vivo 2007";
  overrides.systemMemoryMb = 2048;
  overrides.graphicsMemoryMb = 512;
  overrides.availableMemoryMb = 300;
  // The setting is a double while the fact is a float, so the check below compares with 0.15f.
  overrides.batteryLevel = 0.15;
  overrides.batteryState = platform::BatteryState::Discharging;
  simulated::SimulatedDeviceFacts weakPhone(std::make_unique<KnownMachine>(), overrides, clock_);
  EXPECT_EQ(weakPhone.SystemDescription(), "Android OS 10 / API-29");
  EXPECT_EQ(weakPhone.Model(), "Vivo 2007");
  EXPECT_EQ(weakPhone.SystemMemoryMegabytes(), 2048);
  EXPECT_EQ(weakPhone.GraphicsMemoryMegabytes(), 512);
  // The setting is in megabytes and the fact in bytes: 300 << 20 is 314,572,800.
  EXPECT_EQ(weakPhone.AvailableMemoryBytes(), std::int64_t{300} << 20);
  EXPECT_EQ(weakPhone.BatteryLevel(), 0.15f);
  EXPECT_EQ(weakPhone.Battery(), platform::BatteryState::Discharging);
  EXPECT_EQ(weakPhone.HeapBytesInUse(), 1 << 20) << "not overridable: the machine's";

  // Clears the weak phone's settings, so the battery level is the one override left. Its -1 hides
  // the machine's 0.8 and gives no value at all, rather than a negative level.
  overrides = {};
  overrides.batteryLevel = -1.0;
  simulated::SimulatedDeviceFacts noBattery(std::make_unique<KnownMachine>(), overrides, clock_);
  EXPECT_EQ(noBattery.BatteryLevel(), std::nullopt);
}

// The scheduled warning has not come at 0.9 s and has come once by 1.1 s. The machine's own
// warning then raises the count to 2, so a listener hears both sources through one subscription.
TEST_F(ServicesTest, MemoryPressureArrivesAtItsTimeAndTheMachinesIsPassedOn) {
  simulated::DeviceFactOverrides overrides;
  overrides.memoryPressureSeconds = 1.0;
  auto machine = std::make_unique<KnownMachine>();
  // Taken before the pointer is moved: the move hands over ownership and leaves the object where
  // it is, so the reference stays valid as long as `facts` keeps the machine.
  KnownMachine& known = *machine;
  simulated::SimulatedDeviceFacts facts(std::move(machine), overrides, clock_);
  PressureCounter counter;
  // Has to be held in a variable, as the registration is tied to the subscription's lifetime.
  // Declared last, it ends before the counter and the facts are destroyed.
  const platform::ListenerSubscription subscription = facts.AddListener(counter);
  RunRealSeconds(0.9);
  EXPECT_EQ(counter.count, 0);
  RunRealSeconds(0.2);
  EXPECT_EQ(counter.count, 1);
  known.listeners.Notify([](platform::DeviceFactsListener& l) { l.OnMemoryPressure(); });
  EXPECT_EQ(counter.count, 2);
  EXPECT_TRUE(facts.ReleaseFreeMemory());
  // The release was passed on to the machine exactly once, not answered by the simulation itself.
  EXPECT_EQ(known.released, 1);
}

}  // namespace
