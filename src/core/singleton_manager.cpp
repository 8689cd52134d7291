/*
 * Creates the objects listed in `values` one by one from a routine, pausing after each to spread
 * the cost.
 */
#include "core/singleton_manager.hpp"

#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"

namespace Korb {

void SingletonManager::onAwake() {
  if (values.empty()) return;
  StartRoutine(CreateAll());
}

engine::Routine SingletonManager::CreateAll() {
  // The list is read as it was when the spawning began.
  const std::vector<engine::Template> templates = values;
  // onAwake turns an empty list away before this division; a spread of 2.5 over 5 templates gives
  // 0.5.
  const float gap = kSpreadSeconds / static_cast<float>(templates.size());
  for (const engine::Template& manager : templates) {
    if (engine::SceneObject* copy = engine::Instantiate(manager)) {
      copy->SetName(manager.Name());
      engine::Log::Info("[SingletonManager] Created {}", manager.Name());
    } else {
      engine::Log::Warning("[SingletonManager] The template {} makes nothing", manager.Name());
    }
    // Also reached after a failed template, so later ones keep their spacing.
    co_await engine::WaitForSeconds{gap};
  }
}

}  // namespace Korb
