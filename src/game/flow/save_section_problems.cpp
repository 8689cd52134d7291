/*
 * Tallies problems by member name, keeping the text of the first and only a count for the rest,
 * then logs them in the order in which the members first had trouble. Reporting clears nothing, so
 * a second call would log the same warnings again.
 */
#include "game/flow/save_section_problems.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace Korb::Pintara {

void SaveSectionProblems::Add(std::string_view member, std::string what) {
  const auto found = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.name == member; });
  if (found != members_.end()) {
    ++found->count;
    return;
  }
  members_.push_back(Member{std::string(member), std::move(what), 1});
}

int SaveSectionProblems::Count(std::string_view member) const {
  const auto found = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.name == member; });
  return found != members_.end() ? found->count : 0;
}

void SaveSectionProblems::Report() const {
  for (const Member& member : members_) {
    // The first problem is spelled out, so it is left out of the number: a count of 3 gives "and 2
    // more", a count of 1 adds nothing.
    const std::string more = member.count > 1 ? fmt::format(" (and {} more like it)", member.count - 1) : "";
    engine::Log::Warning(
        "[GameManager] The save file's \"{}\" could not be read whole: {}{}; the rest is played on, and the file "
        "is kept beside as it was",
        member.name, member.first, more);
  }
}

}  // namespace Korb::Pintara
