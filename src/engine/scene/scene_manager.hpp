#pragma once
// The scenes of the build in their build order, and loading by name or index. A load happens at
// the end of the frame in which it was asked for; the active scene's objects are destroyed first,
// persistent objects stay. A load asked for while a scene is being built (from its objects'
// creation hooks) follows in the same frame.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class SceneRuntime;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  /// Appends a scene to the build order; its build index is its position.
  void AddToBuild(std::string name, Builder builder);
  [[nodiscard]] int SceneCountInBuild() const { return static_cast<int>(scenes_.size()); }
  [[nodiscard]] int BuildIndexOf(std::string_view name) const;

  /// Returns false (and logs an error) when no such scene is in the build.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  [[nodiscard]] bool HasPendingLoad() const { return pending_.has_value(); }

  /// Runs a pending load. The engine calls it at the end of every frame.
  void ApplyPendingLoad(SceneRuntime& runtime);

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::vector<Entry> scenes_;
  std::optional<int> pending_;
};

}  // namespace engine
