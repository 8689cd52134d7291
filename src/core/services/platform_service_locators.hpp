#pragma once
// The outside services as the game reaches them: ad mediation, app-open ads, audio ads, consent,
// analytics, remote configuration, cloud messaging, local notifications, in-app review, the device's
// facts, the daily login-reward calendar, the network's reachability, the share sheet and the
// vibration. The program's service host installs its own for as long as it runs; until then, and in
// tests that install nothing, each locator hands out the null service of its interface (nothing
// shows, nothing is shared or felt, the internet counts as reachable, calls that wait for an answer
// hear a failure).
//
//   Korb::AnalyticsServices::Get().LogEvent("ShareClicked", {});
//
// A listener subscribes to the service Get() hands out at that moment and stays with it: subscribe
// once the host is up (it is made before the first scene loads), and keep the subscription beside
// the listener.
//
// ServiceOf<I> and RegistrationOf<I> name the locator and registration of an interface in code that
// works over several of them (the service host).

#include "core/services/service_locator.hpp"
#include "platform/services/ad_mediation.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/app_open_ads.hpp"
#include "platform/services/audio_ads.hpp"
#include "platform/services/cloud_messaging.hpp"
#include "platform/services/consent.hpp"
#include "platform/services/daily_reward_calendar.hpp"
#include "platform/services/device_facts.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/in_app_review.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/network_reachability.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/share_sheet.hpp"

namespace Korb {

/// The null service of each interface.
template <typename Interface>
struct NullServiceOf;

template <>
struct NullServiceOf<platform::AdMediation> {
  using type = platform::NoAdMediation;
};
template <>
struct NullServiceOf<platform::AppOpenAds> {
  using type = platform::NoAppOpenAds;
};
template <>
struct NullServiceOf<platform::AudioAds> {
  using type = platform::NoAudioAds;
};
template <>
struct NullServiceOf<platform::ConsentService> {
  using type = platform::NoConsentService;
};
template <>
struct NullServiceOf<platform::Analytics> {
  using type = platform::NoAnalytics;
};
template <>
struct NullServiceOf<platform::RemoteConfig> {
  using type = platform::NoRemoteConfig;
};
template <>
struct NullServiceOf<platform::CloudMessaging> {
  using type = platform::NoCloudMessaging;
};
template <>
struct NullServiceOf<platform::LocalNotifications> {
  using type = platform::NoLocalNotifications;
};
template <>
struct NullServiceOf<platform::InAppReview> {
  using type = platform::NoInAppReview;
};
template <>
struct NullServiceOf<platform::DeviceFacts> {
  using type = platform::NoDeviceFacts;
};
template <>
struct NullServiceOf<platform::DailyRewardCalendar> {
  using type = platform::NoDailyRewardCalendar;
};
template <>
struct NullServiceOf<platform::NetworkReachability> {
  using type = platform::AlwaysReachable;
};
template <>
struct NullServiceOf<platform::ShareSheet> {
  using type = platform::NoShareSheet;
};
template <>
struct NullServiceOf<platform::HapticPlayer> {
  using type = platform::NoHaptics;
};

template <typename Interface>
using ServiceOf = ServiceLocator<Interface, typename NullServiceOf<Interface>::type>;
template <typename Interface>
using RegistrationOf = ServiceRegistration<Interface, typename NullServiceOf<Interface>::type>;

using AdMediations = ServiceOf<platform::AdMediation>;
using AdMediationRegistration = RegistrationOf<platform::AdMediation>;

using AppOpenAdServices = ServiceOf<platform::AppOpenAds>;
using AppOpenAdsRegistration = RegistrationOf<platform::AppOpenAds>;

using AudioAdServices = ServiceOf<platform::AudioAds>;
using AudioAdsRegistration = RegistrationOf<platform::AudioAds>;

using ConsentServices = ServiceOf<platform::ConsentService>;
using ConsentRegistration = RegistrationOf<platform::ConsentService>;

using AnalyticsServices = ServiceOf<platform::Analytics>;
using AnalyticsRegistration = RegistrationOf<platform::Analytics>;

using RemoteConfigs = ServiceOf<platform::RemoteConfig>;
using RemoteConfigRegistration = RegistrationOf<platform::RemoteConfig>;

using CloudMessagingServices = ServiceOf<platform::CloudMessaging>;
using CloudMessagingRegistration = RegistrationOf<platform::CloudMessaging>;

using LocalNotificationServices = ServiceOf<platform::LocalNotifications>;
using LocalNotificationsRegistration = RegistrationOf<platform::LocalNotifications>;

using InAppReviews = ServiceOf<platform::InAppReview>;
using InAppReviewRegistration = RegistrationOf<platform::InAppReview>;

using DeviceFactSources = ServiceOf<platform::DeviceFacts>;
using DeviceFactsRegistration = RegistrationOf<platform::DeviceFacts>;

using DailyRewardCalendars = ServiceOf<platform::DailyRewardCalendar>;
using DailyRewardCalendarRegistration = RegistrationOf<platform::DailyRewardCalendar>;

using Reachability = ServiceOf<platform::NetworkReachability>;
using ReachabilityRegistration = RegistrationOf<platform::NetworkReachability>;

using ShareSheets = ServiceOf<platform::ShareSheet>;
using ShareSheetRegistration = RegistrationOf<platform::ShareSheet>;

using HapticDevices = ServiceOf<platform::HapticPlayer>;
using HapticDeviceRegistration = RegistrationOf<platform::HapticPlayer>;

}  // namespace Korb
