#pragma once
// The weekly puzzles' state, shared by the whole process: the week number, the days counted in the
// current week (0 to 6) and the last day counted (yyyy-MM-dd).

#include <string>

namespace Korb::Pintara {

struct PuzzleData {
  inline static int currentWeek = 0;
  inline static int daysPlayed = 0;
  inline static std::string lastPlayedDate;
};

}  // namespace Korb::Pintara
