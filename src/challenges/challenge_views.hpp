#pragma once
// The builders of the challenge modes' views; the feature's Install calls each once.

#include "engine/core/handle.hpp"

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

class BundleScreen;
class DailyChallenge;
class TimeCounter;
class TimeTrial;

/// "challenges", on an object named "ChallengesScreen".
DailyChallenge& BuildDailyChallengeScreen(Korb::SceneParts& parts, BundleScreen* bundles);
/// "timetrial", on "TimeTrialScreen": a card per time choice.
TimeTrial& BuildTimeTrialScreen(Korb::SceneParts& parts, BundleScreen* bundles);
/// The clock panel "Canvas/GameScreen/TimeCounter" over the board's subtitle, hidden until a timed
/// level starts; a tap on it opens the settings (which pause it). Null (logged) when there is no
/// board screen.
TimeCounter* BuildTimeCounter(Korb::SceneParts& parts);
/// "not_enough_time" ("Popup_not_enough_time").
void BuildNotEnoughTimePopup(Korb::SceneParts& parts);
/// "daily_level_reward" ("Popup_daily_level_reward") and "weekly_level_reward" ("Popup_weekly_level_reward").
void BuildRewardPopups(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
