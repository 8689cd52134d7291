/*
 * Ties each challenge mode to its spelling, its entry on the home screen and its packs in the game
 * manager. The level and list strategies ask IsModePack whether what is shown belongs to their
 * mode, and that check goes through ModePacks on each call.
 */
#include "robot/challenges/challenge_mode.hpp"

#include "game/flow/game_manager.hpp"

namespace robot::challenges {

using Korb::Pintara::GameManager;

// The match is exact, case included: "Daily" gives nullopt.
std::optional<Mode> ParseMode(std::string_view text) {
  if (text == "daily") return Mode::Daily;
  if (text == "weekly") return Mode::Weekly;
  if (text == "timetrial") return Mode::TimeTrial;
  return std::nullopt;
}

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::Daily:
      return "daily";
    case Mode::Weekly:
      return "weekly";
    case Mode::TimeTrial:
      return "timetrial";
  }
  return "";
}

std::string HomeEntryPath(Mode mode) {
  const char* entry = mode == Mode::Daily ? "Daily" : mode == Mode::Weekly ? "Weekly" : "TimeTrial";
  return std::string("Canvas/MainScreen/Column/Entries/") + entry;
}

const std::vector<std::shared_ptr<Korb::Pintara::PackInfo>>& ModePacks(Mode mode) {
  // Static, so that the returned reference stays valid when there is no game whose list it could
  // refer to.
  static const std::vector<std::shared_ptr<Korb::Pintara::PackInfo>> none;
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  if (game == nullptr) return none;
  switch (mode) {
    case Mode::Daily:
      return game->packInfosDailyPuzzles;
    case Mode::Weekly:
      return game->packInfosWeeklyPuzzles;
    case Mode::TimeTrial:
      return game->packInfosTimeTrial;
  }
  return none;
}

bool IsModePack(Mode mode, const Korb::Pintara::PackInfo* pack) {
  if (pack == nullptr) return false;
  for (const auto& candidate : ModePacks(mode)) {
    // Compares addresses: a separate PackInfo object with the same content does not count as the
    // mode's.
    if (candidate.get() == pack) return true;
  }
  return false;
}

}  // namespace robot::challenges
