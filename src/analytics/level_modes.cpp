/*
 * Maps what a level report names, a mode or a pack id, to a mode and then to its analytics event.
 * PackRoles::Of first flattens the game manager's or catalogue's packs into id lists by role.
 * ResolveMode searches those lists for the mode, and LevelEventOfMode turns the mode's name into
 * the event.
 */
#include "analytics/level_modes.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "game/flow/game_manager.hpp"
#include "game/packs/pack_catalog.hpp"

namespace analytics {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kModeEvents{{
    {"Progression", "Mode_0"},
    {"Beginners", "Mode_1"},
    {"Intermediate", "Mode_2"},
    {"Hard", "Mode_3"},
    {"Extreme", "Mode_4"},
    {"Insane", "Mode_5"},
    {"DAILY PUZZLE", "Daily_Puzzle"},
    {"WEEKLY PUZZLE", "Weekly_Puzzle"},
    {"TimeTrial_1", "Time_Trial"},
    {"TimeTrial_2", "Time_Trial"},
    {"TimeTrial_3", "Time_Trial"},
    {"TimeTrial_4", "Time_Trial"},
    {"TimeTrial_5", "Time_Trial"},
    {"Jigsaw", "Jigsaw_Puzzle"},
    {"Casual Mode", "Casual_Mode"},
}};

// Indexed by bundle position, so the order here must follow the order of the bundles; each name
// must also be a key of kModeEvents.
constexpr std::array<std::string_view, 5> kBundleModes{"Beginners", "Intermediate", "Hard", "Extreme", "Insane"};

std::string IdOf(const std::shared_ptr<Korb::Pintara::PackInfo>& pack) { return pack ? pack->packId : std::string(); }

// A null pack keeps its slot as an empty id, so the packs after it keep their positions, which
// number the time trials.
std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<Korb::Pintara::PackInfo>>& packs) {
  std::vector<std::string> ids;
  ids.reserve(packs.size());
  for (const auto& pack : packs) ids.push_back(IdOf(pack));
  return ids;
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The game manager and the catalogue name their roles alike.
template <typename Roles>
PackRoles RolesOf(const Roles& game) {
  // One body serves both sources, so a role member renamed in either class stops this from
  // compiling. A null bundle becomes an empty list, which keeps later bundles matched to their
  // mode names.
  PackRoles roles;
  roles.main = IdOf(game.packInfosMain);
  roles.jigsaw = IdOf(game.packInfosJigsawLvls);
  for (const auto& bundle : game.bundleInfos)
    roles.bundles.push_back(bundle ? IdsOf(bundle->packInfos) : std::vector<std::string>{});
  roles.daily = IdsOf(game.packInfosDailyPuzzles);
  roles.weekly = IdsOf(game.packInfosWeeklyPuzzles);
  roles.timeTrial = IdsOf(game.packInfosTimeTrial);
  return roles;
}

}  // namespace

std::optional<std::string_view> LevelEventOfMode(std::string_view modeName) {
  for (const auto& [mode, event] : kModeEvents) {
    if (mode == modeName) return event;
  }
  return std::nullopt;
}

PackRoles PackRoles::Of(const Korb::Pintara::GameManager& game) { return RolesOf(game); }

PackRoles PackRoles::Of(const Korb::Pintara::PackCatalog& catalog) { return RolesOf(catalog); }

PlayedMode ResolveMode(std::string_view modeOrPack, const PackRoles& roles) {
  const std::string name(modeOrPack);
  // Mode names are tested before pack ids, so a pack whose id equals a listed mode name is taken
  // as that mode, with no pack id.
  if (LevelEventOfMode(modeOrPack)) return {name, {}};
  if (!roles.main.empty() && modeOrPack == roles.main) return {std::string(kProgressionMode), name};
  if (!roles.jigsaw.empty() && modeOrPack == roles.jigsaw) return {"Jigsaw", name};
  // A pack in the second bundle, index 1, resolves to "Intermediate", whose event is "Mode_2".
  // Bundles past the fifth have no mode name and are not searched.
  for (std::size_t i = 0; i < roles.bundles.size() && i < kBundleModes.size(); ++i) {
    if (Holds(roles.bundles[i], modeOrPack)) return {std::string(kBundleModes[i]), name};
  }
  if (Holds(roles.daily, modeOrPack)) return {"DAILY PUZZLE", name};
  if (Holds(roles.weekly, modeOrPack)) return {"WEEKLY PUZZLE", name};
  // Positions count from 0 and names from 1, so the third pack is "TimeTrial_3"; the table lists
  // names only up to 5.
  for (std::size_t i = 0; i < roles.timeTrial.size() && i < 5; ++i) {
    if (roles.timeTrial[i] == modeOrPack) return {"TimeTrial_" + std::to_string(i + 1), name};
  }
  return {name, name};
}

}  // namespace analytics
