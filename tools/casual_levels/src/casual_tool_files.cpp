/*
 * Moves casual levels between disk and memory and runs the content rules over them. A build
 * generates, validates and serialises the whole set in memory before it touches the folder.
 * Checking goes the other way: a target is a level file, or a folder whose index.json lists its
 * level files, and each level that parses goes to ValidateLevel. Problems found while checking are
 * gathered as text, so one bad file does not hide those after it.
 */
#include "casual_tool_files.hpp"

#include <set>
#include <system_error>

#include <fmt/format.h>

#include "base/file/atomic_file.hpp"
#include "casual_generator.hpp"
#include "casual_validator.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"

namespace casual_tools {

bool ReadLevelFile(const std::filesystem::path& path, Korb::Casual::CasualLevelData& level, std::string& error) {
  std::string text;
  if (!engine::ReadTextFile(path, text)) {
    error = fmt::format("{}: cannot read the file", path.string());
    return false;
  }
  Korb::Casual::CasualLevelParse parsed = Korb::Casual::ParseCasualLevel(text);
  if (!parsed.ok) {
    error = fmt::format("{}: {}", path.string(), parsed.error);
    return false;
  }
  // Assigned only once the parse has succeeded, so a failed read leaves the caller's level as it
  // was.
  level = std::move(parsed.level);
  return true;
}

bool BuildContent(const std::filesystem::path& folder, std::uint64_t seed, int count, std::string& error) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int number = 1; number <= count; ++number) {
    GeneratedLevel made = GenerateLevel(PlanFor(number), seed);
    if (!made.ok) {
      error = made.error;
      return false;
    }
    const std::vector<std::string> problems = ValidateLevel(made.level, number);
    if (!problems.empty()) {
      error = fmt::format("level {} does not pass: {}", number, problems.front());
      return false;
    }
    files.emplace_back(LevelFileName(number), Korb::Casual::WriteCasualLevel(made.level));
  }
  // The index goes last: when writing a level file fails, the loop below returns before it reaches
  // the index.
  files.emplace_back("index.json", IndexText(count));
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  for (const auto& [name, text] : files) {
    if (!base::WriteFileAtomically(folder / name, text, &error)) return false;
  }
  return true;
}

std::vector<std::string> ValidatePaths(const std::vector<std::string>& targets, int& levels) {
  std::vector<std::string> problems;
  std::set<std::string> ids;
  levels = 0;
  // Shares `ids` across every target, so a duplicate is found between folders too and reported at
  // the later file. A duplicate is still counted and validated; an unreadable file is not counted.
  const auto check = [&](const std::filesystem::path& file, int number) {
    Korb::Casual::CasualLevelData level;
    std::string error;
    if (!ReadLevelFile(file, level, error)) {
      problems.push_back(error);
      return;
    }
    ++levels;
    if (!ids.insert(level.id).second) {
      problems.push_back(fmt::format("{}: level '{}': the id is used by another level", file.string(), level.id));
    }
    for (const std::string& problem : ValidateLevel(level, number)) {
      problems.push_back(fmt::format("{}: level '{}': {}", file.string(), level.id, problem));
    }
  };
  for (const std::string& target : targets) {
    const std::filesystem::path path(target);
    if (!std::filesystem::is_directory(path)) {
      // A file given on its own has no place in a list, and 0 switches off the rule that needs
      // one.
      check(path, 0);
      continue;
    }
    const std::filesystem::path indexPath = path / "index.json";
    std::string text;
    std::string error;
    const engine::json::Node index =
        engine::ReadTextFile(indexPath, text) ? engine::json::Node::Parse(text, &error) : engine::json::Node();
    if (!index["levels"].IsArray()) {
      problems.push_back(
          fmt::format("{}: no \"levels\" list{}", indexPath.string(), error.empty() ? "" : ": " + error));
      continue;
    }
    int number = 0;
    for (const engine::json::Node& entry : index["levels"]) {
      // Counted before the type check, so a bad entry still uses up its place: in ["a", 5, "b"], b
      // is checked as level 3.
      ++number;
      if (!entry.IsString()) {
        problems.push_back(fmt::format("{}: entry {} is not a file name", indexPath.string(), number));
        continue;
      }
      check(path / entry.AsString(), number);
    }
  }
  return problems;
}

}  // namespace casual_tools
