#pragma once
// Fits the main camera to the playfield: the boundary renderer's world box is made as large as it
// fits in the play area (an interface rectangle between the casual screen's title and its buttons;
// the whole window when there is none) and centred in it. In a phone's tall window the width is
// what limits, and the fit is the plain one: the boundary spans the play area's width, the camera
// showing w × height ÷ width × 0.5 units above and below its centre (w the boundary's width in
// world units, height and width the window's pixels, for a play area as wide as the window). A
// short or wide window (a tablet, a notch) is limited by the height instead, so the board stays
// whole and clear of the buttons.
//
// It fits when it starts, when Fit is called (a new level), and again in a frame in which the
// window or the play area changed; the backdrop (if set) is stretched over everything the camera
// shows.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/world2d/renderer2d.hpp"
#include "engine/world2d/sprite_renderer.hpp"

namespace Korb::Casual {

class CameraScript final : public engine::Component {
 public:
  engine::Handle<engine::world2d::Renderer2D> boundry;
  engine::Handle<engine::ui::LayoutRect> playArea;
  engine::Handle<engine::world2d::SpriteRenderer> backdrop;
  /// World units kept free round the boundary.
  float margin = 0.15f;

  void Fit();

 protected:
  void Start() override { Fit(); }
  void LateUpdate() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return false; }

 private:
  [[nodiscard]] platform::RectF PlayAreaPixels(platform::SizeI screen) const;

  platform::SizeI fittedScreen_{};
  platform::RectF fittedArea_{};
  engine::world2d::Bounds2D fittedBounds_;
};

}  // namespace Korb::Casual
