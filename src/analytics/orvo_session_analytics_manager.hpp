#pragma once
// How long the session has run: at 1, 2, 3, 4, 5, 10, 15, ... 40 minutes the session clock reports
// a milestone (the analytics event "Session_<n>_Minutes" and the attribution event "SESSION"),
// sets currentMinutes and raises that milestone's notification. Each milestone has its switch.
//
// The clock counts seconds of real time the game spends in the foreground, starting half a second
// after the component starts: the time scale does not slow it, and time in the background does not
// count (the clock holds while the app is paused and goes on from there). It wakes only at the
// milestones, so a still game stays still. It ends after 40 minutes; nothing is kept between
// launches. One per process, on an object that survives scene loads; a second copy destroys itself.

#include <array>
#include <cstdint>
#include <string_view>

#include "analytics/owned_signal.hpp"
#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace analytics {

class OrvoSessionAnalyticsManager final : public engine::Component {
 public:
  /// The value names are the event names.
  enum class SessionThreshold : std::uint8_t {
    Session_1_Minutes = 0,
    Session_2_Minutes = 1,
    Session_3_Minutes = 2,
    Session_4_Minutes = 3,
    Session_5_Minutes = 4,
    Session_10_Minutes = 5,
    Session_15_Minutes = 6,
    Session_20_Minutes = 7,
    Session_25_Minutes = 8,
    Session_30_Minutes = 9,
    Session_35_Minutes = 10,
    Session_40_Minutes = 11,
  };
  static constexpr std::size_t kMilestoneCount = 12;
  static constexpr std::array<int, kMilestoneCount> kMilestoneMinutes{1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, 40};

  [[nodiscard]] static OrvoSessionAnalyticsManager* Instance();
  /// "Session_10_Minutes" for Session_10_Minutes.
  [[nodiscard]] static std::string_view EventName(SessionThreshold threshold);
  /// The notification of one milestone (raised with or without analytics).
  [[nodiscard]] static OwnedSignal<>& MilestoneReached(SessionThreshold threshold);

  // The switches (the scene's configuration): report that milestone.
  bool for1minutes = true;
  bool for2minutes = true;
  bool for3minutes = true;
  bool for4minutes = true;
  bool for5minutes = true;
  bool for10minutes = true;
  bool for15minutes = true;
  bool for20minutes = true;
  bool for25minutes = true;
  bool for30minutes = true;
  bool for35minutes = true;
  bool for40minutes = true;

  /// The last milestone reached in this session, in minutes; 0 before the first.
  int currentMinutes = 0;

  /// Reports one milestone to analytics and attribution, while the analytics manager exists and
  /// sends.
  void SendAnalytics(std::string_view eventName);

  /// Seconds of the session counted so far (foreground time since the half-second start).
  [[nodiscard]] double CountedSeconds() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  [[nodiscard]] bool SwitchOn(SessionThreshold threshold) const;
  /// Runs the clock from where it stands; it holds when stopped.
  void Run();
  void Hold();
  engine::Routine SessionClock();
  void Reach(std::size_t milestone);

  bool registered_ = false;
  bool begun_ = false;     // the half-second start is over
  bool finished_ = false;  // the clock has run out, or cannot run
  bool paused_ = false;
  std::size_t next_ = 0;        // the milestone the clock is heading for
  double counted_ = 0.0;        // foreground seconds before the running stretch
  double runningSince_ = -1.0;  // real time the running stretch began; negative while held
  engine::RoutineHandle clock_;
};

}  // namespace analytics
