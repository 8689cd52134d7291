#pragma once
// The one writer for every file the programs produce: screenshots, generated levels and tables, the
// save file. A crash, a power cut or a full disk leaves either the old file or the new one, never a
// mix, and a failure is reported in one line instead of being found later as a cut file.

#include <filesystem>
#include <string>
#include <string_view>

namespace base {

/// Replaces `path` with `bytes`: writes a temporary file in the same folder (checking every write),
/// syncs and closes it, renames it over the target and syncs the folder. The folder must exist. A
/// symlink is followed, so the link stays and the file it names is replaced; an existing file keeps
/// its permission bits. A target that is not a regular file (a folder, a device, a named pipe) is
/// refused rather than replaced.
///
/// On failure returns false and, when `error` is given, puts there one line that names the file and
/// says what failed ("disk full" when the file system has no room); the old file is byte for byte as
/// it was and the temporary file is gone.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace base
