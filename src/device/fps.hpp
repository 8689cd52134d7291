#pragma once
// The measured frame rate on a label ("FPS: 59"), for developers: frames counted over each second
// of real time (a time scale of 0 does not stop it), rounded half to even. It keeps no frames
// coming: a still game shows the last rate it measured.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

class FPS final : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> fpsTxt;
  float pollingTime = 1.0f;
  float time = 0.0f;
  int frameCount = 0;

  /// One frame of `seconds`; the label changes once a polling time has gone by.
  void CountFrame(float seconds);

 protected:
  void Update() override;
};
