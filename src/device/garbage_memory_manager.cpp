/*
 * Update checks the heap reading against a moving mark and calls Step or Collect once it is
 * reached; a memory pressure callback goes straight to Collect. Collect drops textures before it
 * calls ReleaseFreeMemory, so that pages they free can be given back too. Callbacks are subscribed
 * to only between OnEnable and OnDisable.
 */
#include "device/garbage_memory_manager.hpp"

#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/texture_cache.hpp"

void GarbageMemoryManager::OnEnable() { subscription_ = Korb::DeviceFactSources::Get().AddListener(*this); }

void GarbageMemoryManager::OnDisable() { subscription_ = {}; }

void GarbageMemoryManager::Update() {
  const std::optional<std::int64_t> heap = Korb::DeviceFactSources::Get().HeapBytesInUse();
  if (!heap) return;
  const std::int64_t mem = *heap;
  // The first look sets the mark: stepping every frame until the heap first shrinks would trim on
  // every frame of a game that only grows.
  if (!seen_ || mem < lastFrameMemory) nextCollectAt = mem + kCollectAfterAllocating;
  seen_ = true;
  if (mem >= nextCollectAt) {
    if (mem > kHighWater) {
      Collect();
    } else {
      Step();
    }
    // Counts from the reading taken before the release: at 130 MiB the next mark is 138 MiB,
    // unless a later frame sees the heap shrink and lowers it.
    nextCollectAt = mem + kCollectAfterAllocating;
  }
  lastFrameMemory = mem;
}

void GarbageMemoryManager::Step() {
  ++steps;
  Korb::DeviceFactSources::Get().ReleaseFreeMemory();
}

std::size_t GarbageMemoryManager::Collect() {
  ++fullCollections;
  const std::uint64_t frame = engine::Time::FrameCount();
  // The frame count is unsigned, so subtracting 60 from a smaller one would wrap to a huge number.
  const std::size_t released =
      engine::ui::TextureCache::ReleaseUnusedSince(frame > kUnusedFrames ? frame - kUnusedFrames : 0);
  Korb::DeviceFactSources::Get().ReleaseFreeMemory();
  engine::Log::Info("[GarbageMemoryManager] Collected: {} unused textures released", released);
  return released;
}

void GarbageMemoryManager::OnMemoryPressure() {
  engine::Log::Info("[GarbageMemoryManager] The device is short of memory");
  Collect();
}
