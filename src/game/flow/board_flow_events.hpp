#pragma once
// The board's game flow for a scene without a game manager (the board replay tool): a solved board
// goes out on the game event bus as "ActiveLevelCompleted", no pack is the main or the jigsaw pack,
// and the rating prompt is only logged. The game scene's flow is the game manager.

#include "board/board_services.hpp"
#include "engine/core/component.hpp"

namespace Korb::Pintara {

class BoardFlowEvents final : public engine::Component, public IBoardGameFlow {
 public:
  bool IsMainPackActive() override { return false; }
  bool IsJigsawPackActive() override { return false; }
  int TotalLevelsPlayed() override;
  void OnLevelCompleted(int numMoves) override;
  void OnJigsawLevelSolved() override {}
  void RequestNativeRateUs() override;

 protected:
  void Awake() override { registration_.Provide(*this); }
  void OnDestroy() override { registration_.Withdraw(); }

 private:
  BoardGameFlowRegistration registration_;
};

}  // namespace Korb::Pintara
