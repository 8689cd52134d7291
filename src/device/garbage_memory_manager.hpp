#pragma once
// The memory guard. A garbage-collected runtime would collect unreferenced objects; C++ frees
// them at once, so what is left to give back is what the game keeps to go faster and can make
// again: the textures of pictures no draw has asked for lately (hidden screens, closed popups;
// each is drawn and uploaded again when it shows), and the allocator's free pages (malloc_trim
// where the C library has it). The schedule follows the heap in use:
// - one small step, giving back the free pages, after every 8 MiB the heap grew since it last
//   shrank or since the last step;
// - above 128 MiB a full collection, the unused textures too, again after each further 8 MiB;
// - a full collection whenever the device reports memory pressure.
// It costs nothing while the game is still: it looks only at frames that come anyway.

#include <cstdint>

#include "engine/core/component.hpp"
#include "platform/services/device_facts.hpp"

class GarbageMemoryManager final : public engine::Component, public platform::DeviceFactsListener {
 public:
  static constexpr std::int64_t kCollectAfterAllocating = 8388608;  // 8 MiB
  static constexpr std::int64_t kHighWater = 134217728;             // 128 MiB
  /// A texture no draw asked for in this many frames counts as unused (a second at 60 frames).
  static constexpr std::uint64_t kUnusedFrames = 60;

  std::int64_t lastFrameMemory = 0;
  std::int64_t nextCollectAt = 0;
  int steps = 0;
  int fullCollections = 0;

  /// Gives back every unused texture and the free pages now; returns the textures released.
  std::size_t Collect();
  void OnMemoryPressure() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Step();

  platform::ListenerSubscription subscription_;
  bool seen_ = false;
};
