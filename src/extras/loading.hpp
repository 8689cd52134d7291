#pragma once
// The start-up scene's driver: when it starts it caps the frame rate at 60, has the scene's
// SingletonManager create the process-wide managers (spread over 2.5 s), and loads `nextScene` 3 s
// of game time after it started. The loading screen's progress bar follows those 3 s.

#include <string>

#include "core/singletons/singleton_manager.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace extras {

class Loading final : public engine::Component {
 public:
  static constexpr float totalLoadingDelay = 3.0f;
  static constexpr int kFrameRate = 60;

  /// The scene loaded after the delay (scene configuration).
  std::string nextScene;
  engine::Handle<Korb::SingletonManager> singletonManager;
  /// The loading screen's bar; none is fine.
  engine::Handle<Korb::ProgressBar> progress;

  /// Starts the delayed load again (from now).
  void LoadingScene();
  /// 0..1 of the way to the next scene.
  [[nodiscard]] float Progress() const;

 protected:
  void Start() override;
  void Update() override;
  // The bar moves every frame until the scene changes.
  [[nodiscard]] bool KeepsFramesComing() const override { return loading_; }

 private:
  engine::Routine LoadAfterDelay();

  engine::RoutineHandle load_;
  double startedAt_ = 0.0;
  bool loading_ = false;
};

}  // namespace extras
