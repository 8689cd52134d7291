/*
 * Runs an endless one-unit bob on the hint image's rectangle for as long as the component is
 * enabled. OnEnable puts the image at its resting place and starts the tween under the rectangle's
 * id; OnDisable uses the same id to stop it.
 */
#include "ui/widgets/gift_reward.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb {

void GiftReward::OnEnable() {
  engine::ui::Image* image = hintImage.Get();
  auto* rect = image != nullptr ? image->Object().GetComponent<engine::ui::LayoutRect>() : nullptr;
  if (rect == nullptr) return;
  // Taken on the first enable only, so later shows start from the same place.
  if (!bobbing_) rest_ = rect->AnchoredPosition();
  rect->SetAnchoredPosition(rest_);
  bobbing_ = true;
  // The tween's callbacks hold a handle, since the rectangle may be gone while they still run.
  engine::Handle<engine::ui::LayoutRect> target = rect;
  const engine::ui::Vec2 rest = rest_;
  engine::tween::Manager()
      .Jump(
          rect->Id(), [target, rest] { return target ? target->AnchoredPosition() : rest; },
          [target](const engine::ui::Vec2& at) {
            if (target) target->SetAnchoredPosition(at);
          },
          engine::ui::Vec2{rest.x, rest.y + 1.0f}, 0.01f, 1, 1.0f)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      // A unit up and back each second, a pixel or less: at rest, a frame only at a whole pixel.
      .SetVisibleStep([target] { return target ? engine::ui::Canvas::PixelStepOf(target->Object()) : 0.0f; });
}

void GiftReward::OnDisable() {
  engine::ui::Image* image = hintImage.Get();
  auto* rect = image != nullptr ? image->Object().GetComponent<engine::ui::LayoutRect>() : nullptr;
  if (rect == nullptr) return;
  // Stop the tween first, or it could move the image off its resting place again.
  engine::tween::Manager().KillAll(rect->Id());
  rect->SetAnchoredPosition(rest_);
}

}  // namespace Korb
