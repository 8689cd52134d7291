#pragma once
// The share sheet and the simulated network of a run, installed for the game for as long as this
// lives (make it before the engine, let it go after):
// - headless: every share appended to "shares.jsonl" in the data folder;
// - in a window: the text on the clipboard, and the game says so on screen.
// The network is simulated in both: reachable unless "simulated_services.json" in the data folder
// says {"internet_reachable": false}. A missing file is the default; an unreadable one, or one
// whose value is not true or false, is one warning and the default.

#include <filesystem>
#include <memory>

#include "core/services/platform_services.hpp"
#include "platform/network_reachability.hpp"
#include "platform/share_sheet.hpp"

namespace platform {
class HeadlessBackend;
}  // namespace platform

namespace app {

inline constexpr const char* kSharesRecordName = "shares.jsonl";
inline constexpr const char* kSimulatedServicesName = "simulated_services.json";

struct SimulatedServicesSettings {
  bool internetReachable = true;

  /// The settings in `file`; the defaults where it has none (see above).
  [[nodiscard]] static SimulatedServicesSettings Load(const std::filesystem::path& file);
};

class PlatformServices {
 public:
  static std::unique_ptr<PlatformServices> ForHeadless(platform::HeadlessBackend& backend);
  static std::unique_ptr<PlatformServices> ForWindow();
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  [[nodiscard]] platform::ShareSheet& Share() const { return *share_; }
  /// Switchable at run time (tests).
  [[nodiscard]] platform::SimulatedNetwork& Network() { return network_; }

 private:
  explicit PlatformServices(std::unique_ptr<platform::ShareSheet> share);

  std::unique_ptr<platform::ShareSheet> share_;
  platform::SimulatedNetwork network_;
  Korb::ShareSheetRegistration shareInstalled_;
  Korb::ReachabilityRegistration networkInstalled_;
};

}  // namespace app
