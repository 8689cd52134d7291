#include "engine/data/data_folder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/log/log.hpp"

namespace engine {
namespace {

struct FolderState {
  std::mutex mutex;
  std::filesystem::path overridePath;
  bool warnedNoHome = false;
  std::string warnedRelativeXdg;  // the relative XDG_DATA_HOME last warned about
};

FolderState& State() {
  static FolderState state;
  return state;
}

// Per XDG, an empty or relative XDG_DATA_HOME is ignored.
std::filesystem::path AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): the game never sets the environment
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

// A relative XDG_DATA_HOME is what a mistyped profile line gives: ignored, as the rules say, but
// said once, so the player can tell why the game keeps its data elsewhere.
void WarnOfARelativeXdgDataHome(FolderState& state) {
  const char* value =
      std::getenv("XDG_DATA_HOME");  // NOLINT(concurrency-mt-unsafe): the game never sets the environment
  if (value == nullptr || *value == '\0' || std::filesystem::path(value).is_absolute()) return;
  {
    std::lock_guard lock(state.mutex);
    if (state.warnedRelativeXdg == value) return;
    state.warnedRelativeXdg = value;
  }
  Log::Warning(
      "XDG_DATA_HOME is not an absolute path ({}); it is ignored, as the XDG rules ask, and the data "
      "folder is looked for under HOME",
      value);
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  FolderState& state = State();
  bool warn = false;
  std::filesystem::path fallback;
  {
    std::lock_guard lock(state.mutex);
    if (!state.overridePath.empty()) return state.overridePath;
  }
  WarnOfARelativeXdgDataHome(state);
  {
    std::lock_guard lock(state.mutex);
    if (auto xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "lumora";
    if (auto home = AbsoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / "lumora";
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    fallback = temp / ("lumora-" + std::to_string(::getuid()));
    warn = !std::exchange(state.warnedNoHome, true);
  }
  // Logged outside the lock: a log subscriber may ask for the folder.
  if (warn) Log::Warning("HOME is not set; keeping game data in {} (it may not survive a reboot)", fallback.string());
  return fallback;
}

void DataFolder::SetPath(const std::filesystem::path& path) {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  state.overridePath = path;
}

bool DataFolder::Ensure(std::string* error) {
  const std::filesystem::path folder = Path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The second test catches a path that exists but is no directory. If ec is still clear then, the
  // message below says "not a folder".
  if (!ec && std::filesystem::is_directory(folder, ec)) return true;
  const std::string message =
      fmt::format("cannot create the data folder {}: {}", folder.string(), ec ? ec.message() : "not a folder");
  if (error != nullptr) {
    *error = message;
  } else {
    Log::Warning("{}", message);
  }
  return false;
}

std::filesystem::path DataFolder::File(std::string_view name) { return Path() / std::filesystem::path(name); }

}  // namespace engine
