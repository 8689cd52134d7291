/*
 * Counts foreground time and reports session milestones from a single coroutine that sleeps until
 * the next one is due. Its progress lives in members rather than in the coroutine, so a pause can
 * stop the coroutine and a resume can start a new one that carries on. Counted time is the banked
 * seconds plus the stretch now running. At each milestone the event is sent first, then the
 * minutes are updated and the signal is raised.
 */
#include "analytics/orvo_session_analytics_manager.hpp"

#include <string>

#include "analytics/orvo_analysis_manager.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace analytics {
namespace {

using Threshold = OrvoSessionAnalyticsManager::SessionThreshold;

engine::Handle<OrvoSessionAnalyticsManager>& Current() {
  static engine::Handle<OrvoSessionAnalyticsManager> current;
  return current;
}

// Indexed by SessionThreshold, so the order must match both the enum and kMilestoneMinutes: index
// 5 is "Session_10_Minutes" and 10 minutes.
constexpr std::array<std::string_view, OrvoSessionAnalyticsManager::kMilestoneCount> kEventNames{
    "Session_1_Minutes",  "Session_2_Minutes",  "Session_3_Minutes",  "Session_4_Minutes",
    "Session_5_Minutes",  "Session_10_Minutes", "Session_15_Minutes", "Session_20_Minutes",
    "Session_25_Minutes", "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes"};

}  // namespace

OrvoSessionAnalyticsManager* OrvoSessionAnalyticsManager::Instance() { return Current().Get(); }

std::string_view OrvoSessionAnalyticsManager::EventName(SessionThreshold threshold) {
  return kEventNames[static_cast<std::size_t>(threshold)];
}

OwnedSignal<>& OrvoSessionAnalyticsManager::MilestoneReached(SessionThreshold threshold) {
  static std::array<OwnedSignal<>, kMilestoneCount> signals;
  return signals[static_cast<std::size_t>(threshold)];
}

bool OrvoSessionAnalyticsManager::SwitchOn(SessionThreshold threshold) const {
  // Built afresh at each call, so a switch changed during the session counts from the next
  // milestone. The order must follow the enum.
  const std::array<bool, kMilestoneCount> switches{for1minutes,  for2minutes,  for3minutes,  for4minutes,
                                                   for5minutes,  for10minutes, for15minutes, for20minutes,
                                                   for25minutes, for30minutes, for35minutes, for40minutes};
  return switches[static_cast<std::size_t>(threshold)];
}

void OrvoSessionAnalyticsManager::Awake() {
  if (OrvoSessionAnalyticsManager* other = Instance(); other != nullptr && other != this) {
    engine::Log::Info("[OrvoSessionAnalyticsManager] One is already counting; this copy goes");
    engine::Destroy(&Object());
    return;
  }
  Current().Reset(this);
  registered_ = true;
  engine::DontDestroyOnLoad(Object());
}

void OrvoSessionAnalyticsManager::Start() {
  // If the app is already paused, the clock is left for the resume in OnApplicationPause to start.
  if (registered_ && !paused_) Run();
}

void OrvoSessionAnalyticsManager::OnDestroy() {
  if (registered_ && Current().Get() == this) Current().Reset();
}

void OrvoSessionAnalyticsManager::OnApplicationPause(bool paused) {
  if (!registered_ || paused == paused_) return;
  paused_ = paused;
  if (paused) {
    Hold();
  } else {
    Run();
  }
}

double OrvoSessionAnalyticsManager::CountedSeconds() const {
  // With 90 seconds banked, a stretch begun at 200 and the real time now 230, this gives 120.
  return counted_ + (runningSince_ >= 0.0 ? engine::Time::RealtimeSinceStartup() - runningSince_ : 0.0);
}

void OrvoSessionAnalyticsManager::Run() {
  // A valid handle means a clock is already running; a second one would share next_ and the
  // counters with it.
  if (finished_ || clock_.Valid()) return;
  clock_ = StartRoutine(SessionClock());
}

void OrvoSessionAnalyticsManager::Hold() {
  if (!clock_.Valid()) return;
  StopRoutine(clock_);
  clock_ = {};
  // Banked before runningSince_ is cleared, since CountedSeconds() needs it. During the
  // half-second start it is still negative and nothing is added.
  if (runningSince_ >= 0.0) counted_ = CountedSeconds();
  runningSince_ = -1.0;
}

engine::Routine OrvoSessionAnalyticsManager::SessionClock() {
  if (!begun_) {
    // A pause during the half second starts it again.
    co_await engine::WaitForSecondsRealtime{0.5f};
    begun_ = true;
    currentMinutes = 0;
    // Checked once, after the half second that gives the manager time to wake. Without one the
    // clock ends for good, and a manager created later does not revive it.
    if (OrvoAnalysisManager::instance() == nullptr) {
      finished_ = true;
      clock_ = {};
      co_return;
    }
  }
  runningSince_ = engine::Time::RealtimeSinceStartup();
  while (next_ < kMilestoneCount) {
    const double due = kMilestoneMinutes[next_] * 60.0;
    // Measured from the total, so lateness does not add up: waking at 60.4 seconds leaves 59.6 to
    // wait for the second minute. After a long stall the milestones already due follow without a
    // wait.
    const double left = due - CountedSeconds();
    if (left > 0.0) co_await engine::WaitForSecondsRealtime{static_cast<float>(left)};
    if (CountedSeconds() + 1e-6 < due) continue;  // woken a hair early: wait the rest
    // next_ moves on before Reach runs, so a handler that leads to a pause cannot cause the same
    // milestone to be reported twice.
    Reach(next_++);
  }
  finished_ = true;
  counted_ = CountedSeconds();
  runningSince_ = -1.0;
  clock_ = {};
}

void OrvoSessionAnalyticsManager::Reach(std::size_t milestone) {
  const auto threshold = static_cast<Threshold>(milestone);
  // A milestone switched off is passed over entirely: no event, no signal, and currentMinutes
  // keeps its earlier value.
  if (!SwitchOn(threshold)) return;
  SendAnalytics(EventName(threshold));
  currentMinutes = kMilestoneMinutes[milestone];
  OwnedSignal<>& reached = MilestoneReached(threshold);
  if (reached.HasListeners()) reached.Raise();
}

void OrvoSessionAnalyticsManager::SendAnalytics(std::string_view eventName) {
  const OrvoAnalysisManager* manager = OrvoAnalysisManager::Instance();
  if (manager == nullptr || !manager->sendAnalytics) return;
  platform::Analytics& service = Korb::AnalyticsServices::Get();
  service.LogAttributionEvent("SESSION", {{"SESSION", std::string(eventName)}});
  service.LogEvent(std::string(eventName), {});
}

}  // namespace analytics
