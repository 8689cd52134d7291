#pragma once
// What the game flow asks of the casual free-draw mode: its level flow (GameMangerSpecial) and its
// drawing controller (LineCreator). The casual mode provides it; until it does there is no casual
// mode to switch to, and no casual level counts as played.

#include "core/services/service_locator.hpp"

namespace Korb::Pintara {

class ICasualMode {
 public:
  virtual ~ICasualMode() = default;
  /// GameMangerSpecial.StartLevel(): the casual level at the stored casual position.
  virtual void StartLevel() = 0;
  /// LineCreator.DestroyOnSkip(): removes the casual lines.
  virtual void DestroyOnSkip() = 0;
  /// LineCreator.Get_isPlayed(index): the casual level `index` was played.
  [[nodiscard]] virtual bool Get_isPlayed(int index) = 0;
};

class NullCasualMode final : public ICasualMode {
 public:
  void StartLevel() override {}
  void DestroyOnSkip() override {}
  bool Get_isPlayed(int /*index*/) override { return false; }
};

using CasualModes = Korb::ServiceLocator<ICasualMode, NullCasualMode>;
using CasualModeRegistration = Korb::ServiceRegistration<ICasualMode, NullCasualMode>;

}  // namespace Korb::Pintara
