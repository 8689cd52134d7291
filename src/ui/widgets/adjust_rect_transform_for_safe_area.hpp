#pragma once
// Fits the object's layout rectangle (stretched over its canvas's root) inside the device's safe
// area: its top edge below the notch and the status bar, its bottom edge above the home bar, its
// sides clear of whatever reaches into the portrait column from the sides. Every screen derives
// from it. The insets come from the backend (the web page's, or --safe-area) in output pixels and
// are turned into canvas units with the canvas's scale. The fitting runs at start and again
// whenever the canvas's screen changes (a resize, a rotation).
//
// Each inset goes to its own edge: the top inset at the top, the bottom inset at the bottom.
//
// With adjustForBannerAd (every screen and the header bar set it) the room a shown banner takes
// (Korb::BannerSpace) is kept too, past the inset at the banner's edge, and the fitting runs again
// the moment a banner shows or goes.

#include "engine/core/handle.hpp"
#include "engine/ui/canvas.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class AdjustRectTransformForSafeArea : public UIComponentBase {
 public:
  /// Keep clear of a shown banner as well as of the notch and the home bar.
  bool adjustForBannerAd = false;

  void AdjustScreen();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::ui::Canvas> canvas_;
  std::uint64_t screenVersion_ = 0;
  int bannerListener_ = 0;
};

}  // namespace Korb
