#pragma once
// A picture or a solid rectangle. Simple stretches the sprite over the rectangle, Sliced keeps the
// sprite's border at its size and stretches the middle, Filled shows a part of it (progress bars,
// timers): from one side, or swept round the centre. An image without a sprite is a solid rectangle.

#include <cstdint>
#include <memory>

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine::ui {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; Radial360: any.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

class Image : public Graphic {
 public:
  [[nodiscard]] const std::shared_ptr<ui::Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(const std::shared_ptr<ui::Sprite>& sprite) { Change(sprite_, sprite); }

  [[nodiscard]] ImageType Type() const { return type_; }
  void SetType(ImageType type) { Change(type_, type); }

  [[nodiscard]] FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
  [[nodiscard]] FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { Change(fillOrigin_, origin); }
  [[nodiscard]] float FillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { Change(fillAmount_, amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount)); }
  [[nodiscard]] bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }

  /// Fits the sprite inside the rectangle without stretching it (Simple and Filled).
  [[nodiscard]] bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { Change(preserveAspect_, value); }
  /// Draws a sliced border larger (> 1) or smaller (< 1) than the sprite's own size.
  [[nodiscard]] float BorderScale() const { return borderScale_; }
  void SetBorderScale(float scale) { Change(borderScale_, scale > 0.0f ? scale : 1.0f); }

  void Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) override;

 private:
  void DrawSliced(platform::Renderer& renderer, const LayoutFrame& frame, platform::Rgba color,
                  platform::TextureId texture) const;
  void DrawFilled(platform::Renderer& renderer, const Affine2& screen, const Rectangle& r, platform::Rgba color,
                  platform::TextureId texture) const;
  [[nodiscard]] Rectangle AspectFitted(const Rectangle& r) const;

  std::shared_ptr<ui::Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  FillOrigin fillOrigin_ = FillOrigin::Bottom;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float borderScale_ = 1.0f;
};

}  // namespace engine::ui
