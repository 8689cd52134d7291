#pragma once
// A pointing hand that walks a guide stroke from its first point to its last, jumps back to the
// first and walks it again, for as long as it exists. Each frame it covers a share t of what is
// left to its next point, t growing with the time spent on that leg, so it sets off slowly and
// arrives quickly; once it is within 1e-5 units of the point it heads for the next.
//
// The tutorial's hand (TutorialHand) grows its share by Handyspeed every frame (t = elapsedTime
// × the frame's seconds); a hint's hand (HintHand_Casual) by Handyspeed every second (t =
// elapsedTime). The hand keeps frames coming while it walks.

#include <cstddef>

#include "casual/guides/guide_line.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Korb::Casual {

class GuideHand : public engine::Component {
 public:
  engine::Handle<GuideLine> _hintLine;
  engine::world2d::Vec2 first_Pos;
  engine::world2d::Vec2 second_Pos;
  float Handyspeed = 0.1f;
  float elapsedTime = 0.0f;
  int index = 0;

  /// Moves on to the next point of the line (back to the first after the last).
  void Advance();

 protected:
  /// How the share grows: per frame (the tutorial's) or per second (a hint's).
  enum class Pace { PerFrame, PerSecond };
  GuideHand(Pace pace, float speed, float startElapsed) : Handyspeed(speed), pace_(pace), startElapsed_(startElapsed) {}

  void Start() override;
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return true; }

 private:
  [[nodiscard]] engine::world2d::Vec2 Position() const;
  void Place(engine::world2d::Vec2 position);

  Pace pace_;
  float startElapsed_;
};

}  // namespace Korb::Casual
