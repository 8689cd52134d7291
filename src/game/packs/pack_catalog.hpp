#pragma once
// The authored packs and bundles of the game, read from content/: packs/packs.json lists every pack
// (id, name, description, unlock rule, level file), packs/catalogue.json says which packs fill
// which role, and levels/<pack>.levels holds each pack's level files one after another (two lines
// per level: the id line, then the level's JSON). The catalogue keeps where each level lies in its
// file, not its text: a level reads its text from the file when it is first needed.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/level_validator.hpp"
#include "game/packs/bundle_info.hpp"
#include "game/packs/pack_info.hpp"

namespace Korb::Pintara {

struct PackCatalog {
  std::shared_ptr<PackInfo> tutorialPackInfo;
  std::shared_ptr<PackInfo> packInfosMain;
  std::shared_ptr<PackInfo> packInfosTesting;
  std::shared_ptr<PackInfo> packInfosJigsawLvls;
  std::vector<std::shared_ptr<PackInfo>> packInfosDailyPuzzles;
  std::vector<std::shared_ptr<PackInfo>> packInfosWeeklyPuzzles;
  std::vector<std::shared_ptr<PackInfo>> packInfosTimeTrial;
  std::vector<std::shared_ptr<BundleInfo>> bundleInfos;
  std::map<std::string, std::shared_ptr<PackInfo>, std::less<>> packsById;

  /// Reads the catalogue under `contentDir`. Problems are collected in `problems` (one line each);
  /// a pack whose file cannot be read is empty rather than missing, so the game can still start.
  static PackCatalog Load(const std::string& contentDir, std::vector<std::string>& problems);

  [[nodiscard]] std::shared_ptr<PackInfo> Pack(std::string_view packId) const;
  /// The level with this id in any pack; null when there is none, or when it is not playable (see
  /// CheckPlayableLevel; the refusal is logged with its reason).
  [[nodiscard]] std::shared_ptr<LevelData> FindLevel(std::string_view levelId) const;
};

/// Whether a level may go on the board: the board can play its text (ValidateLevelText) and its id
/// can key its saved board (LevelIdProblem). Whatever puts a catalogue level on the board asks this
/// first and does not start a level it refuses; the check reads the level's text, not the lenient
/// parse, so it can run before or after the level was parsed.
[[nodiscard]] LevelCheck CheckPlayableLevel(LevelData& level);

/// Splits a pack file into level texts (id line, line feed, JSON), reporting odd lines in `problems`.
/// The levels are stretches of the one text, held in memory; Load points them at the file instead.
std::vector<LevelFile> SplitLevelFile(std::string text, const std::string& fileName,
                                      std::vector<std::string>& problems);

}  // namespace Korb::Pintara
