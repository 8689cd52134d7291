#pragma once
// What the player allowed, as the consent service answered, and the one place it is decided: where
// consent is not required every purpose is granted; where it is (required, or obtained) each
// purpose is the player's own choice; and while the service knows nothing (the flow failed, no
// service) every purpose is denied. The same answer goes to the ad mediation and to analytics, so
// the two never disagree. A player who does not consent to personalised ads gets ads that are not
// personalised: consentGiven is false unless ad storage, ad user data and ad personalisation are
// all granted.
//
// The first scene decides it once per launch (after the form, or from what the service kept); the
// mediation wrapper starts with it in the start-up scene.

#include "platform/services/ad_mediation.hpp"
#include "platform/services/consent.hpp"
#include "platform/services/consent_choices.hpp"

namespace ads {

class PlayerConsent {
 public:
  /// The consent types from the service's answer.
  [[nodiscard]] static platform::ConsentChoices Decide(platform::ConsentStatus status,
                                                       const platform::ConsentChoices& playerChoices);
  /// The mediation's privacy settings for those types.
  [[nodiscard]] static platform::AdConsent ForMediation(const platform::ConsentChoices& choices, bool childDirected);

  /// Decides from the installed consent service's status and choices now, keeps the answer for
  /// the run and tells the analytics service (unless `tellAnalytics` is false: the analytics
  /// manager tells it the same answer as it starts) and, when it has started, the ad wrapper.
  static void ApplyFromService(bool tellAnalytics = true);
  /// The answer decided in this run (every purpose denied before one was).
  [[nodiscard]] static const platform::ConsentChoices& Current() { return current_; }
  [[nodiscard]] static bool Decided() { return decided_; }
  static void SetChildDirected(bool childDirected) { childDirected_ = childDirected; }
  [[nodiscard]] static platform::AdConsent CurrentForMediation() { return ForMediation(current_, childDirected_); }
  /// Nothing decided (a new run; tests).
  static void Reset();

 private:
  static inline platform::ConsentChoices current_;
  static inline bool decided_ = false;
  static inline bool childDirected_ = false;
};

}  // namespace ads
