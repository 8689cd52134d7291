#pragma once
// The analytics feature's entries. Its process-wide managers (the analytics manager with cloud
// messaging beside it, and the session clock) are templates that the start-up scene copies, the
// analytics manager first so that the remote configuration is asked for as early as possible; the
// game scene's part is the reminder notifications.
//
//   for (const engine::Template& manager : analytics::ManagerTemplates()) spawner.values.push_back(manager);
//   ...
//   analytics::Install(parts);   // in the game scene, after the classic game's

#include <vector>

#include "engine/core/template.hpp"

namespace Korb {
struct SceneParts;
}

namespace analytics {

/// "OrvoAnalysisManager" (OrvoAnalysisManager and CloudMessagingManager), then
/// "OrvoSessionAnalyticsManager" (every milestone switched on). Each copy marks itself to survive
/// scene loads; a copy made while one runs destroys itself.
[[nodiscard]] std::vector<engine::Template> ManagerTemplates();

/// True once this launch's analytics start-up is done with the remote configuration (it answered,
/// or no fetch can be made), or when there is no analytics manager at all: a start-up scene may
/// wait for it, so that a quick answer counts from this launch.
[[nodiscard]] bool StartUpSettled();

/// The game scene's part: the Notification component on the scene's managers object.
void Install(Korb::SceneParts& parts);

}  // namespace analytics
