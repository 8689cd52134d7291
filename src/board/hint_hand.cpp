/*
 * Swings a hand back and forth between two points until the stored preference says the tutorial
 * was played. Update moves it and flips the direction at each end, while OnEnable and SetTrack put
 * it back at the first point. The handle to the rectangle may be empty, so each method that moves
 * the hand checks it first.
 */
#include "board/hint_hand.hpp"

#include <algorithm>
#include <cmath>

#include "board/game_grid.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/time/time.hpp"

namespace Korb::Pintara {
namespace {

engine::Handle<HintHand>& LastStarted() {
  static engine::Handle<HintHand> hand;
  return hand;
}

}  // namespace

HintHand* HintHand::Instance() { return LastStarted().Get(); }

// Looks up the object's own rectangle only when none was assigned beforehand.
void HintHand::Awake() {
  if (!m_rectTransform) m_rectTransform = Object().GetComponent<engine::ui::LayoutRect>();
}

void HintHand::OnEnable() {
  elapsedTime = 0.0f;
  swinging_ = true;  // until its next update reads the tutorial's state again
  if (engine::ui::LayoutRect* rect = Rect()) rect->SetAnchoredPosition(first_Pos);
}

void HintHand::Start() { LastStarted() = this; }

void HintHand::Update() {
  engine::ui::LayoutRect* rect = Rect();
  // The hands stop for good once the first level has been played.
  swinging_ = rect != nullptr && engine::Preferences::GetString(GameGrid::kTutorialPlayedKey) != "YES";
  if (!swinging_) return;
  elapsedTime += Handyspeed * engine::Time::DeltaTime();
  const float t = std::clamp(elapsedTime, 0.0f, 1.0f);
  const engine::ui::Vec2 target = isReached2nd ? first_Pos : second_Pos;
  const engine::ui::Vec2 from = rect->AnchoredPosition();
  // The share applies to the way still left, so steps depend on frame timing. At the default speed
  // of 0.2 the share reaches 1 after 5 seconds, and the hand then lands on the target at the
  // latest.
  const engine::ui::Vec2 now{from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t};
  rect->SetAnchoredPosition(now);
  if (std::hypot(target.x - now.x, target.y - now.y) <= 1.0f) {
    isReached2nd = !isReached2nd;
    elapsedTime = 0.0f;
  }
}

void HintHand::NewLine(float pos) {
  engine::Log::Info("y{}", pos);
  first_Pos.y = pos;
  second_Pos.y = pos;
  if (engine::ui::LayoutRect* rect = Rect()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, pos});
}

void HintHand::NewLine() {
  // Without a rectangle the track keeps its old height.
  if (engine::ui::LayoutRect* rect = Rect()) {
    first_Pos.y = rect->AnchoredPosition().y;
    second_Pos.y = first_Pos.y;
  }
}

void HintHand::SetTrack(engine::ui::Vec2 first, engine::ui::Vec2 second) {
  first_Pos = first;
  second_Pos = second;
  isReached2nd = false;
  elapsedTime = 0.0f;
  if (engine::ui::LayoutRect* rect = Rect()) rect->SetAnchoredPosition(first_Pos);
}

engine::ui::LayoutRect* HintHand::Rect() const { return m_rectTransform.Get(); }

}  // namespace Korb::Pintara
