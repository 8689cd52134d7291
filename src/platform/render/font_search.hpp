#pragma once
// Where the renderer looks for its two fonts. The defaults are Debian's fonts-dejavu-core paths,
// then the same fonts where other distributions keep them; LUMORA_FONT / LUMORA_FONT_BOLD name a
// file to try first. Tests build their own search to see what happens when nothing is found.

#include <string>
#include <vector>

namespace platform {

struct FontSearch {
  std::string regularOverride;  // tried first when set
  std::string boldOverride;
  std::vector<std::string> regularDefaults;
  std::vector<std::string> boldDefaults;

  /// The overrides from the environment and the usual install paths.
  static FontSearch FromEnvironment();
};

struct FontFiles {
  std::string regular;  // empty: no usable file
  std::string bold;     // empty: draw bold by emboldening the regular face
};

/// Picks the first existing file of each list. Logs a warning for an override that does not exist
/// and one error when no regular font is found at all (text then draws as nothing).
[[nodiscard]] FontFiles FindFontFiles(const FontSearch& search);

}  // namespace platform
