/*
 * Forwards each ad report to the run's analytics manager. The manager is looked up again on every
 * call, so nothing here keeps a pointer to it, and a report made while there is none is dropped
 * without disturbing the ad.
 */
#include "ads/ad_analytics.hpp"

#include "analytics/orvo_analysis_manager.hpp"

namespace ads {

using analytics::OrvoAnalysisManager;

void ManagerAdAnalytics::AdAnalysis(std::string_view adType) {
  if (OrvoAnalysisManager* manager = OrvoAnalysisManager::Instance()) manager->AdAnalysis(adType);
}

void ManagerAdAnalytics::PaidAdAnalytics(const platform::PaidImpression& impression) {
  // This lookup is instance(), not the Instance() of the other reports; the error line about a
  // missing manager depends on it, so the two are not interchangeable.
  if (OrvoAnalysisManager* manager = OrvoAnalysisManager::instance()) manager->PaidAdAnalytics(impression);
}

void ManagerAdAnalytics::PaidAppOpenAnalytics(std::string_view adType, const platform::AppOpenPaidEvent& paid) {
  if (OrvoAnalysisManager* manager = OrvoAnalysisManager::Instance()) manager->PaidAdAnalytics(adType, paid);
}

void ManagerAdAnalytics::RewardWatched(const std::string& rewardName) {
  if (OrvoAnalysisManager* manager = OrvoAnalysisManager::Instance()) manager->RewardWatched(rewardName);
}

void ManagerAdAnalytics::Share() {
  if (OrvoAnalysisManager* manager = OrvoAnalysisManager::Instance()) manager->Share();
}

}  // namespace ads
