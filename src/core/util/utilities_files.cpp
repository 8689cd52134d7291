/*
 * Searches folder trees by name, with all disk access going through Read, which lists one folder
 * in sorted order. FindIn recurses and stops at the first hit, while GetFilesRecursively works
 * through a queue and gathers every match. Both limit the depth to 64, so a loop of links cannot
 * keep them going.
 */
#include "core/util/utilities_files.hpp"

#include <algorithm>
#include <deque>
#include <system_error>

namespace Korb::Utilities {
namespace {

struct Entries {
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> folders;
};

// A folder that cannot be read is as good as empty: the search goes on elsewhere.
Entries Read(const std::filesystem::path& folder) {
  Entries entries;
  std::error_code ec;
  // The error-code overloads report a failure instead of throwing. One that comes midway ends the
  // loop and keeps the entries read so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec, so an entry whose kind cannot be told is skipped without ending the
    // loop.
    std::error_code kind;
    if (it->is_directory(kind)) {
      entries.folders.push_back(it->path());
    } else if (it->is_regular_file(kind)) {
      entries.files.push_back(it->path());
    }
  }
  // directory_iterator promises no order, so the name order is made here.
  std::sort(entries.files.begin(), entries.files.end());
  std::sort(entries.folders.begin(), entries.folders.end());
  return entries;
}

std::optional<std::filesystem::path> FindIn(std::string_view fileName, const std::filesystem::path& folder, int depth) {
  // Far deeper than any folder the game owns; a loop of links ends here.
  if (depth > 64) return std::nullopt;
  const Entries entries = Read(folder);
  for (const std::filesystem::path& file : entries.files) {
    // stem drops the last extension only: "a.tar.gz" is found as "a.tar", not as "a".
    if (file.stem().string() == fileName) return file;
  }
  for (const std::filesystem::path& sub : entries.folders) {
    if (auto found = FindIn(fileName, sub, depth + 1)) return found;
  }
  return std::nullopt;
}

}  // namespace

// Greedy match that goes back to the latest '*' on a mismatch. With "abcbd" and "a*bd", the star
// first takes nothing and "b" matches, but "c" is not "d"; the star then grows to "b" and next to
// "bc", after which "bd" matches the rest.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t matchedTo = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      matchedTo = n;
    } else if (starAt != std::string_view::npos) {
      // Lets the star swallow one more character and retries the pattern just after it.
      p = starAt + 1;
      n = ++matchedTo;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Anything but stars left in the pattern is a failure: "ab" does not match "ab?".
  return p == pattern.size();
}

std::optional<std::filesystem::path> FindFile(std::string_view fileName, const std::filesystem::path& directory) {
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) return std::nullopt;
  return FindIn(fileName, directory, 0);
}

std::vector<std::filesystem::path> GetFilesRecursively(const std::filesystem::path& path,
                                                       std::string_view searchPattern) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return found;
  std::deque<std::pair<std::filesystem::path, int>> folders{{path, 0}};
  while (!folders.empty()) {
    // A copy, not a reference, since pop_front destroys the queue's own pair.
    const auto [folder, depth] = folders.front();
    folders.pop_front();
    const Entries entries = Read(folder);
    for (const std::filesystem::path& file : entries.files) {
      if (MatchesPattern(file.filename().string(), searchPattern)) found.push_back(file);
    }
    // A folder at depth 64 still gives its files, but its subfolders are not queued.
    if (depth >= 64) continue;
    for (const std::filesystem::path& sub : entries.folders) folders.emplace_back(sub, depth + 1);
  }
  return found;
}

}  // namespace Korb::Utilities
