/*
 * Keeps a single launcher across scene loads and passes its start and the app's returns on to the
 * app-open manager, which holds all the ad state.
 */
#include "ads/app_open_ad_launcher.hpp"

#include "ads/ad_constants.hpp"
#include "ads/app_open_ad_manager.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"

namespace {

engine::Handle<AppOpenAdLauncher>& Current() {
  static engine::Handle<AppOpenAdLauncher> live;
  return live;
}

}  // namespace

void AppOpenAdLauncher::Awake() {
  // A second launcher leaves before primary_ is set, so it ignores resumes until it is destroyed.
  if (AppOpenAdLauncher* other = Current().Get(); other != nullptr && other != this) {
    engine::Destroy(&Object());
    return;
  }
  Current().Reset(this);
  primary_ = true;
  engine::DontDestroyOnLoad(Object());
  OnAwake();
}

void AppOpenAdLauncher::OnAwake() { AppOpenAdManager::Instance().LoadAd(); }

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (!primary_ || paused) return;
  if (!AdConstants::resumeFromAds) {
    if (AppOpenAdManager::showAppOpenOnStart) {
      AppOpenAdManager::showAppOpenOnStart = false;
    } else {
      // Reached only with the start flag down, and ShowAdIfAvailable stops at that flag before
      // Show.
      AppOpenAdManager::Instance().ShowAdIfAvailable();
    }
  }
  AppOpenAdManager::ResumeFromAds = false;
}
