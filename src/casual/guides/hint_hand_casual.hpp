#pragma once
// A casual hint's hand: its share grows by Handyspeed (0.1) every second (see GuideHand).

#include "casual/guides/guide_hand.hpp"

namespace Korb::Casual {

class HintHand_Casual final : public GuideHand {
 public:
  HintHand_Casual() : GuideHand(Pace::PerSecond, 0.1f, 0.0f) {}
};

}  // namespace Korb::Casual
