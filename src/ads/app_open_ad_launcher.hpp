#pragma once
// Starts the launch's first app-open load (OnAwake, when its object is made in the start-up scene,
// once the ads SDK has started in the first scene) and reacts when the app comes back from the
// background: a return from an interstitial or a rewarded video changes nothing; the first return
// of a run clears the start flag (an ad still loading then will not show); a later one reloads a
// missing or expired ad without showing it.

#include "engine/core/component.hpp"

class AppOpenAdLauncher final : public engine::Component {
 public:
  void OnAwake();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool primary_ = false;
};
