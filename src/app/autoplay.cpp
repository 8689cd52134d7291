/*
 * Builds the robot for one run: fills its strategy list by mode, hooks it to the engine's drawn
 * frames and hands back the result it fills in.
 */
#include "app/autoplay.hpp"

#include "engine/core/engine.hpp"
#include "robot/casual/casual_strategies.hpp"
#include "robot/challenges/challenge_strategies.hpp"
#include "robot/classic/classic_strategies.hpp"
#include "robot/jigsaw/jigsaw_strategies.hpp"

namespace app {

std::shared_ptr<const AutoplayResult> InstallAutoplay(engine::Engine& engine, platform::HeadlessBackend& backend,
                                                      int levels, std::FILE* out, std::string_view mode) {
  auto player = std::make_shared<robot::Autoplayer>(engine, backend, levels, out);
  // The casual mode's first: while it is shown, the board it was offered from waits hidden behind it.
  robot::casual::AddCasualStrategies(player->Strategies());
  // A mode that is neither a challenge nor "jigsaw" falls through to the classic game, without an
  // error.
  if (const std::optional<robot::challenges::Mode> challenge = robot::challenges::ParseMode(mode)) {
    robot::challenges::AddChallengeStrategies(player->Strategies(), *challenge);
  } else if (mode == "jigsaw") {
    robot::jigsaw::AddJigsawStrategies(player->Strategies());
  } else {
    robot::classic::AddClassicStrategies(player->Strategies());
  }
  // The listener's copy of the pointer keeps the player alive after this function returns.
  engine.AddFrameDrawnListener([player](platform::Renderer&) { player->Frame(); });
  return player->Result();
}

}  // namespace app
