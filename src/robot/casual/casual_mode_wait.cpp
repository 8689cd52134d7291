#include "robot/casual/casual_mode_wait.hpp"

#include "casual/world/casual_mode.hpp"
#include "engine/core/objects.hpp"
#include "robot/casual/casual_paths.hpp"
#include "robot/robot.hpp"

namespace robot::casual {

bool CasualModeWait::Claims() {
  // The completion popup still fading out takes the touches meant for the board behind it.
  return engine::FindObjectOfType<Korb::Casual::CasualMode>() != nullptr || engine::FindObject(kPanel) != nullptr;
}

void CasualModeWait::Play(Robot& robot, PlayRun& /*run*/) { robot.WaitFrames(1); }

}  // namespace robot::casual
