#pragma once
// Checks once, when it starts, whether the device has the free memory the game wants and keeps the
// answer in the preference "Ram" (1 enough, 0 not; nothing in the game reads it yet). A device
// that cannot tell stores nothing.

#include <cstdint>

#include "engine/core/component.hpp"

class RAMChecker final : public engine::Component {
 public:
  static constexpr const char* kRamKey = "Ram";

  /// Free memory wanted, in MiB (scene configuration).
  int requiredFreeRAMInMB = 256;
  /// The free memory last measured, in bytes.
  std::int64_t tempRam = 0;

  void RamCheck();

 protected:
  void Start() override { RamCheck(); }
};
