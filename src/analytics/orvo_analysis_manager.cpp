// Creation, the start-up of the analytics service and the remote configuration.

#include "analytics/orvo_analysis_manager.hpp"

#include "core/services/platform_service_locators.hpp"
#include "engine/clock/date_time.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"

namespace analytics {
namespace {

// A function-local static is built at first use, so Instance() can be asked before Awake has
// filled the slot.
engine::Handle<OrvoAnalysisManager>& Current() {
  static engine::Handle<OrvoAnalysisManager> current;
  return current;
}

// Reads the seconds as an offset from the Unix epoch: 86400 gives "1970-01-02 00:00:00 UTC".
std::string UtcText(double unixSeconds) {
  return engine::DateTime::UnixEpoch().AddSeconds(unixSeconds).Format("yyyy-MM-dd HH:mm:ss") + " UTC";
}

}  // namespace

OrvoAnalysisManager* OrvoAnalysisManager::Instance() { return Current().Get(); }

OrvoAnalysisManager* OrvoAnalysisManager::instance() {
  OrvoAnalysisManager* live = Instance();
  if (live == nullptr) {
    engine::Log::Error(
        "OrvoAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
  }
  return live;
}

// The signal is static, so it does not belong to one manager and others may subscribe before a
// manager exists.
OwnedSignal<const RemoteValues&>& OrvoAnalysisManager::OnRemoteConfigSuccess() {
  static OwnedSignal<const RemoteValues&> signal;
  return signal;
}

// The first manager to wake takes the slot. A later copy returns before registered_ is set, and
// OnEnable, Start and OnApplicationPause check that flag, so the copy starts nothing while its
// destruction is pending.
void OrvoAnalysisManager::Awake() {
  if (OrvoAnalysisManager* other = Instance(); other != nullptr && other != this) {
    engine::Log::Info("[OrvoAnalysisManager] One is already running; this copy goes");
    engine::Destroy(&Object());
    return;
  }
  Current().Reset(this);
  registered_ = true;
  engine::DontDestroyOnLoad(Object());
  gameAnalytics_.Provide(*this);
}

void OrvoAnalysisManager::OnEnable() {
  if (!registered_) return;
  // Owned by this component's id, which lets OnDisable take it back; without that, each disable
  // and enable would add another handler and assign the values twice. The handler captures nothing
  // because the assignment is static.
  OnRemoteConfigSuccess().Subscribe(*this, [](const RemoteValues& values) { AssignRemoteValuesToGameValues(values); });
}

void OrvoAnalysisManager::OnDisable() { OnRemoteConfigSuccess().Unsubscribe(*this); }

void OrvoAnalysisManager::Start() {
  if (registered_) StartAnalytics();
}

void OrvoAnalysisManager::OnApplicationPause(bool paused) {
  if (registered_) Korb::AdMediations::Get().SetAppPaused(paused);
}

void OrvoAnalysisManager::OnDestroy() {
  gameAnalytics_.Withdraw();
  // The identity check keeps a copy that is being destroyed from emptying the slot of the running
  // manager.
  if (registered_ && Current().Get() == this) Current().Reset();
}

platform::ConsentChoices OrvoAnalysisManager::StoredConsent() {
  const platform::ConsentService& consent = Korb::ConsentServices::Get();
  if (consent.Status() == platform::ConsentStatus::NotRequired) return platform::ConsentChoices::AllGranted();
  return consent.Choices();
}

void OrvoAnalysisManager::StartAnalytics() {
  platform::Analytics& service = Korb::AnalyticsServices::Get();
  // Consent goes in before Initialize, so the service starts with the player's choices already in
  // place.
  service.SetConsent(StoredConsent());
  engine::Log::Info("[OrvoAnalysisManager] Checking dependencies");
  // The callback holds a handle, not a bare pointer: if the manager is gone when the answer
  // arrives, the answer is dropped.
  service.Initialize(
      [self = engine::Handle<OrvoAnalysisManager>(this)](const std::optional<platform::ServiceError>& error) {
        if (OrvoAnalysisManager* manager = self.Get()) manager->OnAnalyticsAnswered(error);
      });
}

// Runs on either answer. Crash reports are switched on in both cases, while the remote
// configuration is fetched only after a successful start.
void OrvoAnalysisManager::OnAnalyticsAnswered(const std::optional<platform::ServiceError>& error) {
  Korb::AnalyticsServices::Get().SetCrashReportsEnabled(true);
  if (error) {
    // Without analytics there is no remote configuration either: the stored settings stay.
    engine::Log::Warning("[OrvoAnalysisManager] Analytics initialization failed: {}", error->message);
    // No fetch will follow, so this is the one place that can settle the configuration on failure;
    // otherwise code waiting on RemoteConfigSettled() would wait for the whole launch.
    remoteConfigSettled_ = true;
  } else {
    sendAnalytics = true;
    engine::Log::Info("[OrvoAnalysisManager] Analytics initialized successfully");
    StartRemoteConfig();
  }
  // Raised after sendAnalytics is set and the fetch is requested. Listeners must not take it to
  // mean that remote values have arrived.
  if (OnAnalyticsInitialized.HasListeners()) OnAnalyticsInitialized.Raise();
}

void OrvoAnalysisManager::StartRemoteConfig() { FetchDataAsync(); }

void OrvoAnalysisManager::FetchDataAsync() {
  Korb::RemoteConfigs::Get().FetchAndActivate(
      [self = engine::Handle<OrvoAnalysisManager>(this)](const platform::FetchInfo& info) {
        if (OrvoAnalysisManager* manager = self.Get()) manager->FetchComplete(info);
      });
}

void OrvoAnalysisManager::FetchComplete(const platform::FetchInfo& info) {
  switch (info.status) {
    case platform::FetchStatus::Success:
      engine::Log::Info("[OrvoAnalysisManager] Remote data loaded and ready (last fetch time {}).",
                        info.fetchTimeUnixSeconds ? UtcText(*info.fetchTimeUnixSeconds) : std::string("unknown"));
      // Runs before remoteConfigSettled_ is set, so by the time the configuration counts as
      // settled the subscribed handlers have already received the values.
      FetchKeys();
      break;
    case platform::FetchStatus::Failure:
      engine::Log::Warning("[OrvoAnalysisManager] Remote config: the fetch failed, the stored settings stay");
      if (info.failure == platform::FetchFailure::Throttled) {
        engine::Log::Warning(
            "[OrvoAnalysisManager] Fetch throttled until {}",
            info.throttledUntilUnixSeconds ? UtcText(*info.throttledUntilUnixSeconds) : std::string("an unknown time"));
      } else {
        engine::Log::Warning("[OrvoAnalysisManager] Fetch failed: {}",
                             info.message.empty() ? std::string("for an unknown reason") : info.message);
      }
      break;
    case platform::FetchStatus::NeverFetched:
      engine::Log::Info("[OrvoAnalysisManager] Latest Fetch call still pending.");
      break;
  }
  // Reached for each status, failure and pending included: settled means that the answer came, not
  // that it brought values.
  remoteConfigSettled_ = true;
}

void OrvoAnalysisManager::FetchKeys() {
  const platform::RemoteConfig& config = Korb::RemoteConfigs::Get();
  RemoteValues values;
  for (const std::string& key : config.Keys()) {
    const platform::RemoteValue value = config.GetValue(key);
    // Values from other sources, such as built-in defaults, are left out so that they cannot
    // overwrite the stored settings.
    if (value.Source() == platform::RemoteValueSource::Remote) values[key] = value.AsString();
  }
  // Replaces the whole map before the raise, so a handler that reads fetchValue sees the same
  // values it was passed.
  fetchValue = values;
  OnRemoteConfigSuccess().Raise(values);
  engine::Log::Info("[OrvoAnalysisManager] Remote config: {} server values active", values.size());
}

void OrvoAnalysisManager::AssignRemoteValuesToGameValues(const RemoteValues& values) { AssignRemoteValues(values); }

}  // namespace analytics
