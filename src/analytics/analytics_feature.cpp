/*
 * Wires the analytics components into scenes: two templates whose factories build the process-wide
 * manager objects, a check that start-up can poll, and the reminder component for the game scene.
 */
#include "analytics/analytics_feature.hpp"

#include <memory>

#include "analytics/cloud_messaging_manager.hpp"
#include "analytics/notification.hpp"
#include "analytics/orvo_analysis_manager.hpp"
#include "analytics/orvo_session_analytics_manager.hpp"
#include "engine/core/scene_object.hpp"
#include "ui/screens/scene_parts.hpp"

namespace analytics {

// The order of the list matters to a caller that spawns it front to back, since the analytics
// manager should start before the session one.
std::vector<engine::Template> ManagerTemplates() {
  return {
      engine::Template("OrvoAnalysisManager",
                       [] {
                         auto object = engine::SceneObject::Make("OrvoAnalysisManager");
                         object->AddComponent<OrvoAnalysisManager>();
                         object->AddComponent<CloudMessagingManager>();
                         return object;
                       }),
      engine::Template("OrvoSessionAnalyticsManager",
                       [] {
                         auto object = engine::SceneObject::Make("OrvoSessionAnalyticsManager");
                         object->AddComponent<OrvoSessionAnalyticsManager>();
                         return object;
                       }),
  };
}

// A missing manager counts as settled, because a scene waiting on this would otherwise never move
// on.
bool StartUpSettled() {
  const OrvoAnalysisManager* manager = OrvoAnalysisManager::Instance();
  return manager == nullptr || manager->RemoteConfigSettled();
}

void Install(Korb::SceneParts& parts) { parts.managers.AddComponent<Notification>(); }

}  // namespace analytics
