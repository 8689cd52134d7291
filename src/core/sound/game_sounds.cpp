/*
 * Builds the table that ties each sound id to its rendered clip, type, start-up looping and
 * volume, and returns copies of it. The first call renders the clips and logs the time taken.
 */
#include "core/sound/game_sounds.hpp"

#include <chrono>

#include "core/sound/calm_loop.hpp"
#include "core/sound/sound_effects.hpp"
#include "engine/log/log.hpp"

namespace Korb::sounds {

namespace {

std::vector<SoundManager::SoundInfo> MakeSoundInfos() {
  using Type = SoundManager::SoundType;
  const auto started = std::chrono::steady_clock::now();
  // Clips peak at 0.7, so the music reaches 0.3 * 0.7 = 0.21 and an effect at 0.5 reaches 0.35:
  // two of those over the music make 0.91, under full scale.
  std::vector<SoundManager::SoundInfo> infos = {
      {"btn-click", ButtonClick(), Type::SoundEffect, false, 0.5f},
      {"tile-placed", TilePlaced(), Type::SoundEffect, false, 0.35f},
      {"level-completed", LevelCompleted(), Type::SoundEffect, false, 0.5f},
      {"gift-awarded", GiftAwarded(), Type::SoundEffect, false, 0.5f},
      {"music", CalmLoop(), Type::Music, true, 0.3f},
  };
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  engine::Log::Info("[SoundManager] Made {} sounds in {:.1f} ms", infos.size(), milliseconds);
  return infos;
}

}  // namespace

std::vector<SoundManager::SoundInfo> GameSoundInfos() {
  // Made once a run: the clips are shared, never changed, and a scene loaded again finds them.
  static const std::vector<SoundManager::SoundInfo> infos = MakeSoundInfos();
  return infos;
}

}  // namespace Korb::sounds
