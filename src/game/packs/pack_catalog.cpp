/*
 * Load() reads packs.json, cuts each pack's level file into stretches, then reads catalogue.json
 * and fills the roles with the packs found by id. Levels keep an offset and a length into their
 * file, and PackFileText reads that stretch again on demand. Damaged content does not stop the
 * load: it adds a line to the problems and leaves a pack out or empty. Level texts are not checked
 * here; CheckPlayableLevel does that before a level is played, and FindLevel goes through it.
 */
#include "game/packs/pack_catalog.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {
namespace {

// Both failures are told through the problems alone. An unreadable file gives an empty node, and
// Load() carries on with whatever node it gets.
engine::json::Node ReadJson(const std::string& path, std::vector<std::string>& problems) {
  std::string text;
  if (!engine::ReadTextFile(path, text)) {
    problems.push_back(fmt::format("{}: cannot be read", path));
    return {};
  }
  std::string error;
  engine::json::Node node = engine::json::Node::Parse(text, &error);
  if (!error.empty()) problems.push_back(fmt::format("{}: {}", path, error));
  return node;
}

// A pack's file, read again for a level's text when the level needs it: the catalogue holds no
// level text. A file whose size changed since it was split would give the wrong stretches, so it
// gives none.
class PackFileText final : public LevelTextSource {
 public:
  PackFileText(std::string path, std::uintmax_t size) : path_(std::move(path)), size_(size) {}

  [[nodiscard]] std::optional<std::string> Read(std::size_t offset, std::size_t length) const override {
    std::error_code error;
    // This overload sets the error code instead of throwing, so a deleted file ends in the refusal
    // below.
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size != size_) {
      engine::Log::Error("[PackCatalog] {} changed since the game started; its levels cannot be read", path_);
      return std::nullopt;
    }
    // Offsets count bytes, so the file is opened in binary mode; text mode may translate line ends
    // on some platforms and shift them.
    std::ifstream in(path_, std::ios::binary);
    std::string text(length, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(text.data(), static_cast<std::streamsize>(length));
    // A failed open, a failed seek and a short read all leave the stream failed, so this one test
    // covers them.
    if (!in || static_cast<std::size_t>(in.gcount()) != length) {
      engine::Log::Error("[PackCatalog] cannot read {} bytes at {} of {}", length, offset, path_);
      return std::nullopt;
    }
    return text;
  }

 private:
  std::string path_;
  std::uintmax_t size_;
};

}  // namespace

std::vector<LevelFile> SplitLevelFile(std::string text, const std::string& fileName,
                                      std::vector<std::string>& problems) {
  // The levels share ownership of this text, so they stay readable after the function returns.
  const auto shared = std::make_shared<const InMemoryLevelText>(std::make_shared<const std::string>(std::move(text)));
  const std::string_view all(shared->Text());
  std::size_t next = 0;
  // The line at `next` without its line feed, as getline reads it: none at the end of the text.
  auto line = [&](std::size_t& start, std::size_t& end) {
    // After a last line without a line feed, next is one past the size, so the test has to be >=
    // and not ==.
    if (next >= all.size()) return false;
    start = next;
    const std::size_t feed = all.find('\n', next);
    end = feed == std::string_view::npos ? all.size() : feed;
    next = end + 1;
    return true;
  };
  // For "a\n{}\n\nb\n{}" the first level starts at 0 with length 4, the blank line at 5 is
  // skipped, and the second starts at 6 with length 4.
  std::vector<LevelFile> levels;
  int lineNumber = 0;
  std::size_t idStart = 0;
  std::size_t idEnd = 0;
  std::size_t bodyStart = 0;
  std::size_t bodyEnd = 0;
  while (line(idStart, idEnd)) {
    ++lineNumber;
    const std::string_view idLine = all.substr(idStart, idEnd - idStart);
    // Blank lines are skipped only where an id is expected; one straight after an id is taken as
    // that level's body. The lone "\r" is what a blank line leaves in a file with CRLF line ends.
    if (idLine.empty() || idLine == "\r") continue;
    if (!line(bodyStart, bodyEnd)) {
      problems.push_back(fmt::format("{}:{}: level id without its level", fileName, lineNumber));
      break;
    }
    ++lineNumber;
    // The id line, its line feed and the body lie next to each other in the file.
    levels.emplace_back(shared, idStart, bodyEnd - idStart);
  }
  return levels;
}

PackCatalog PackCatalog::Load(const std::string& contentDir, std::vector<std::string>& problems) {
  PackCatalog catalog;
  const engine::json::Node packs = ReadJson(contentDir + "/packs/packs.json", problems);
  for (const engine::json::Node& entry : packs["packs"]) {
    auto pack = std::make_shared<PackInfo>();
    pack->packId = entry["packId"].AsString();
    // The save file keys progress by pack id and writes it as it is.
    if (const std::string idProblem = LevelIdProblem(pack->packId); !idProblem.empty()) {
      problems.push_back(fmt::format("packs.json: the pack id \"{}\" is not used: {}", pack->packId, idProblem));
      // The pack is left out altogether, so a role that names it gets the empty pack made below
      // and a second problem is listed.
      continue;
    }
    pack->packName = entry["packName"].AsString();
    pack->packDescription = entry["packDescription"].AsString();
    // Only the number 1 means stars; other values leave the pack without an unlock rule.
    pack->unlockType = entry["unlockType"].AsInt() == 1 ? PackUnlockType::Stars : PackUnlockType::None;
    pack->unlockStarsAmount = entry["unlockStarsAmount"].AsInt();
    const std::string file = contentDir + "/" + entry["levelFile"].AsString();
    std::string text;
    if (engine::ReadTextFile(file, text)) {
      // Read() compares this size with the one on disk, so the text must have the file's exact
      // byte count or its levels would all be refused.
      const auto source = std::make_shared<const PackFileText>(file, text.size());
      pack->levelFiles = SplitLevelFile(std::move(text), file, problems);
      // The offsets stay valid because the split text and the file hold the same bytes. Once the
      // last level is repointed, nothing holds the whole text any more and it is freed.
      for (LevelFile& level : pack->levelFiles) level = LevelFile(source, level.Offset(), level.Length());
    } else {
      problems.push_back(fmt::format("{}: cannot be read (pack {} stays empty)", file, pack->packId));
    }
    // If two entries share an id, the later one replaces the earlier.
    catalog.packsById[pack->packId] = pack;
  }

  const engine::json::Node roles = ReadJson(contentDir + "/packs/catalogue.json", problems);
  // Needs packsById filled, so the roles are read after the packs. A pack named in several roles
  // is one shared object. The empty pack for an unknown id is not added to the index, so naming
  // that id twice lists two problems.
  auto pack = [&](const engine::json::Node& id) {
    std::shared_ptr<PackInfo> found = catalog.Pack(id.AsString());
    if (!found) {
      problems.push_back(fmt::format("catalogue.json names the unknown pack '{}'", id.AsString()));
      found = std::make_shared<PackInfo>();  // an empty pack keeps every role filled
      found->packId = id.AsString();
    }
    return found;
  };
  auto packs_of = [&](const engine::json::Node& ids) {
    std::vector<std::shared_ptr<PackInfo>> list;
    for (const engine::json::Node& id : ids) list.push_back(pack(id));
    return list;
  };
  catalog.tutorialPackInfo = pack(roles["tutorialPackInfo"]);
  catalog.packInfosMain = pack(roles["packInfosMain"]);
  catalog.packInfosTesting = pack(roles["packInfosTesting"]);
  catalog.packInfosJigsawLvls = pack(roles["packInfosJigsawLvls"]);
  catalog.packInfosDailyPuzzles = packs_of(roles["packInfosDailyPuzzles"]);
  catalog.packInfosWeeklyPuzzles = packs_of(roles["packInfosWeeklyPuzzles"]);
  catalog.packInfosTimeTrial = packs_of(roles["packInfosTimeTrial"]);
  for (const engine::json::Node& entry : roles["bundleInfos"]) {
    auto bundle = std::make_shared<BundleInfo>();
    bundle->bundleName = entry["bundleName"].AsString();
    bundle->bundleDescription = entry["bundleDescription"].AsString();
    bundle->packInfos = packs_of(entry["packs"]);
    catalog.bundleInfos.push_back(std::move(bundle));
  }
  return catalog;
}

std::shared_ptr<PackInfo> PackCatalog::Pack(std::string_view packId) const {
  auto found = packsById.find(packId);
  return found != packsById.end() ? found->second : nullptr;
}

LevelCheck CheckPlayableLevel(LevelData& level) {
  const std::optional<std::string>& id = level.Id();
  // A text without a line feed (the empty board) has no id either, so it stops here.
  std::string idProblem = id ? LevelIdProblem(*id) : "the level has no id line";
  if (!idProblem.empty()) return LevelCheck{false, 1, std::move(idProblem)};
  return ValidateLevelText(level.LevelFileText());
}

std::shared_ptr<LevelData> PackCatalog::FindLevel(std::string_view levelId) const {
  // Packs are searched in id order, and the first level with this id decides: if it is refused,
  // the search ends without trying later packs. LevelDatas() makes the records of each pack passed
  // on the way.
  for (const auto& [id, pack] : packsById) {
    for (const auto& level : pack->LevelDatas()) {
      // A level without an id never matches, since an empty optional is not equal to a filled one.
      if (level->Id() != std::optional<std::string>(levelId)) continue;
      const LevelCheck check = CheckPlayableLevel(*level);
      if (check.ok) return level;
      engine::Log::Warning("[PackCatalog] Level {} (pack {}, level {}) is not played: line {} of the level: {}",
                           levelId, pack->packId, level->LevelIndex + 1, check.line, check.reason);
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace Korb::Pintara
