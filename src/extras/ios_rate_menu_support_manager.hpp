#pragma once
// The waiting panel while the platform's review sheet comes up: "Loading..." for about 0.83 s of
// real time, then OK. It keeps the game's clock stopped while it is up; OK starts it again and
// closes the panel.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

namespace extras {

class IOSRateMenuSupportManager final : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> txt_Loading;
  engine::Handle<engine::SceneObject> txt_Ok;
  /// Counts down at 1.2 times real time; OK shows once it is below zero.
  float timer = 1.0f;

  void okButtonCLicked();
  [[nodiscard]] bool Ready() const { return timer < 0.0f; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return !Ready(); }

 private:
  bool closed_ = false;
};

}  // namespace extras
