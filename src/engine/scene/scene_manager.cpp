#include "engine/scene/scene_manager.hpp"

#include "engine/core/scene_runtime.hpp"
#include "engine/log/log.hpp"

namespace engine {

void SceneManager::AddToBuild(std::string name, Builder builder) {
  scenes_.push_back(Entry{std::move(name), std::move(builder)});
}

// Compares names in build order, so the first of two equal names wins; an unknown name gives -1.
int SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("[SceneManager] Scene '{}' is not in the build", name);
    return false;
  }
  // A second request before the load is applied replaces the first.
  pending_ = index;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
    Log::Error("[SceneManager] No scene with build index {} (the build has {})", buildIndex, SceneCountInBuild());
    return false;
  }
  pending_ = buildIndex;
  return true;
}

void SceneManager::ApplyPendingLoad(SceneRuntime& runtime) {
  // A scene that asks for the next one while it is built (a start-up scene with nothing to wait
  // for) hands on in the same frame; each scene of the build at most once a frame, so two scenes
  // that load each other cannot hold the frame.
  for (int loads = 0; pending_ && loads < SceneCountInBuild(); ++loads) {
    const int index = *pending_;
    pending_.reset();
    const Entry& entry = scenes_[static_cast<std::size_t>(index)];
    Log::Info("[SceneManager] Loading scene '{}'", entry.name);
    runtime.ReplaceActiveScene(entry.name, index, entry.builder);
  }
}

}  // namespace engine
