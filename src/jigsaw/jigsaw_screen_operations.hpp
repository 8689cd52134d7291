#pragma once
// What the screen manager does for the jigsaw: opening it from its home-screen entry, showing it,
// the 24-hour test and the waiting message.
//
//   "BrokenPeicesCount"  "EndTime"                 opening the jigsaw
//   0 to 8               any                       the current picture, that many pieces off
//   9                    none, or still ahead      the "jigsaw_popup" with the time left
//   9                    passed                    a new 24-hour wait, the next picture from its first piece

#include <string>

#include "core/singletons/singleton_component.hpp"
#include "engine/clock/time_span.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class JigsawScreenOperations final : public Korb::SingletonComponent<JigsawScreenOperations> {
 public:
  /// The jigsaw screen's object.
  engine::Handle<engine::SceneObject> jigsawCanvas;
  /// The waiting message on the "jigsaw_popup".
  engine::Handle<engine::ui::Label> timeText;

  /// The jigsaw's home-screen entry.
  void OnClickJigsawBtn();
  /// Shows the jigsaw and starts its current picture (also when a solved jigsaw level returns to it).
  void JigsawPuzzleScreen();
  /// Whether all nine pieces of the current picture are off.
  [[nodiscard]] bool IsAllJigsawPuzzleCompleted();
  /// Whether the wait is over; when it is, the next wait starts now and no piece is off.
  bool IsTimePassed();
  void UpdateTimerText(engine::TimeSpan time);
  /// A new picture at once: the next wait starts now and no piece is off.
  void ResetTimeForNewJigsaw();

  /// "Come Back After!\n00:05:07:09" for 5 h 7 min 9 s.
  [[nodiscard]] static std::string WaitMessage(engine::TimeSpan time);
};

}  // namespace Korb::Pintara
