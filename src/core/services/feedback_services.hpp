#pragma once
// What any part of the game asks of sound and haptics. The sound manager and the haptics player
// provide them; until they do (and in tests that do not care) the calls do nothing.

#include <string_view>

#include "core/services/service_locator.hpp"

namespace Korb {

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  /// Plays one of the game's sound effects by id ("btn-click", "tile-placed", "level-completed", ...).
  virtual void Play(std::string_view soundId) = 0;
};

class NullSoundPlayer final : public ISoundPlayer {
 public:
  void Play(std::string_view /*soundId*/) override {}
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  /// The short tap when a finger lifts from the board.
  virtual void Vibrate() = 0;
  /// The board was solved.
  virtual void VibrateSuccess() = 0;
};

class NullHaptics final : public IHaptics {
 public:
  void Vibrate() override {}
  void VibrateSuccess() override {}
};

using SoundPlayers = ServiceLocator<ISoundPlayer, NullSoundPlayer>;
using SoundPlayerRegistration = ServiceRegistration<ISoundPlayer, NullSoundPlayer>;
using HapticsPlayers = ServiceLocator<IHaptics, NullHaptics>;
using HapticsRegistration = ServiceRegistration<IHaptics, NullHaptics>;

}  // namespace Korb
