/*
 * Turns two ordered lists of candidate paths into at most one regular and one bold file.
 * FromEnvironment gathers the candidates, and FindFontFiles takes each list's override if it is a
 * file, else its first default that is. An empty path means "none" throughout, and a missing
 * regular font is replaced by the bold one before it counts as an error.
 */
#include "platform/render/font_search.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/log/log.hpp"

namespace platform {
namespace {

// An unset variable and one set to nothing give the same result, so both mean "no override".
std::string EnvOrEmpty(const char* name) {
  // Read at start-up, before any thread exists.
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
  return value != nullptr ? std::string(value) : std::string();
}

bool IsReadableFile(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing. Only the file
  // type is tested; whether it opens as a font shows later, in FontCache.
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string FirstExisting(const std::string& override, const char* overrideName,
                          const std::vector<std::string>& defaults) {
  if (!override.empty()) {
    if (IsReadableFile(override)) return override;
    // A wrong override costs only this warning; the search goes on with the defaults.
    base::Log::Warning("{}={} is not a font file; looking in the usual places", overrideName, override);
  }
  for (const std::string& path : defaults) {
    if (IsReadableFile(path)) return path;
  }
  return {};
}

std::string Tried(const std::string& override, const std::vector<std::string>& defaults) {
  std::string list = override;
  for (const std::string& path : defaults) {
    if (!list.empty()) list += ", ";
    list += path;
  }
  return list.empty() ? std::string("nothing") : list;
}

}  // namespace

FontSearch FontSearch::FromEnvironment() {
  FontSearch search;
  search.regularOverride = EnvOrEmpty("LUMORA_FONT");
  search.boldOverride = EnvOrEmpty("LUMORA_FONT_BOLD");
  // Order is preference: the first path that is a file wins.
  search.regularDefaults = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
  };
  search.boldDefaults = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
      "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
  };
  return search;
}

FontFiles FindFontFiles(const FontSearch& search) {
  FontFiles files;
  files.regular = FirstExisting(search.regularOverride, "LUMORA_FONT", search.regularDefaults);
  files.bold = FirstExisting(search.boldOverride, "LUMORA_FONT_BOLD", search.boldDefaults);
  // If only B.ttf, a bold font, is found, both paths become B.ttf. Since bold is then not empty,
  // FontCache does not embolden it further. The reverse case is left as it is: an empty bold path
  // tells FontCache to embolden the regular face.
  if (files.regular.empty() && !files.bold.empty()) {
    base::Log::Warning("no regular font found; using the bold one ({}) for all text", files.bold);
    files.regular = files.bold;
  }
  if (files.regular.empty()) {
    base::Log::Error(
        "no font found, so no text will be drawn (tried {}). Install fonts-dejavu-core or set LUMORA_FONT "
        "to a .ttf file",
        Tried(search.regularOverride, search.regularDefaults));
  }
  return files;
}

}  // namespace platform
