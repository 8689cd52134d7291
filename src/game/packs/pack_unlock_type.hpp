#pragma once

namespace Korb::Pintara {

enum class PackUnlockType : int {
  None = 0,   // always open
  Stars = 1,  // locked while the player's star total is below unlockStarsAmount
};

}  // namespace Korb::Pintara
