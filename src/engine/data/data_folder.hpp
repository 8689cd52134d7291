#pragma once
// Where the game keeps what it writes: the save file, preferences, logs and the simulated services'
// records. Set with --data-dir; otherwise the XDG data directory.

#include <filesystem>
#include <string>
#include <string_view>

#include "base/file/atomic_file.hpp"

namespace engine {

class DataFolder {
 public:
  /// The folder in force: the one given to SetPath, else $XDG_DATA_HOME/lumora (when it is an
  /// absolute path), else $HOME/.local/share/lumora, else a folder under the temp dir (with a
  /// warning, once). Read from the environment on every call, so tests may change it.
  [[nodiscard]] static std::filesystem::path Path();

  /// Overrides the folder (the program's --data-dir). An empty path goes back to the default.
  static void SetPath(const std::filesystem::path& path);

  /// Creates the folder and its parents. On failure returns false and puts the reason in `error`,
  /// or logs it as a warning when `error` is null.
  static bool Ensure(std::string* error = nullptr);

  /// `name` inside the folder.
  [[nodiscard]] static std::filesystem::path File(std::string_view name);
};

/// Every file holding player data is written with the base layer's one writer (see atomic_file.hpp):
/// the old file or the new one, never a mix, and one line saying what failed.
using base::WriteFileAtomically;

}  // namespace engine
