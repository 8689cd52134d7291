/*
 * Turns the consent service's status and choices into one stored answer and passes it on in two
 * forms: the choices themselves to analytics, and a reduced AdConsent to the mediation.
 * ApplyFromService may run before the wrapper exists; the answer then stays in current_ for
 * CurrentForMediation to convert later.
 */
#include "ads/player_consent.hpp"

#include "ads/ad_controller.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"

namespace ads {

using platform::ConsentPurpose;
using platform::ConsentStatus;

platform::ConsentChoices PlayerConsent::Decide(ConsentStatus status, const platform::ConsentChoices& playerChoices) {
  switch (status) {
    case ConsentStatus::NotRequired:
      return platform::ConsentChoices::AllGranted();
    case ConsentStatus::Required:
    case ConsentStatus::Obtained:
      return playerChoices;
    case ConsentStatus::Unknown:
      break;
  }
  return {};
}

platform::AdConsent PlayerConsent::ForMediation(const platform::ConsentChoices& choices, bool childDirected) {
  platform::AdConsent consent;
  // Refusing personalisation alone gives consentGiven false and doNotSell false; refusing ad user
  // data gives consentGiven false and doNotSell true.
  consent.consentGiven = choices.Granted(ConsentPurpose::AdStorage) && choices.Granted(ConsentPurpose::AdUserData) &&
                         choices.Granted(ConsentPurpose::AdPersonalization);
  consent.doNotSell = !choices.Granted(ConsentPurpose::AdUserData);
  consent.childDirected = childDirected;
  return consent;
}

void PlayerConsent::ApplyFromService(bool tellAnalytics) {
  const platform::ConsentService& service = Korb::ConsentServices::Get();
  // Stored before anything is told, because CurrentForMediation below builds the wrapper's
  // settings from current_.
  current_ = Decide(service.Status(), service.Choices());
  decided_ = true;
  int granted = 0;
  for (const ConsentPurpose purpose : platform::kConsentPurposes) granted += current_.Granted(purpose) ? 1 : 0;
  engine::Log::Info("[Consent] Status {}: {} of {} consent types granted",
                    platform::ConsentStatusName(service.Status()), granted, platform::kConsentPurposeCount);
  if (tellAnalytics) Korb::AnalyticsServices::Get().SetConsent(current_);
  if (AdController* wrapper = AdController::Existing()) {
    wrapper->consent = CurrentForMediation();
    Korb::AdMediations::Get().SetConsent(wrapper->consent);
  }
}

void PlayerConsent::Reset() {
  current_ = {};
  decided_ = false;
  childDirected_ = false;
}

}  // namespace ads
