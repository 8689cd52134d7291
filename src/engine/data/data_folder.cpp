#include "engine/data/data_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
};

FolderState& State() {
  static FolderState state;
  return state;
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Per XDG, an empty or relative XDG_DATA_HOME is ignored.
std::filesystem::path AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): the game never sets the environment
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path{};
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  FolderState& state = State();
  bool warn = false;
  std::filesystem::path fallback;
  {
    std::lock_guard lock(state.mutex);
    if (!state.overridePath.empty()) return state.overridePath;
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

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const std::string target = path.string();

  // A hidden name beside the target, unique per process and call, so rename stays on one file system.
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = folder / fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0)
    return Fail(error, fmt::format("cannot write {}: cannot create a temp file: {}", target, ErrnoText(errno)));

  auto abandon = [&](const char* step) {
    const int saved = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail(error, fmt::format("cannot write {}: {} failed: {}", target, step, ErrnoText(saved)));
  };
  if (!WriteAll(fd, bytes)) return abandon("write");
  if (::fsync(fd) != 0) return abandon("fsync");
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon("close");
  if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("rename");

  // The rename is only durable once the folder's entry is on disk. The new file is in place by now,
  // so a failure here is worth a warning but not a false "old file kept".
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0) {
    Log::Warning("wrote {} but could not sync its folder: {}", target, ErrnoText(errno));
  }
  if (dir >= 0) ::close(dir);
  return true;
}

}  // namespace engine
