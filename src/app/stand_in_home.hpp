#pragma once
// Until the main screen exists, this stands in for its play button: on a start that does not run
// the first-start flow, the main pack continues at the saved position (GameManager::GetLevelCount()),
// so a restart puts the player back on the level they left, with its board as they left it.

#include "engine/core/component.hpp"

namespace app {

class StandInHome final : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace app
