#pragma once
// A pointing hand of the first level's guidance. While the tutorial has not been played it swings
// between two positions in its parent's rectangle (from one dot of a pair to the other), easing
// in: each frame it covers a growing share of the way left, and turns back once it is within a
// unit of the end. Positions are anchored positions (canvas units from the parent's centre).

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb::Pintara {

class HintHand : public engine::Component {
 public:
  /// The hand's rectangle: what is moved. Its own rectangle unless the scene sets another.
  engine::Handle<engine::ui::LayoutRect> m_rectTransform;
  /// How fast the share of the way covered per frame grows, per second.
  float Handyspeed = 0.2f;
  /// That share before it is clamped to 1.
  float elapsedTime = 0.0f;
  engine::ui::Vec2 first_Pos;
  engine::ui::Vec2 second_Pos;
  /// False while the hand travels towards second_Pos, true on its way back.
  bool isReached2nd = false;

  /// The hand that started last, or null.
  [[nodiscard]] static HintHand* Instance();

  /// Moves the track and the hand to height `pos`, keeping their x.
  void NewLine(float pos);
  /// Moves the track to the hand's current height.
  void NewLine();
  /// Sets the two positions and starts again from the first.
  void SetTrack(engine::ui::Vec2 first, engine::ui::Vec2 second);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  /// Frames while the hand swings: until the tutorial is played (as its last update read).
  [[nodiscard]] bool KeepsFramesComing() const override { return swinging_; }

 private:
  [[nodiscard]] engine::ui::LayoutRect* Rect() const;

  bool swinging_ = true;
};

}  // namespace Korb::Pintara
