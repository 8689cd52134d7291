#pragma once
// What adapts the ad settings (AdConstants) to the device: a component on the mediation wrapper's
// object, which the wrapper runs once during its start-up, after it listens to the service and
// before it starts it, so the service starts with the device's settings. The device feature
// provides it; a wrapper without one keeps the launch values.

namespace ads {

class DeviceProfileStep {
 public:
  virtual ~DeviceProfileStep() = default;
  virtual void ApplyDeviceSettings() = 0;
};

}  // namespace ads
