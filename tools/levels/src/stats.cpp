/*
 * Boils a validation summary down to figures per level file and lays them out as a text table.
 * ComputeStats walks the file names, picks the checked levels that belong to each, and reduces
 * their pair counts, difficulty scores and search nodes to a Spread. FormatStats then turns those
 * results into rows of strings, rendered either as markdown or as padded columns. The figures need
 * the node counts of the uniqueness search, so that search has to run before ComputeStats.
 */
#include "stats.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "generator.hpp"

namespace levels {

namespace {

// Takes its values by copy because it sorts them. An even count gives the upper of the two middle
// values: 2, 4, 6, 8 reads index 2, so the median is 6. An empty list gives 0 / 0 / 0.
Spread SpreadOf(std::vector<long long> values) {
  Spread spread;
  if (values.empty()) {
    return spread;
  }
  std::sort(values.begin(), values.end());
  spread.min = values.front();
  spread.median = values[values.size() / 2];
  spread.max = values.back();
  return spread;
}

std::string SpreadText(const Spread& s) { return fmt::format("{} / {} / {}", s.min, s.median, s.max); }

}  // namespace

std::vector<PackStats> ComputeStats(const ValidateSummary& summary) {
  std::vector<PackStats> stats;
  for (const std::string& file : summary.fileNames) {
    PackStats pack;
    pack.file = std::filesystem::path(file).filename().string();
    std::vector<long long> pairs;
    std::vector<long long> difficulty;
    std::vector<long long> effort;
    for (const CheckedLevel& checked : summary.checked) {
      // Levels match on the full file name, so two files with the same base name stay separate. A
      // node count of -1 means no finished search, and such a level is missing from every figure,
      // the level count included.
      if (checked.file != file || !checked.sound || checked.nodes < 0) {
        continue;
      }
      const Level& level = checked.level;
      ++pack.levels;
      const std::string size = fmt::format("{}x{}", level.board.rows, level.board.cols);
      auto it = std::find_if(pack.sizes.begin(), pack.sizes.end(), [&](const auto& e) { return e.first == size; });
      if (it == pack.sizes.end()) {
        pack.sizes.emplace_back(size, 1);
      } else {
        ++it->second;
      }
      if (level.board.OpenCount() != level.board.rows * level.board.cols) {
        ++pack.shaped;
      }
      pairs.push_back(static_cast<long long>(level.lines.size()));
      effort.push_back(checked.nodes);
      difficulty.push_back(DifficultyScore(static_cast<uint64_t>(checked.nodes), level.board.OpenCount(),
                                           static_cast<int>(level.lines.size())));
    }
    pack.pairs = SpreadOf(pairs);
    pack.difficulty = SpreadOf(difficulty);
    pack.nodes = SpreadOf(effort);
    stats.push_back(std::move(pack));
  }
  return stats;
}

std::string FormatStats(const std::vector<PackStats>& stats, bool markdown) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back(
      {"pack file", "levels", "sizes", "shaped", "pairs min/med/max", "difficulty min/med/max", "nodes min/med/max"});
  int total = 0;
  int shaped = 0;
  for (const PackStats& pack : stats) {
    std::string sizes;
    for (const auto& [size, count] : pack.sizes) {
      sizes += fmt::format("{}{} ({})", sizes.empty() ? "" : ", ", size, count);
    }
    rows.push_back({pack.file, std::to_string(pack.levels), sizes, std::to_string(pack.shaped), SpreadText(pack.pairs),
                    SpreadText(pack.difficulty), SpreadText(pack.nodes)});
    total += pack.levels;
    shaped += pack.shaped;
  }
  // The total row also needs seven cells, blank where a sum has no meaning, because the plain
  // layout sizes its widths from the header row and indexes them by column.
  rows.push_back(
      {fmt::format("all {} files", stats.size()), std::to_string(total), "", std::to_string(shaped), "", "", ""});
  std::string out;
  if (markdown) {
    for (size_t r = 0; r < rows.size(); ++r) {
      out += "|";
      for (const std::string& cell : rows[r]) {
        out += " " + cell + " |";
      }
      out += "\n";
      if (r == 0) {
        out += "|";
        for (size_t c = 0; c < rows[r].size(); ++c) {
          // Right-aligns the two plain count columns, levels and shaped.
          out += c == 1 || c == 3 ? " ---: |" : " --- |";
        }
        out += "\n";
      }
    }
    return out;
  }
  std::vector<size_t> widths(rows[0].size(), 0);
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      widths[c] = std::max(widths[c], row[c].size());
    }
  }
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      line += fmt::format("{:<{}}  ", row[c], widths[c]);
    }
    // Padding also applies to the last column and to blank cells, so the trailing spaces are cut
    // here.
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace levels
