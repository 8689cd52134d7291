#pragma once
// The share sheet and the network's reachability as the game reaches them: the program installs
// the platform's (the clipboard or the record in the data folder; the simulated network) for as
// long as it runs. Until then, and in tests that install nothing, nothing is shared and the
// internet counts as reachable.

#include "core/services/service_locator.hpp"
#include "platform/network_reachability.hpp"
#include "platform/share_sheet.hpp"

namespace Korb {

using ShareSheets = ServiceLocator<platform::ShareSheet, platform::NoShareSheet>;
using ShareSheetRegistration = ServiceRegistration<platform::ShareSheet, platform::NoShareSheet>;

using Reachability = ServiceLocator<platform::NetworkReachability, platform::AlwaysReachable>;
using ReachabilityRegistration = ServiceRegistration<platform::NetworkReachability, platform::AlwaysReachable>;

}  // namespace Korb
