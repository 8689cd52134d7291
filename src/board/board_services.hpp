#pragma once
// What the board asks of the game flow above it: which pack is being played, where a solved level
// goes, and the rating prompt. The game manager provides it; without it (tools, model tests) the
// board plays on its own and a solved level goes nowhere.

#include "core/services/service_locator.hpp"

namespace Korb::Pintara {

class IBoardGameFlow {
 public:
  virtual ~IBoardGameFlow() = default;
  [[nodiscard]] virtual bool IsMainPackActive() = 0;
  [[nodiscard]] virtual bool IsJigsawPackActive() = 0;
  /// The preference "TotalLevels": how many distinct levels the player has played.
  [[nodiscard]] virtual int TotalLevelsPlayed() = 0;
  /// The board was solved: "ActiveLevelCompleted" with the move count.
  virtual void OnLevelCompleted(int numMoves) = 0;
  /// A jigsaw level was solved: the jigsaw screen takes over.
  virtual void OnJigsawLevelSolved() = 0;
  virtual void RequestNativeRateUs() = 0;
};

class NullBoardGameFlow final : public IBoardGameFlow {
 public:
  bool IsMainPackActive() override { return false; }
  bool IsJigsawPackActive() override { return false; }
  int TotalLevelsPlayed() override { return 0; }
  void OnLevelCompleted(int /*numMoves*/) override {}
  void OnJigsawLevelSolved() override {}
  void RequestNativeRateUs() override {}
};

using BoardGameFlows = Korb::ServiceLocator<IBoardGameFlow, NullBoardGameFlow>;
using BoardGameFlowRegistration = Korb::ServiceRegistration<IBoardGameFlow, NullBoardGameFlow>;

}  // namespace Korb::Pintara
