#pragma once
// Which analytics event a level start or end belongs to. Each mode of the game has its event
// ("Progression" -> "Mode_0", "DAILY PUZZLE" -> "Daily_Puzzle", "Casual Mode" -> "Casual_Mode", ...).
// The classic game reports its levels by pack id, and a pack's place in the catalogue names its
// mode: the main pack is "Progression", the packs of the bundles "Beginners", "Intermediate",
// "Hard", "Extreme" and "Insane" in bundle order, the daily and weekly packs "DAILY PUZZLE" and
// "WEEKLY PUZZLE", the five time-trial packs "TimeTrial_1" to "TimeTrial_5" and the jigsaw pack
// "Jigsaw". Modes of their own (the casual mode) report their mode name directly.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korb::Pintara {
class GameManager;
struct PackCatalog;
}  // namespace Korb::Pintara

namespace analytics {

/// The mode name of "the main pack", whose level events also go to the progression service and
/// keep the once-keys they have always had.
inline constexpr std::string_view kProgressionMode = "Progression";

/// The event of a mode name (exact match); nothing for a name the table does not list.
[[nodiscard]] std::optional<std::string_view> LevelEventOfMode(std::string_view modeName);

/// The pack ids of each role of the catalogue.
struct PackRoles {
  std::string main;
  std::string jigsaw;
  std::vector<std::vector<std::string>> bundles;
  std::vector<std::string> daily;
  std::vector<std::string> weekly;
  std::vector<std::string> timeTrial;

  /// The roles of the packs the game manager plays (the catalogue's, unless a scene set others).
  [[nodiscard]] static PackRoles Of(const Korb::Pintara::GameManager& game);
  [[nodiscard]] static PackRoles Of(const Korb::Pintara::PackCatalog& catalog);
};

/// Where a level was played.
struct PlayedMode {
  std::string modeName;
  /// The pack, when the caller named one; empty for a mode without packs.
  std::string packId;
};

/// `modeOrPack` as the mode table knows it: a listed mode name stays as it is, a pack id of the
/// catalogue becomes its mode, anything else stays a mode of its own name (one the table does not
/// list, such as the tutorial pack).
[[nodiscard]] PlayedMode ResolveMode(std::string_view modeOrPack, const PackRoles& roles);

}  // namespace analytics
