/*
 * Prepares the objects the ads run on and puts their process-wide state back for a new run.
 * BeginLaunch comes first, then the first scene settles the consent, and only then may the manager
 * templates be instantiated, because the wrapper's template reads the consent while it builds.
 * Making the list of templates creates no object yet. StartManagersNow goes through the consent
 * and the managers in one call.
 */
#include "ads/ads_launch.hpp"

#include <memory>
#include <string>
#include <utility>

#include "ads/ad_constants.hpp"
#include "ads/ad_controller.hpp"
#include "ads/app_open_ad_launcher.hpp"
#include "ads/app_open_ad_manager.hpp"
#include "ads/app_tracking.hpp"
#include "ads/audio_ad_manager.hpp"
#include "ads/game_sound_pause.hpp"
#include "ads/my_add_manager.hpp"
#include "ads/player_consent.hpp"
#include "ads/reward_ad_hints.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/services/banner_ads.hpp"
#include "ui/theme/theme_builders.hpp"

namespace ads {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;

// The template's function holds its own copies of the name and of `make`, since it runs after this
// call has returned. `make` fills the object before it is handed over.
template <typename Make>
engine::Template Manager(std::string name, Make make) {
  return {name, [name, make] {
            auto object = engine::SceneObject::Make(name);
            make(*object);
            return object;
          }};
}

}  // namespace

void BeginLaunch() {
  AdConstants::ResetForLaunch();
  Korb::MyAddManager::ResetForLaunch();
  AppOpenAdManager::ResetForLaunch();
  PlayerConsent::Reset();
  GameSoundPause::Reset();
  AudioAdManager::IsAudioAdPlaying = false;
  AppTracking::isInitialized = false;
  // Without this, a new run in the same process would lay out its screens around the room kept for
  // the last run's banner.
  Korb::BannerSpace::Set(Korb::BannerEdge::Top, 0);
  Korb::BannerSpace::Set(Korb::BannerEdge::Bottom, 0);
}

std::vector<engine::Template> ManagerTemplates(const AdsConfig& config, WrapperParts wrapperParts) {
  std::vector<engine::Template> managers;
  // The configuration is captured by value, so the caller's own may be gone by the time the object
  // is built.
  managers.push_back(Manager("AdController", [config, wrapperParts](engine::SceneObject& object) {
    auto& wrapper = object.AddComponent<AdController>();
    wrapper.isAdaptiveBanner = true;
    wrapper.bannerPosition = platform::BannerPosition::Bottom;
    wrapper.appKey = config.appKey;
    // Decided by the first scene before this is made.
    wrapper.consent = PlayerConsent::CurrentForMediation();
    // The parts are optional, and calling an empty std::function would throw.
    if (wrapperParts) wrapperParts(object);
  }));
  managers.push_back(Manager("MyAddManager", [config](engine::SceneObject& object) {
    object.AddComponent<Korb::MyAddManager>();
    auto& rewards = object.AddComponent<Korb::Pintara::RewardAdHints>();
    rewards.GameLink = config.shareLink;
    rewards.ShareTitle = config.shareTitle;
    rewards.ShareText = config.shareText;
  }));
  managers.push_back(
      Manager("AudioAdManager", [](engine::SceneObject& object) { object.AddComponent<AudioAdManager>(); }));
  managers.push_back(Manager("AppOpenAdLauncher", [config](engine::SceneObject& object) {
    // The units must be set before the launcher is added: its Awake starts a load at once, and
    // with an empty first unit that load would end without asking the service.
    AppOpenAdManager::units = config.appOpenUnits;
    object.AddComponent<AppOpenAdLauncher>();
  }));
  return managers;
}

void BuildFirstScene(engine::Scene& scene, const AdsConfig& config) {
  auto canvas = ui::MakeCanvas("Canvas");
  engine::SceneObject* screen = canvas->AddChild(Theme::MakeBackground("First"));
  engine::SceneObject* logo = screen->AddChild(Theme::MakeLogo("Logo"));
  ui::Centre(ui::RectOf(*logo), {720, 560}, {0, 160});
  scene.AddRoot(std::move(canvas));

  auto flow = engine::SceneObject::Make("ConsentFlow");
  auto& tracking = flow->AddComponent<AppTracking>();
  // The settings go in before the object joins the scene, because the flow copies them into its
  // service requests as it runs.
  tracking.debugGeography = config.debugGeography;
  tracking.tagForUnderAgeOfConsent = config.tagForUnderAgeOfConsent;
  tracking.TEST_DEVICE_IDS = config.testDeviceIds;
  scene.AddRoot(std::move(flow));
}

// The same two steps, in the same order, as the end of the first scene's flow, but with the
// analytics left out.
void ApplyKeptConsent(const AdsConfig& config) {
  PlayerConsent::SetChildDirected(config.tagForUnderAgeOfConsent);
  PlayerConsent::ApplyFromService(/*tellAnalytics=*/false);
}

void StartManagersNow(const AdsConfig& config, const WrapperParts& wrapperParts) {
  ApplyKeptConsent(config);
  for (const engine::Template& manager : ManagerTemplates(config, wrapperParts)) {
    // The object gets its template's name whatever Instantiate called it; a null result is passed
    // over.
    if (engine::SceneObject* made = engine::Instantiate(manager)) made->SetName(manager.Name());
  }
}

}  // namespace ads
