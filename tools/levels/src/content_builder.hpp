#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct BuildOptions {
  std::string recipePath;        // content/recipe.json
  std::string outDir;            // where levels/ and packs/ are written; default: the recipe's folder
  std::optional<uint64_t> seed;  // overrides the recipe's seed
  int threads = 1;
  std::vector<std::string> onlyPacks;  // regenerate just these packs (the tables are always rewritten)
  bool quiet = false;                  // no progress lines, only errors
};

// Regenerates every pack the recipe lists (content/levels/<packId>.levels) and the pack tables
// (content/packs/packs.json, content/packs/catalogue.json). Progress and problems go to stderr; returns false on any
// problem, after writing nothing for the pack concerned. Every file is replaced atomically; the first file that
// cannot be written (a full disk, say) stops the build, and the files not yet written keep their old contents.
bool BuildContent(const BuildOptions& options);

}  // namespace levels
