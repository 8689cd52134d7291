/*
 * Checks level generation at three depths: single generated levels, the path cover search beneath
 * them, and whole content builds written to disk. Generated levels go out as text and back through
 * the parser, the solution check and the solver, so the writer and the reader are tested together
 * with the generator. Reproducibility is judged on bytes, by comparing formatted levels or files.
 * The path cover test calls the search directly on a larger board, and the build tests run a
 * recipe into a temporary folder and read the results back.
 */
#include <gtest/gtest.h>

#include "board_shape.hpp"
#include "content_builder.hpp"
#include "generator.hpp"
#include "level_io.hpp"
#include "path_cover.hpp"
#include "rng.hpp"
#include "solver.hpp"
#include "temp_dir.hpp"
#include "validator.hpp"

namespace {

// One board to generate: shape names the outline MakeShape lays out, minPairs and maxPairs are
// inclusive bounds, and blocks is the exact number of blocks expected on cells the outline left
// open.
struct GenerateCase {
  const char* name;
  int rows;
  int cols;
  const char* shape;
  int minPairs;
  int maxPairs;
  int blocks;
};

class GeneratorCases : public ::testing::TestWithParam<GenerateCase> {};

TEST_P(GeneratorCases, LevelsAreValidUniqueAndReproducible) {
  const GenerateCase& c = GetParam();
  levels::GenerateParams params;
  std::string error;
  ASSERT_TRUE(levels::MakeShape(c.shape, c.rows, c.cols, params.shape, error)) << error;
  params.minPairs = c.minPairs;
  params.maxPairs = c.maxPairs;
  params.randomBlocks = c.blocks;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    const levels::GenerateResult made = levels::Generate(params, seed);
    ASSERT_TRUE(made.ok) << made.error;
    levels::Level level = made.level;
    // The id becomes part of the formatted text, so each level compared below gets the same one;
    // otherwise the texts could differ by id alone.
    level.id = "gen";
    const std::string text = levels::FormatLevel(level);

    // The written text passes the validator's own parse and rules.
    levels::Level parsed;
    std::vector<levels::Issue> issues;
    const levels::LevelText source{"gen.levels", 1, text};
    ASSERT_TRUE(levels::ParseLevel(source, parsed, issues));
    levels::CheckSolution(parsed, source, issues);
    // The message is evaluated only when the expectation fails, which is when issues has a first
    // element to read.
    EXPECT_TRUE(issues.empty()) << issues[0].message;
    // The solver gets only the board and the end points, not the generated paths, so uniqueness is
    // established independently of how the level was made.
    EXPECT_TRUE(levels::Solve(parsed.board, parsed.Ends()).Unique());

    const int pairs = static_cast<int>(parsed.lines.size());
    EXPECT_GE(pairs, c.minPairs);
    EXPECT_LE(pairs, c.maxPairs);
    for (const levels::Path& line : parsed.lines) {
      EXPECT_FALSE(levels::IsTrivialPath(line, parsed.board));
    }
    int blocks = 0;
    for (size_t i = 0; i < parsed.board.cells.size(); ++i) {
      if (params.shape.cells[i] != levels::kOpen) {
        EXPECT_EQ(parsed.board.cells[i], params.shape.cells[i]);  // the shape is kept
      }
      // Cells the outline itself closes are left out of the count. In the WithBlocks case the
      // corners do not add to the total, which must be exactly 3.
      blocks += params.shape.cells[i] == levels::kOpen && parsed.board.cells[i] == levels::kBlock ? 1 : 0;
    }
    EXPECT_EQ(blocks, c.blocks);

    // Same seed, same bytes.
    levels::Level again = levels::Generate(params, seed).level;
    again.id = "gen";
    EXPECT_EQ(levels::FormatLevel(again), text);
  }
  // Guards against a generator that ignores its seed, which the same-seed comparison above would
  // let through.
  levels::Level other = levels::Generate(params, 99).level;
  other.id = "gen";
  levels::Level first = levels::Generate(params, 1).level;
  first.id = "gen";
  EXPECT_NE(levels::FormatLevel(other), levels::FormatLevel(first));
}

// The lambda turns each name into the test's suffix, so names must be unique and hold only
// characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Sizes, GeneratorCases,
                         ::testing::Values(GenerateCase{"Small", 5, 5, "rect", 3, 5, 0},
                                           GenerateCase{"Tall", 9, 5, "rect", 5, 7, 0},
                                           GenerateCase{"Medium", 10, 10, "rect", 9, 12, 0},
                                           GenerateCase{"Ring", 9, 9, "ring", 6, 8, 0},
                                           GenerateCase{"Plus", 10, 10, "plus", 7, 10, 0},
                                           GenerateCase{"WithBlocks", 8, 8, "corners", 6, 9, 3},
                                           GenerateCase{"Large", 14, 14, "rect", 14, 16, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Moving path ends about is what lets a big board reach a pair count the walk alone never gets down to.
TEST(PathCover, ReshuffleMovesReachPairCountsThePlainWalkMisses) {
  levels::Board board;
  std::string error;
  ASSERT_TRUE(levels::MakeShape("rect", 20, 20, board, error)) << error;
  levels::CoverOptions options;
  options.minPairs = 19;
  options.maxPairs = 21;
  int plain = 0;
  int moved = 0;
  // Both searches draw from this one generator in turn, so every attempt starts from a different
  // state. Reordering the calls or adding a draw changes all later attempts, and with them the two
  // totals checked at the end.
  levels::Rng rng(3);
  for (int attempt = 0; attempt < 40; ++attempt) {
    std::vector<levels::Path> paths;
    options.reshuffleMoves = 0;
    plain += levels::BuildPathCover(board, options, rng, paths) ? 1 : 0;
    options.reshuffleMoves = 400;
    if (levels::BuildPathCover(board, options, rng, paths)) {
      ++moved;
      EXPECT_GE(paths.size(), 19u);
      EXPECT_LE(paths.size(), 21u);
      std::vector<int> covered(board.cells.size(), 0);
      for (const levels::Path& path : paths) {
        EXPECT_FALSE(levels::IsTrivialPath(path, board));
        for (const levels::CellPos& cell : path) {
          // Cells are indexed row by row: row 2, column 3 on this board of 20 columns is 2 * 20 +
          // 3 = 43. A final count of 0 would be a gap, and 2 an overlap.
          ++covered[static_cast<size_t>(cell.row * board.cols + cell.col)];
        }
      }
      for (int count : covered) {
        EXPECT_EQ(count, 1);
      }
    }
  }
  EXPECT_EQ(plain, 0);
  EXPECT_GT(moved, 10);
}

class ContentBuild : public levels_test::TempDirTest {};

// The shipped packs were made by generator version 1, which a recipe without "generatorVersion" still uses: the
// tutorial and the testing pack (5 x 5 up to 14 x 14) come out of the real recipe byte for byte as committed.
TEST_F(ContentBuild, TheRecipeStillMakesTheShippedPacks) {
  levels::BuildOptions options;
  options.recipePath = std::string(LUMORA_CONTENT_DIR) + "/recipe.json";
  options.outDir = dir_.string();
  options.onlyPacks = {"tutorial", "testing"};
  options.quiet = true;
  options.threads = 4;
  ASSERT_TRUE(levels::BuildContent(options));
  // packs.json is compared whole although only two packs are built, so the table must also
  // describe the packs that onlyPacks leaves out.
  for (const char* file : {"levels/tutorial.levels", "levels/testing.levels", "packs/packs.json"}) {
    EXPECT_EQ(Read((dir_ / file).string()), Read(std::string(LUMORA_CONTENT_DIR) + "/" + file)) << file;
  }
}

// The build splits work over threads; the files it writes must not depend on how many.
TEST_F(ContentBuild, OutputDoesNotDependOnThreadsAndTablesNameEveryPack) {
  // The recipe gives pairs both as a range and as a single number, and the second pack adds a
  // shape, several candidates, blocks and an unlock price.
  const std::string recipe = Write("recipe.json", R"({
    "seed": 5,
    "packs": [
      {"packId": "one", "packName": "One", "packDescription": "d", "idPrefix": "one_",
       "groups": [{"rows": 5, "cols": 5, "count": 3, "pairs": [4, 5]}, {"rows": 6, "cols": 7, "count": 2, "pairs": 6}]},
      {"packId": "two", "packName": "Two", "packDescription": "d", "idPrefix": "two_", "unlockType": 1,
       "unlockStarsAmount": 30, "groups": [{"rows": 7, "cols": 7, "shape": "corners", "count": 2, "candidates": 4,
       "pairs": [5, 7], "blocks": [0, 2]}]}
    ],
    "catalogue": {"packInfosMain": "one", "bundleInfos": [{"bundleName": "B", "bundleDescription": "d",
                  "packs": ["one", "two"]}]}
  })");
  levels::BuildOptions options;
  options.recipePath = recipe;
  options.quiet = true;
  options.outDir = (dir_ / "a").string();
  options.threads = 1;
  ASSERT_TRUE(levels::BuildContent(options));
  options.outDir = (dir_ / "b").string();
  options.threads = 4;
  ASSERT_TRUE(levels::BuildContent(options));
  for (const char* file : {"levels/one.levels", "levels/two.levels", "packs/packs.json", "packs/catalogue.json"}) {
    const std::string a = Read((dir_ / "a" / file).string());
    // Without this, two empty reads would compare equal and pass.
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, Read((dir_ / "b" / file).string())) << file;
  }
  const levels::ValidateSummary summary = levels::Validate({(dir_ / "a" / "levels").string()}, {});
  // Pack one gives 3 + 2 levels and pack two gives 2, so 7 in all.
  EXPECT_EQ(summary.levels, 7);
  EXPECT_TRUE(summary.issues.empty());
  EXPECT_NE(Read((dir_ / "a/levels/one.levels").string()).find("one_001\n"), std::string::npos);
  EXPECT_NE(Read((dir_ / "a/packs/packs.json").string()).find("\"unlockStarsAmount\": 30"), std::string::npos);

  // A catalogue naming a pack the recipe lacks, or a generator that does not exist, is refused before anything is
  // generated.
  options.recipePath = Write("broken.json", R"({"seed": 1, "packs": [], "catalogue": {"packInfosMain": "nope"}})");
  EXPECT_FALSE(levels::BuildContent(options));
  options.recipePath = Write("version.json", R"({"seed": 1, "generatorVersion": 3, "packs": [], "catalogue": {}})");
  EXPECT_FALSE(levels::BuildContent(options));
}

}  // namespace
