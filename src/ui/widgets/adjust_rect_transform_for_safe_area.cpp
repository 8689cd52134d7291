/*
 * Turns the device's insets and the banner's room, both in output pixels, into offsets of the
 * object's rectangle in canvas units. Start and the banner listener call AdjustScreen directly,
 * while Update calls it when the canvas's frame version differs from the one last stored.
 * AdjustScreen reads its inputs afresh, so repeated calls do not add up.
 */
#include "ui/widgets/adjust_rect_transform_for_safe_area.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "ui/services/banner_ads.hpp"

namespace Korb {

void AdjustRectTransformForSafeArea::Start() {
  // Zero means not subscribed yet, which keeps a repeated Start from adding a second listener.
  if (bannerListener_ == 0) bannerListener_ = BannerSpace::Changed().AddListener(Id(), [this] { AdjustScreen(); });
  AdjustScreen();
}

void AdjustRectTransformForSafeArea::Update() {
  engine::ui::Canvas* canvas = canvas_.Get();
  if (canvas == nullptr) return;
  if (canvas->ScreenFrame().version != screenVersion_) AdjustScreen();
}

void AdjustRectTransformForSafeArea::AdjustScreen() {
  engine::ui::LayoutRect* rect = RectT();
  engine::ui::Canvas* canvas = engine::ui::Canvas::Of(Object());
  engine::Engine* engine = engine::Engine::Current();
  canvas_ = canvas;
  if (rect == nullptr || canvas == nullptr || engine == nullptr) return;
  const platform::SafeAreaInsets insets = engine->GetBackend().SafeArea();
  const float scale = canvas->Scale();
  const engine::ui::LayoutFrame& column = canvas->ScreenFrame();
  screenVersion_ = column.version;
  if (scale <= 0.0f) return;
  // The sides matter only where an inset reaches past the margin beside the portrait column.
  const float windowWidth = canvas->WindowSize().x;
  const float leftMargin = column.rect.x;
  const float rightMargin = windowWidth - column.rect.XMax();
  // At scale 2 an inset of 120 pixels is 60 units; a 40-unit margin leaves 20 to give up, a
  // 100-unit margin none.
  const float left = std::max(0.0f, static_cast<float>(std::max(insets.left, 0)) / scale - leftMargin);
  const float right = std::max(0.0f, static_cast<float>(std::max(insets.right, 0)) / scale - rightMargin);
  const int bannerTop = adjustForBannerAd ? BannerSpace::Pixels(BannerEdge::Top) : 0;
  const int bannerBottom = adjustForBannerAd ? BannerSpace::Pixels(BannerEdge::Bottom) : 0;
  const float top = static_cast<float>(std::max(insets.top, 0) + bannerTop) / scale;
  const float bottom = static_cast<float>(std::max(insets.bottom, 0) + bannerBottom) / scale;
  rect->SetOffsetMin({left, bottom});
  // Offsets are measured from the parent's top right corner, so moving inwards is negative.
  rect->SetOffsetMax({-right, -top});
}

}  // namespace Korb
