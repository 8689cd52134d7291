/*
 * Puts a share sheet and a simulated network in place for the game. The two factories differ only
 * in the share sheet they create; both end in the private constructor, which loads the settings,
 * applies them to the network and then registers both services. The data folder has to be chosen
 * before a factory is called, because file paths are taken from it at that moment.
 */
#include "app/platform_services.hpp"

#include <system_error>

#include "engine/data/data_folder.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recorded_share.hpp"
#include "platform/sdl/clipboard_share.hpp"

namespace app {

SimulatedServicesSettings SimulatedServicesSettings::Load(const std::filesystem::path& file) {
  SimulatedServicesSettings settings;
  // With an error code the check does not throw; a failed lookup counts as a missing file and
  // gives the defaults without a warning.
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return settings;
  std::string text;
  if (!engine::ReadTextFile(file, text)) {
    engine::Log::Warning("[SimulatedServices] {} cannot be read; the defaults apply", file.string());
    return settings;
  }
  std::string error;
  const engine::json::Node values = engine::json::Node::Parse(text, &error);
  // Success is judged by the error text staying empty, not by the returned node.
  if (!error.empty()) {
    engine::Log::Warning("[SimulatedServices] {} is not JSON ({}); the defaults apply", file.string(), error);
    return settings;
  }
  // An absent key silently keeps the default; only a value of the wrong type is warned about.
  if (values.Has("internet_reachable")) {
    const engine::json::Node reachable = values["internet_reachable"];
    if (reachable.IsBool()) {
      settings.internetReachable = reachable.AsBool();
    } else {
      engine::Log::Warning(
          "[SimulatedServices] internet_reachable in {} is not true or false; the internet is "
          "reachable",
          file.string());
    }
  }
  return settings;
}

PlatformServices::PlatformServices(std::unique_ptr<platform::ShareSheet> share) : share_(std::move(share)) {
  const SimulatedServicesSettings settings =
      SimulatedServicesSettings::Load(engine::DataFolder::File(kSimulatedServicesName));
  network_.SetInternetReachable(settings.internetReachable);
  if (!settings.internetReachable) engine::Log::Info("[SimulatedServices] The internet is not reachable in this run");
  // The registrations are declared after share_ and network_, so they are destroyed before the
  // objects they were given. Keep that member order.
  shareInstalled_.Provide(*share_);
  networkInstalled_.Provide(network_);
}

PlatformServices::~PlatformServices() = default;

std::unique_ptr<PlatformServices> PlatformServices::ForHeadless(platform::HeadlessBackend& backend) {
  // The clock callback holds the backend by reference, so the backend must outlive the share
  // sheet.
  auto share = std::make_unique<platform::RecordedShare>(engine::DataFolder::File(kSharesRecordName),
                                                         [&backend] { return backend.RealSeconds(); });
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  return std::unique_ptr<PlatformServices>(new PlatformServices(std::move(share)));
}

std::unique_ptr<PlatformServices> PlatformServices::ForWindow() {
  return std::unique_ptr<PlatformServices>(new PlatformServices(std::make_unique<platform::ClipboardShare>()));
}

}  // namespace app
