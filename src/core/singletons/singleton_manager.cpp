#include "core/singletons/singleton_manager.hpp"

#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace Korb {

void SingletonManager::onAwake() {
  if (values.empty()) return;
  StartRoutine(CreateAll());
}

engine::Routine SingletonManager::CreateAll() {
  // The list is read as it was when the spawning began.
  const std::vector<engine::Template> templates = values;
  const double gap = kSpreadSeconds / static_cast<double>(templates.size());
  const double start = engine::Time::GameTime();
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const engine::Template& manager = templates[i];
    if (engine::SceneObject* copy = engine::Instantiate(manager)) {
      copy->SetName(manager.Name());
      engine::Log::Info("[SingletonManager] Created {}", manager.Name());
    } else {
      engine::Log::Warning("[SingletonManager] The template {} makes nothing", manager.Name());
    }
    // Each wait runs to its own instant from the start, so a frame's lateness never adds up.
    const double next = start + gap * static_cast<double>(i + 1);
    co_await engine::WaitForSeconds{static_cast<float>(next - engine::Time::GameTime())};
  }
}

}  // namespace Korb
