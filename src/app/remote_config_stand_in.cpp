/*
 * Turns one number of the content folder's JSON file into the game's new-game-flow setting. Both
 * failure paths log and return before the setter, so a bad file cannot switch the flow.
 */
#include "app/remote_config_stand_in.hpp"

#include "core/settings/constant_s.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace app {

void ApplyShippedNewGameFlow(const std::string& contentDir) {
  const std::string path = contentDir + "/remote_config.json";
  std::string text;
  if (!engine::ReadTextFile(path, text)) {
    engine::Log::Warning("[RemoteConfig] {} cannot be read; NewGameFlow stays as it is", path);
    return;
  }
  std::string error;
  const engine::json::Node values = engine::json::Node::Parse(text, &error);
  const engine::json::Node flag = values["NewGameFlow"];
  // A JSON true or false is refused too, since only a number passes; 0 then means off, and 1 or 2
  // both mean on.
  if (!error.empty() || !flag.IsNumber()) {
    engine::Log::Warning("[RemoteConfig] {} has no NewGameFlow number{}{}; it stays as it is", path,
                         error.empty() ? "" : ": ", error);
    return;
  }
  Constant_s::SetNewGameFlow(flag.AsInt() != 0);
}

}  // namespace app
