#pragma once
// A short burst of soft sparks flying out from the element's centre and fading: the glow played
// where the player lets go of a line. Runs on game time; Play() restarts it.

#include <memory>

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine::ui {

class ParticleBurst : public Graphic {
 public:
  platform::Rgba startColor{1, 1, 1, 0.5f};
  int count = 14;
  float lifetime = 0.45f;   // seconds
  float distance = 140.0f;  // how far a spark flies, canvas units
  float sparkSize = 46.0f;  // canvas units at the start; sparks shrink to a third

  void Play();
  [[nodiscard]] bool IsPlaying() const;

  void Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) override;

 protected:
  void Awake() override;

 private:
  double startedAt_ = -1.0;
  std::shared_ptr<Sprite> spark_;
};

}  // namespace engine::ui
