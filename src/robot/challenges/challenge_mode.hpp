#pragma once
// The challenge modes autoplay can play instead of the classic game (`--mode`): where each is
// entered from the home screen, the packs it plays, and the name its report lines carry.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korb::Pintara {
class PackInfo;
}

namespace robot::challenges {

enum class Mode { Daily, Weekly, TimeTrial };

/// "daily", "weekly" or "timetrial"; nullopt for anything else.
[[nodiscard]] std::optional<Mode> ParseMode(std::string_view text);
/// The mode's name, as the report lines and --mode spell it.
[[nodiscard]] const char* ModeName(Mode mode);
/// The home screen's entry of the mode.
[[nodiscard]] std::string HomeEntryPath(Mode mode);
/// The packs of the mode (the game manager's), empty while there is no game.
[[nodiscard]] const std::vector<std::shared_ptr<Korb::Pintara::PackInfo>>& ModePacks(Mode mode);
/// Whether `pack` is one of the mode's.
[[nodiscard]] bool IsModePack(Mode mode, const Korb::Pintara::PackInfo* pack);

}  // namespace robot::challenges
