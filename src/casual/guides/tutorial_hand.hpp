#pragma once
// The first casual level's hand: its share grows by Handyspeed (0.4) every frame (see GuideHand).

#include "casual/guides/guide_hand.hpp"

namespace Korb::Casual {

class TutorialHand final : public GuideHand {
 public:
  TutorialHand() : GuideHand(Pace::PerFrame, 0.4f, 0.01f) {}
};

}  // namespace Korb::Casual
