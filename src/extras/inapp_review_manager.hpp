#pragma once
// The in-app review: the waiting panel comes up at once and covers the moment while the platform's
// sheet comes up; a tenth of a second of real time later (the rating dialog has gone by then) the
// platform's review flow is requested and then launched. Failures (no store, no network) are a log line;
// the player sees the panel's OK and goes on. Real time throughout: the game's clock may stand.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"

namespace extras {

class InappReviewManager final : public engine::Component {
 public:
  static constexpr float kRequestDelaySeconds = 0.1f;

  /// Where the waiting panel is built (the game canvas's popup layer).
  engine::Handle<engine::SceneObject> panelLayer;

  /// Starts the review routine; a second ask while one runs is ignored.
  void showRateMenu();
  /// The routine or the platform's flow is under way.
  [[nodiscard]] bool Reviewing() const { return reviewing_; }

 private:
  engine::Routine ReviewRoutine();
  void Finish();

  engine::RoutineHandle routine_;
  bool reviewing_ = false;
};

}  // namespace extras
