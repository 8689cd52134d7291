#pragma once
// The casual mode's drawing. Each frame it reads the pointer through the world's camera: a press
// on a dot starts a line (from the line template, under linesContainer, named "Line" + the pair's
// name, in the dot's colour; the pair's old line, if it had one, goes and the connected count
// drops), and while a line is drawn the pointer feeds it (MLine). What the newest piece of the
// stroke meets, from the line's last point to the pointer, decides (nearest first):
// - the pair's other dot (same name, other tag): the pair is connected, its line stays;
// - another pair's dot, another line, any other named object: the stroke is destroyed;
// - a wall ("Boundry", named "Collider", which the dot test passes over): the line stops growing
//   short of it, without ending the stroke; back in the open it grows on from its last point;
// - its own dot, its own line, objects named "Collider": passed over.
// A release before the partner destroys the stroke. When every pair of the level (the dot
// holder's children ÷ 2) is connected the level is recorded as played, the casual position moves
// on, and the end of the level plays: 0.75 s later the completion panel, 0.5 s after that the
// level, its hint and its lines go, and the interstitial and analytics hear of it.
//
// Dots pulse and glow where a stroke starts and ends ("tile-placed" plays); the win plays
// "level-completed" with the win vibration. Presses are ignored from the completion until the next
// level starts, so the finished level cannot be undone under its panel.
//
// Listeners hear every step of a stroke (the replay tool and the tests read them).

#include <cstdint>
#include <string>
#include <vector>

#include "casual/world/glow_burst.hpp"
#include "casual/world/m_line.hpp"
#include "casual/world/segment_sweep.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::world2d {
class Camera2D;
class Collider2D;
}  // namespace engine::world2d

namespace Korb::Casual {

class GameMangerSpecial;
class CasualLevelComplete;

struct StrokeEvent {
  enum class Kind : std::uint8_t {
    Started,         // a press on a dot began a stroke
    Removed,         // the pair's old line went (its dot was pressed again)
    Blocked,         // the stroke reached a wall and stops growing
    PartnerReached,  // the pair is connected
    Destroyed,       // the stroke touched what it must not, or was let go
    LevelComplete,   // every pair is connected
  };
  Kind kind;
  std::string pair;
};

[[nodiscard]] const char* StrokeEventName(StrokeEvent::Kind kind);

class LineCreator final : public engine::Component {
 public:
  /// Pointers the world may be drawn with (the mouse is 0, touches from 1).
  static constexpr int kMaxPointers = 8;
  /// A line blocked by a wall grows up to this far short of it.
  static constexpr float kWallGap = 0.02f;

  engine::Handle<GameMangerSpecial> gameMangerSpecial;
  engine::Template lineTemplate = MLine::MakeTemplate();
  engine::Vec3 linePosition;
  engine::Handle<GlowBurst> glowBurst;
  engine::Handle<engine::SceneObject> linesContainer;
  engine::Handle<CasualLevelComplete> levelComplete;
  engine::Handle<MLine> activeLine;
  /// The pairs connected in the current level.
  int numOfLine = 0;
  std::string currentDotTag;
  std::string currentDotName;
  platform::Rgba lineColor{1, 1, 1, 1};
  bool is_drawing = false;
  /// The width of the lines of the current level.
  float lineWidth = 0.26f;
  /// The last pulse: the dot, its rest scale and its scale at the top of the pulse.
  engine::Vec3 originalScale;
  engine::Vec3 newScale;
  engine::Handle<engine::SceneObject> t2;

  engine::ui::UiEvent<const StrokeEvent&> onStrokeEvent;

  [[nodiscard]] static bool Get_isPlayed(int levelNumber);
  static void Set_isPlayed(int levelNumber);

  /// The flow has put a level in place: a fresh count, no lines, drawing allowed again.
  void OnLevelStarted(float levelLineWidth);
  /// The level's pairs: its dot holder's children ÷ 2 (0 without a level).
  [[nodiscard]] int PairCount() const;
  void CheckAllDotsConnected();
  /// Abandons the stroke being drawn.
  void DestroyLine();
  /// Leaving the casual mode: the level, its hint and every line go.
  void DestroyOnSkip();
  /// Every line object under linesContainer goes.
  void DestroyAllLines();
  /// From the completion until the next level starts.
  [[nodiscard]] bool LevelFinished() const { return finished_; }
  /// The pointer drawing the stroke, -1 while none is.
  [[nodiscard]] int DrawingPointer() const { return pointerId_; }

  // The completion panel's controls.
  void CasualNextLevel();
  void ReplayLevel();
  /// Back to the classic game (where the level was offered from).
  void GotoClassicLevel();

  void OnLevelStartEvent();
  void OnLevelCompleteEvent();

 protected:
  void Start() override { numOfLine = 0; }
  void Update() override;
  // The drawing answers the pointer, and input wakes the loop anyway.
  [[nodiscard]] bool KeepsFramesComing() const override { return false; }

 private:
  [[nodiscard]] engine::world2d::Camera2D* Camera() const;
  [[nodiscard]] engine::world2d::Collider2D* ColliderUnderPointer() const;
  [[nodiscard]] bool CheckIfLineValid() const;
  void LineExistence();
  void IsDotDetected();
  void StartStroke();
  /// The stroke's newest piece, from the line's last point to the pointer (see above).
  void GrowStroke(engine::world2d::Vec2 pointer);
  void PartnerReached(engine::SceneObject& partner);
  void SetLineColor();
  void ScaleUp(engine::SceneObject& dot);
  void SetPlay_Particle(engine::Vec3 position);
  [[nodiscard]] engine::Routine DestroyAll();
  /// Cuts the end of a solved level short (the next level starts, or the mode is left, before it
  /// has cleared up) and still reports the completion, once.
  void StopEndOfLevel();
  [[nodiscard]] engine::SceneObject* FindLine(const std::string& pairName) const;
  void Tell(StrokeEvent::Kind kind, const std::string& pair);

  struct RestScale {
    engine::Handle<engine::SceneObject> dot;
    engine::Vec3 scale;
  };
  std::vector<RestScale> restScales_;
  SegmentSweep sweep_;
  std::vector<SweepHit> hits_;
  engine::RoutineHandle endOfLevel_;
  int pointerId_ = -1;
  bool finished_ = false;
  bool blocked_ = false;
};

}  // namespace Korb::Casual
