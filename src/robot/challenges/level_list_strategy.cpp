/*
 * Finds the next level of a pack in the level list and taps its row, or swipes one step towards
 * it. Each turn that is not a pause works out the wanted number afresh, reads the numbers now in
 * view and acts once, so a long list is crossed over several turns. The pause between turns
 * follows a tap or a step back, but not a swipe.
 */
#include "robot/challenges/level_list_strategy.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/objects.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/level_list_screen.hpp"
#include "robot/challenges/challenge_paths.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace robot::challenges {
namespace {

using Korb::Pintara::GameManager;

struct Span {
  float top = 0.0f;
  float bottom = 0.0f;
  float middleX = 0.0f;
};

// Where the object is on the screen, in pixels (y grows downwards).
Span SpanOf(engine::SceneObject& object) {
  auto* rect = object.GetComponent<engine::ui::LayoutRect>();
  // An object without a layout rect gives a span of zeros.
  if (rect == nullptr) return {};
  const auto corners = rect->GetScreenCorners();  // bottom-left, top-left, top-right, bottom-right
  // The middle comes from the two top corners: x at 100 and 500 gives 300.
  return {corners[1].y, corners[0].y, (corners[1].x + corners[2].x) * 0.5f};
}

}  // namespace

bool LevelListStrategy::Claims() {
  return Korb::ScreenNavigations::Get().CurrentScreenId() == Korb::ScreenIds::kPackLevels;
}

int LevelListStrategy::NextLevel() const {
  const auto* list = engine::FindObjectOfType<Korb::Pintara::LevelListScreen>();
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  // No list, no game and another mode's pack all give 0, which Play answers by going back.
  if (list == nullptr || game == nullptr || !IsModePack(mode_, list->currentPackInfo.get())) return 0;
  const Korb::Pintara::PackInfo& pack = *list->currentPackInfo;
  const int next = game->GetNumCompletedLevels(pack);
  // The completed count is also the 0-based index of the next level: with 12 of 50 completed,
  // level 13 comes next.
  if (next < static_cast<int>(pack.levelFiles.size())) return next + 1;
  return mode_ == Mode::TimeTrial ? 0 : 1;
}

void LevelListStrategy::Play(Robot& robot, PlayRun& run) {
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  wanted_ = NextLevel();
  // Set before the ways out below, so that going back, tapping a row and not finding the list all
  // lead to a pause; only the swipe clears it again.
  retryWait_ = classic::kRetryFrames;
  if (wanted_ == 0) {
    robot.PressBack();
    run.Progressed();
    return;
  }
  engine::SceneObject* list = engine::FindObject(kLevelList);
  if (list == nullptr) return;
  const Span view = SpanOf(*list);
  std::vector<engine::ui::Label*> labels;
  list->GetComponentsInChildren<engine::ui::Label>(labels);
  // Stays at the maximum when no number could be read; the swipe then goes towards the earlier
  // levels.
  int lowest = std::numeric_limits<int>::max();
  const std::string wanted = std::to_string(wanted_);
  for (engine::ui::Label* label : labels) {
    // A row is known by its child label "Number"; the tap goes to the parent, the row itself.
    if (label->Object().Name() != "Number" || !label->Object().ActiveInHierarchy()) continue;
    engine::SceneObject& row = *label->Object().Parent();
    const Span at = SpanOf(row);
    if (at.top < view.top || at.bottom > view.bottom) continue;  // not wholly in view
    if (label->Text() == wanted) {
      robot.Tap(row);
      run.Progressed();
      return;
    }
    int number = 0;
    const std::string& shown = label->Text();
    // from_chars reports a text without a leading number as an error and does not throw, so such a
    // label is passed over.
    if (std::from_chars(shown.data(), shown.data() + shown.size(), number).ec == std::errc()) {
      lowest = std::min(lowest, number);
    }
  }
  // Not in view: scroll towards it (a finger up brings later levels in), slowly, so nothing flings.
  const float height = view.bottom - view.top;
  // With a view from 200 to 1200, level 40 wanted and 11 the lowest in view, the finger goes from
  // 1000 up to 400; for level 5 it goes from 400 down to 1000.
  const float from = view.top + height * (wanted_ > lowest ? 0.8f : 0.2f);
  const float to = view.top + height * (wanted_ > lowest ? 0.2f : 0.8f);
  robot.Swipe({view.middleX, from}, {view.middleX, to});
  robot.WaitFrames(10);
  // The frames waited after the swipe are pause enough, so the next turn looks at the list again.
  retryWait_ = 0;
  run.Progressed();
}

std::string LevelListStrategy::Doing() const {
  return wanted_ > 0 ? "looking for level " + std::to_string(wanted_) + " in the list" : "leaving the level list";
}

}  // namespace robot::challenges
