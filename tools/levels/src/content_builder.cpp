/*
 * Turns a JSON recipe into level files, one per pack, plus a pack table and a catalogue. The
 * recipe is read and checked in full first, so a bad one stops the run before the slow generation.
 * Its packs are then flattened into a list of jobs, one per candidate level, which worker threads
 * fill in independently. A single thread walks that list in its original order, keeps the easiest
 * levels per group, numbers them and writes the files. Levels depend on seeds derived from the
 * recipe, not on thread timing.
 */
#include "content_builder.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/file/atomic_file.hpp"
#include "board_shape.hpp"
#include "generator.hpp"
#include "level_io.hpp"
#include "parallel.hpp"
#include "rng.hpp"

namespace levels {

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// One batch of similar levels within a pack. Groups keep their recipe order in the pack file, so
// difficulty is sorted inside a group but not across groups.
struct GroupRecipe {
  Board shape;
  int count = 0;
  int candidates = 0;  // levels generated; the `count` easiest are kept
  int minPairs = 0;
  int maxPairs = 0;
  // Blocks placed at random on top of the shape; a recipe without "blocks" gets 0 to 0.
  int minBlocks = 0;
  int maxBlocks = 0;
};

struct PackRecipe {
  std::string packId;
  std::string packName;
  std::string packDescription;
  std::string idPrefix;
  int unlockType = 0;
  int unlockStarsAmount = 0;
  std::vector<GroupRecipe> groups;
  // False when the run is limited to other packs: no levels are generated or written, but the pack
  // keeps its row in the pack table.
  bool build = true;
};

struct Recipe {
  uint64_t seed = 0;
  uint64_t maxNodes = 20000;
  int generatorVersion = 1;  // a recipe that names none was made before there was a choice
  std::vector<PackRecipe> packs;
  // Checked for pack ids, then written out as read; the ordered JSON type keeps the keys in the
  // recipe's order.
  ordered_json catalogue;
};

// Hashes a pack id into the level seeds. The result must be the same on every platform and run,
// which std::hash does not promise; changing this function would change the levels a recipe
// yields.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (unsigned char ch : text) {
    hash = (hash ^ ch) * 0x100000001B3ULL;
  }
  return hash;
}

// Accepts 5 as 5 to 5 and [3, 6] as 3 to 6. A reversed pair such as [6, 3], a fraction or a longer
// array returns false; lo and hi may already be overwritten by then.
bool ReadRange(const ordered_json& value, int& lo, int& hi) {
  if (value.is_number_integer()) {
    lo = hi = value.get<int>();
    return true;
  }
  if (value.is_array() && value.size() == 2 && value[0].is_number_integer() && value[1].is_number_integer()) {
    lo = value[0].get<int>();
    hi = value[1].get<int>();
    return lo <= hi;
  }
  return false;
}

// Fills `recipe` step by step, so after a false return it may be half filled and must not be used.
// Syntax errors are caught by the first try block; missing keys and wrong types throw from at()
// and get() into the second.
bool ParseRecipe(const std::string& path, Recipe& recipe, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = fmt::format("cannot open the recipe {}", path);
    return false;
  }
  ordered_json root;
  try {
    root = ordered_json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    error = fmt::format("{}: {}", path, e.what());
    return false;
  }
  try {
    recipe.seed = root.at("seed").get<uint64_t>();
    if (root.contains("maxNodes")) {
      recipe.maxNodes = root["maxNodes"].get<uint64_t>();
    }
    if (root.contains("generatorVersion")) {
      recipe.generatorVersion = root["generatorVersion"].get<int>();
      if (recipe.generatorVersion < 1 || recipe.generatorVersion > kGeneratorVersion) {
        error = fmt::format("{}: \"generatorVersion\" must be 1 to {}", path, kGeneratorVersion);
        return false;
      }
    }
    recipe.catalogue = root.at("catalogue");
    std::set<std::string> ids;
    std::set<std::string> prefixes;
    for (const ordered_json& p : root.at("packs")) {
      PackRecipe pack;
      pack.packId = p.at("packId").get<std::string>();
      pack.packName = p.at("packName").get<std::string>();
      pack.packDescription = p.at("packDescription").get<std::string>();
      pack.idPrefix = p.at("idPrefix").get<std::string>();
      pack.unlockType = p.value("unlockType", 0);
      pack.unlockStarsAmount = p.value("unlockStarsAmount", 0);
      // The packId names the level file and feeds the seeds, and numbering restarts at 1 in every
      // pack, so a repeat would overwrite a file or give two levels the same id.
      if (!ids.insert(pack.packId).second || !prefixes.insert(pack.idPrefix).second) {
        error = fmt::format("{}: pack {} repeats a packId or idPrefix", path, pack.packId);
        return false;
      }
      for (const ordered_json& g : p.at("groups")) {
        GroupRecipe group;
        // Mask paths are relative to the recipe's folder, not the working directory. A group with
        // a mask takes its size from it, and "rows" and "cols" are not read.
        const fs::path base = fs::path(path).parent_path();
        std::string shapeError;
        if (g.contains("mask")) {
          if (!ReadMask((base / g["mask"].get<std::string>()).string(), group.shape, shapeError)) {
            error = shapeError;
            return false;
          }
        } else if (!MakeShape(g.value("shape", std::string("rect")), g.at("rows").get<int>(), g.at("cols").get<int>(),
                              group.shape, shapeError)) {
          error = fmt::format("{}: pack {}: {}", path, pack.packId, shapeError);
          return false;
        }
        group.count = g.at("count").get<int>();
        // Never fewer candidates than levels to keep: count 10 with candidates 4 gives 10, with
        // candidates 30 the 10 easiest of 30. The later cut to `count` relies on this.
        group.candidates = std::max(group.count, g.value("candidates", group.count));
        if (!ReadRange(g.at("pairs"), group.minPairs, group.maxPairs) ||
            !ReadRange(g.value("blocks", ordered_json(0)), group.minBlocks, group.maxBlocks)) {
          error = fmt::format("{}: pack {}: \"pairs\" and \"blocks\" are an integer or [min, max]", path, pack.packId);
          return false;
        }
        pack.groups.push_back(std::move(group));
      }
      recipe.packs.push_back(std::move(pack));
    }
  } catch (const nlohmann::json::exception& e) {
    error = fmt::format("{}: {}", path, e.what());
    return false;
  }
  return true;
}

// One candidate level. `pack` and `group` are positions in the recipe, and `index` is the
// candidate's number within its group, which goes into its seed.
struct Job {
  size_t pack;
  size_t group;
  int index;
  GenerateResult result;
  int difficulty = 0;
};

// One output file, through the writer every program shares: on any failure the old file stays as it
// was and nothing is left beside it.
bool WriteOutput(const fs::path& path, const std::string& content, std::string& error) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) {
    error = fmt::format("cannot write {}: cannot create its folder: {}", path.string(), ec.message());
    return false;
  }
  return base::WriteFileAtomically(path, content, &error);
}

// Every pack id the catalogue names must be a pack of the recipe.
bool CheckCatalogue(const ordered_json& value, const std::set<std::string>& ids, std::string& error) {
  if (value.is_string()) {
    if (ids.count(value.get<std::string>()) == 0) {
      error =
          fmt::format("the catalogue names pack \"{}\", which the recipe does not define", value.get<std::string>());
      return false;
    }
    return true;
  }
  if (value.is_array()) {
    for (const ordered_json& item : value) {
      if (!CheckCatalogue(item, ids, error)) {
        return false;
      }
    }
    return true;
  }
  if (value.is_object()) {
    for (const auto& item : value.items()) {
      if (item.key() != "bundleName" && item.key() != "bundleDescription" &&
          !CheckCatalogue(item.value(), ids, error)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

bool BuildContent(const BuildOptions& options) {
  Recipe recipe;
  std::string error;
  if (!ParseRecipe(options.recipePath, recipe, error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return false;
  }
  if (options.seed) {
    recipe.seed = *options.seed;
  }
  // Holds skipped packs too, so the catalogue may still name them in a run limited to a few packs.
  std::set<std::string> ids;
  for (PackRecipe& pack : recipe.packs) {
    ids.insert(pack.packId);
    pack.build = options.onlyPacks.empty() ||
                 std::find(options.onlyPacks.begin(), options.onlyPacks.end(), pack.packId) != options.onlyPacks.end();
  }
  for (const std::string& only : options.onlyPacks) {
    if (ids.count(only) == 0) {
      std::fprintf(stderr, "error: --only names pack \"%s\", which the recipe does not define\n", only.c_str());
      return false;
    }
  }
  if (!CheckCatalogue(recipe.catalogue, ids, error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return false;
  }
  const fs::path outDir =
      options.outDir.empty() ? fs::path(options.recipePath).parent_path() : fs::path(options.outDir);

  // Jobs are listed by pack, group and index, and the writing loop below depends on that order.
  // Only the separate `order` list is sorted for the threads.
  std::vector<Job> jobs;
  for (size_t p = 0; p < recipe.packs.size(); ++p) {
    if (!recipe.packs[p].build) {
      continue;
    }
    for (size_t g = 0; g < recipe.packs[p].groups.size(); ++g) {
      for (int i = 0; i < recipe.packs[p].groups[g].candidates; ++i) {
        jobs.push_back(Job{p, g, i, {}, 0});
      }
    }
  }
  // Big boards first so no thread is left with a long level at the end; results do not depend on the order.
  std::vector<size_t> order(jobs.size());
  for (size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  auto area = [&](size_t j) { return recipe.packs[jobs[j].pack].groups[jobs[j].group].shape.OpenCount(); };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) > area(b); });
  const auto started = std::chrono::steady_clock::now();
  // Each call writes only to its own Job, and the jobs vector does not change size meanwhile, so
  // the references stay valid without a lock.
  ParallelFor(order.size(), options.threads, [&](size_t k) {
    Job& job = jobs[order[k]];
    const PackRecipe& pack = recipe.packs[job.pack];
    const GroupRecipe& group = pack.groups[job.group];
    // The pack enters by its id, so reordering packs or building only some leaves its levels
    // unchanged. The group enters by position, so inserting one shifts the seeds of those after
    // it. Raising `candidates` keeps the earlier candidates' seeds.
    const uint64_t levelSeed =
        MixSeed(MixSeed(MixSeed(recipe.seed, Fnv1a(pack.packId)), job.group), static_cast<uint64_t>(job.index));
    GenerateParams params;
    params.shape = group.shape;
    params.minPairs = group.minPairs;
    params.maxPairs = group.maxPairs;
    params.maxNodes = recipe.maxNodes;
    params.version = recipe.generatorVersion;
    // Drawn once from the level's seed, before the retries, so all of them ask for the same number
    // of blocks.
    Rng blocks(levelSeed);
    params.randomBlocks = blocks.Range(group.minBlocks, group.maxBlocks);
    // A seed that finds nothing within the attempt limit moves on to the next derived seed, still reproducibly.
    for (uint64_t retry = 0; retry < 8 && !job.result.ok; ++retry) {
      // At most eight tries; if all fail, the last error stays in the job and is printed once the
      // threads are done.
      job.result = Generate(params, MixSeed(levelSeed, retry));
    }
    if (job.result.ok) {
      const Level& level = job.result.level;
      job.difficulty = DifficultyScore(job.result.nodes, level.board.OpenCount(), static_cast<int>(level.lines.size()));
    }
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!options.quiet) {
    std::fprintf(stderr, "generated %zu levels in %.1f s\n", jobs.size(), seconds);
  }

  bool ok = true;
  ordered_json packTable = ordered_json::array();
  // Cursor into `jobs` shared by all packs; skipped packs have no jobs, so it stays in step.
  size_t next = 0;
  for (size_t p = 0; p < recipe.packs.size(); ++p) {
    const PackRecipe& pack = recipe.packs[p];
    const std::string levelFile = fmt::format("levels/{}.levels", pack.packId);
    int total = 0;
    for (const GroupRecipe& group : pack.groups) {
      total += group.count;
    }
    // Added before the skip below, so a partial run still writes a complete table. The count comes
    // from the recipe, not from the levels generated.
    packTable.push_back(ordered_json{{"packId", pack.packId},
                                     {"packName", pack.packName},
                                     {"packDescription", pack.packDescription},
                                     {"unlockType", pack.unlockType},
                                     {"unlockStarsAmount", pack.unlockStarsAmount},
                                     {"levelFile", levelFile},
                                     {"levelCount", total}});
    if (!pack.build) {
      continue;
    }
    std::string text;
    int number = 0;
    // Zero-padded to the digits of the pack's total, but at least three: level 7 of 40 becomes
    // 007, and of 1200 it becomes 0007.
    const int width = std::max(3, static_cast<int>(std::to_string(total).size()));
    bool packOk = true;
    for (size_t g = 0; g < pack.groups.size(); ++g) {
      std::vector<Job*> group;
      for (; next < jobs.size() && jobs[next].pack == p && jobs[next].group == g; ++next) {
        group.push_back(&jobs[next]);
      }
      for (Job* job : group) {
        if (!job->result.ok) {
          std::fprintf(stderr, "error: pack %s, group %zu, level %d: %s\n", pack.packId.c_str(), g, job->index,
                       job->result.error.c_str());
          packOk = false;
        }
      }
      // After a failure the later groups are still gathered, which moves `next` past their jobs
      // and reports their errors too, but the pack's file is not written.
      if (!packOk) {
        continue;
      }
      // Easiest first within a group; the seed index breaks ties so the order never depends on the sort.
      std::stable_sort(group.begin(), group.end(),
                       [](const Job* a, const Job* b) { return a->difficulty < b->difficulty; });
      // Drops the hardest candidates; numbers are given afterwards, so the ids have no gaps.
      group.resize(static_cast<size_t>(pack.groups[g].count));
      for (Job* job : group) {
        Level level = job->result.level;
        level.id = fmt::format("{}{:0{}}", pack.idPrefix, ++number, width);
        text += FormatLevel(level);
        text += '\n';
      }
    }
    if (!packOk) {
      ok = false;
      continue;
    }
    if (!WriteOutput(outDir / levelFile, text, error)) {
      // The next files would meet the same full disk or locked folder, and tables written now would
      // describe pack files that are not there.
      std::fprintf(stderr, "error: %s; stopped here, the files after it keep their old contents\n", error.c_str());
      return false;
    }
    if (!options.quiet) {
      std::fprintf(stderr, "wrote %s (%d levels)\n", (outDir / levelFile).string().c_str(), number);
    }
  }
  const ordered_json packs{{"packs", packTable}};
  // The tables come after the level files they refer to. If the first write fails, the catalogue
  // is not attempted.
  if (!WriteOutput(outDir / "packs" / "packs.json", packs.dump(2) + "\n", error) ||
      !WriteOutput(outDir / "packs" / "catalogue.json", recipe.catalogue.dump(2) + "\n", error)) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    ok = false;
  }
  return ok;
}

}  // namespace levels
