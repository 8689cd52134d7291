#pragma once
// How the robot plays through the rating prompt, as a pleased player would: five stars and Rate in
// the five-star dialog, Submit on the platform's review sheet, OK on the waiting panel. Added
// before the classic game's strategies: the dialog lies over the level it came with.

namespace robot {
class StrategyRegistry;
}

namespace robot::extras {

inline constexpr const char* kRateDialog = "Canvas/Rating/RateDialog";
inline constexpr const char* kFifthStar = "Canvas/Rating/RateDialog/Panel/Stars/4";
inline constexpr const char* kThanks = "Canvas/Rating/RateDialog/Panel/Thanks";
inline constexpr const char* kRate = "Canvas/Rating/RateDialog/Panel/Rate";
inline constexpr const char* kReviewWait = "Canvas/Rating/ReviewWait";
inline constexpr const char* kReviewWaitOk = "Canvas/Rating/ReviewWait/Panel/Ok";
inline constexpr const char* kReviewSheet = "SimulatedAds/ReviewSheet";
inline constexpr const char* kReviewSubmit = "SimulatedAds/ReviewSheet/Panel/Submit";

void AddExtrasStrategies(StrategyRegistry& strategies);

}  // namespace robot::extras
