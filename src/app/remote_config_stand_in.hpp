#pragma once
// Until remote configuration is built, the server's values ship as content/remote_config.json and
// the one the game flow needs at start-up, "NewGameFlow", goes into the preferences before the game
// scene is built. The remote-config service replaces this step with its asynchronous delivery.

#include <string>

namespace app {

/// Stores the shipped "NewGameFlow" under the preference of that name (1 or 0). A missing or
/// unreadable file, or one without the value, leaves the preference as it is, with one warning.
void ApplyShippedNewGameFlow(const std::string& contentDir);

}  // namespace app
