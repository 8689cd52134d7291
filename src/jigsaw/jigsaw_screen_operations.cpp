/*
 * Decides whether a tap on the jigsaw's entry opens the picture or the waiting popup, and moves on
 * to a new picture when the wait is over. The wait and the piece count are reached through
 * JigsawCycle and JigsawPuzzleManager. The time test also acts: on finding the wait over it begins
 * the next one and clears the count, so a second call straight after can answer differently.
 */
#include "jigsaw/jigsaw_screen_operations.hpp"

#include <algorithm>
#include <optional>

#include "engine/clock/clock.hpp"
#include "engine/log/log.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_ids.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

void JigsawScreenOperations::OnClickJigsawBtn() {
  // The order of the two tests matters, because IsTimePassed restarts the wait and clears the
  // count once the time is up. With 4 pieces off the first test settles it and the end time is
  // left alone.
  if (!IsAllJigsawPuzzleCompleted() || IsTimePassed()) {
    engine::Log::Info("[JigsawScreens] Screen Show");
    JigsawPuzzleScreen();
    return;
  }
  Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kJigsawPopup);
  // The popup's count-down starts the wait when there was none: the message reads it now.
  const bool passed = IsTimePassed();
  engine::Log::Warning("[JigsawScreens] Show jigsaw completed panel {}", passed);
}

void JigsawScreenOperations::JigsawPuzzleScreen() {
  engine::Log::Warning("[JigsawScreens] play jigsaw");
  Korb::ScreenManager* screens = Korb::ScreenManager::Instance();
  const std::string id(JigsawIds::kScreen);
  if (screens != nullptr && screens->CurrentScreenId() != id) {
    // Coming back from one of its levels is a return; from anywhere else a step forward.
    const auto& stack = screens->BackStack();
    if (std::find(stack.begin(), stack.end(), id) != stack.end()) {
      screens->BackTo(id);
    } else {
      screens->Show(id);
    }
  }
  // Reached also when the jigsaw is already the current screen and no screen change took place, so
  // its picture still starts.
  JigsawPuzzleManager* manager = JigsawPuzzleManager::Instance();
  if (manager == nullptr) return;
  if (engine::SceneObject* container = manager->jigsawContainer.Get()) container->SetActive(true);
  manager->StartLevel();
}

bool JigsawScreenOperations::IsAllJigsawPuzzleCompleted() {
  const int broken = JigsawCycle::BrokenPieces();
  engine::Log::Info("[JigsawScreens] {} pieces are off", broken);
  return broken == JigsawCycle::kTotalPieces;
}

bool JigsawScreenOperations::IsTimePassed() {
  const engine::DateTime now = engine::Clock::Now();
  const std::optional<engine::DateTime> end = JigsawCycle::EndTime(now);
  if (!end) return false;
  const engine::TimeSpan remaining = *end - now;
  UpdateTimerText(remaining);
  // Exactly zero counts as over. The next wait runs from now, not from the old end, so coming back
  // 3 hours late does not shorten it.
  if (remaining > engine::TimeSpan::Zero()) return false;
  JigsawCycle::SetEndTime(now + JigsawCycle::Wait());
  JigsawPuzzleManager::ResetPeicesCount();
  return true;
}

std::string JigsawScreenOperations::WaitMessage(engine::TimeSpan time) {
  return "Come Back After!\n" + JigsawCycle::WaitText(time);
}

void JigsawScreenOperations::UpdateTimerText(engine::TimeSpan time) {
  if (engine::ui::Label* text = timeText.Get()) text->SetText(WaitMessage(time));
}

void JigsawScreenOperations::ResetTimeForNewJigsaw() {
  JigsawCycle::SetEndTime(engine::Clock::Now() + JigsawCycle::Wait());
  JigsawPuzzleManager::ResetPeicesCount();
}

}  // namespace Korb::Pintara
