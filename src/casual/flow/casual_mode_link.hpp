#pragma once
// The casual mode as the classic game's flow sees it (its seam, CasualModes): starting the casual
// level also brings up the casual screen, leaving the mode clears the level and returns from that
// screen, and whether a casual level was played is the drawing controller's record. It lives on the
// scene's managers object, so it answers while the casual world is switched off.

#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/ui/casual_screen.hpp"
#include "casual/ui/fill_bar_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/services/casual_mode_service.hpp"

namespace Korb::Casual {

class CasualModeLink final : public engine::Component, public Korb::Pintara::ICasualMode {
 public:
  engine::Handle<GameMangerSpecial> flow;
  engine::Handle<LineCreator> lineCreator;
  engine::Handle<CasualScreen> screen;
  /// The home screen's casual progress, brought up to date when the mode is left.
  engine::Handle<FillBarController> homeProgress;

  void StartLevel() override;
  void DestroyOnSkip() override;
  [[nodiscard]] bool Get_isPlayed(int index) override { return LineCreator::Get_isPlayed(index); }

 protected:
  void Awake() override { registration_.Provide(*this); }
  void OnDestroy() override { registration_.Withdraw(); }

 private:
  Korb::Pintara::CasualModeRegistration registration_;
};

}  // namespace Korb::Casual
