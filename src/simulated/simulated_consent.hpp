#pragma once
// The simulated consent (user-messaging) service. Where consent.required says the player's place
// requires it, the information update reports REQUIRED (OBTAINED once the player has answered) and a
// form is available; otherwise NOT_REQUIRED and no form. Offline the update fails. The form is drawn
// on the overlay, headed "SIMULATED CONSENT FORM" ("SimulatedAds/Consent/Panel/Consent", ".../Manage",
// ".../Refuse"): Consent grants every purpose, Do not consent none, and Manage options opens a page
// with a switch per purpose ("SimulatedAds/ConsentOptions/Panel/<purpose>", ".../Confirm"). With
// consent.answer set to accept_all or reject_all the form answers by itself once it has shown for
// consent.latency_seconds. The status and the answers are kept in "consent.json" in the data folder,
// as the SDK keeps them on a phone, so the next launch knows them; the steps are lines of ads.jsonl
// (format "consent").

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/consent.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ad_panel_view.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

inline constexpr const char* kConsentStateName = "consent.json";

class SimulatedConsent final : public platform::ConsentService {
 public:
  using Reachable = std::function<bool()>;

  static constexpr int kNoNetworkCode = 2;
  static constexpr int kNoFormCode = 3;

  SimulatedConsent(ConsentSettings settings, std::filesystem::path stateFile, engine::Handle<ServiceClock> clock,
                   AdsRecord& record, engine::Handle<AdOverlay> overlay, Reachable reachable);
  ~SimulatedConsent() override;

  [[nodiscard]] std::string Name() const override { return "simulated"; }
  void RequestInfoUpdate(const platform::ConsentRequest& request, platform::ServiceCompletion done) override;
  [[nodiscard]] platform::ConsentStatus Status() const override { return status_; }
  [[nodiscard]] bool IsFormAvailable() const override { return formAvailable_; }
  void LoadForm(platform::ServiceCompletion done) override;
  void ShowForm(platform::ServiceCompletion dismissed) override;
  [[nodiscard]] platform::ConsentChoices Choices() const override { return choices_; }
  void Reset() override;

  // The player's answers on the form (its buttons call these).
  void Answer(const platform::ConsentChoices& choices, const char* how);
  void OpenOptions();
  void FlipOption(platform::ConsentPurpose purpose);
  void ConfirmOptions() { Answer(draft_, "manage_options"); }
  [[nodiscard]] bool IsFormShown() const { return static_cast<bool>(dismissed_); }

 private:
  void Load();
  void Store() const;
  void BuildForm();
  void ShowOptions(bool shown);

  ConsentSettings settings_;
  std::filesystem::path stateFile_;
  ServiceTimer timer_;
  AdsRecord& record_;
  engine::Handle<AdOverlay> overlay_;
  Reachable reachable_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  platform::ConsentStatus status_ = platform::ConsentStatus::Unknown;
  platform::ConsentChoices choices_;
  platform::ConsentChoices draft_;
  bool formAvailable_ = false;
  bool formLoaded_ = false;
  platform::ServiceCompletion dismissed_;
  FullScreenPanel form_;
  engine::Handle<engine::SceneObject> options_;
};

}  // namespace simulated
