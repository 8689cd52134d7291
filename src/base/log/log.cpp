#include "base/log/log.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "base/file/posix_file.hpp"
#include "base/file/set_aside.hpp"

namespace base {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Subscriber> subscribers;
  int nextId = 1;
  int fd = -1;
  std::filesystem::path filePath;
  LogLevel stderrLevel = LogLevel::Info;
  bool stderrEnabled = true;
};

LogState& State() {
  static LogState state;
  return state;
}

std::string FormatLine(LogLevel level, std::string_view message) {
  return fmt::format("[{}] {}\n", LogLevelName(level), message);
}

void CloseLocked(LogState& state) {
  if (state.fd >= 0) ::close(state.fd);
  state.fd = -1;
  state.filePath.clear();
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += std::string(suffix);
  return result;
}

// The steps of OpenFile, under the log's lock; what goes wrong or is worth saying is put in
// `warnings` for the caller to log once the lock is let go.
bool OpenLocked(LogState& state, const std::filesystem::path& path, std::vector<std::string>& warnings) {
  CloseLocked(state);
  const std::string shown = path.string();
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);

  // A named pipe would block the open (and so the game); a folder cannot be written. Neither holds a log.
  const std::filesystem::path previous = WithSuffix(path, ".previous");
  for (const std::filesystem::path& entry : {path, previous}) {
    const auto kind = NotARegularFile(entry);
    if (!kind) continue;
    std::string error;
    if (const auto aside = SetAside(entry, "not-a-file", error)) {
      warnings.push_back(fmt::format("the log file {} was {}; moved it aside as {}", entry.string(), *kind,
                                     aside->filename().string()));
    } else {
      warnings.push_back(fmt::format("no log file this run: {} is {} and {}", entry.string(), *kind, error));
      return false;
    }
  }

  // The new log starts under a temporary name and takes the real one only after its first line is
  // written, so a full disk or a read-only folder leaves the previous log where it was.
  std::filesystem::path temp;
  const int fd = CreateTempFile(folder, path.filename().string(), temp);
  if (fd < 0) {
    warnings.push_back(
        fmt::format("no log file this run: cannot create a file in {}: {}", folder.string(), ErrnoReason(errno)));
    return false;
  }
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const std::string first =
      FormatLine(LogLevel::Info, fmt::format("Log started at {} by process {}", stamp, ::getpid()));
  auto abandon = [&](std::string what) {
    ::close(fd);
    ::unlink(temp.c_str());
    warnings.push_back(fmt::format("no log file this run: {}; the previous log is kept", what));
    return false;
  };
  if (!WriteAll(fd, first)) return abandon(fmt::format("cannot write {}: {}", shown, ErrnoReason(errno)));
  if (std::filesystem::exists(path, ec) && std::rename(path.c_str(), previous.c_str()) != 0) {
    return abandon(fmt::format("cannot rename {} to {}: {}", shown, previous.filename().string(), ErrnoReason(errno)));
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    warnings.push_back(
        fmt::format("no log file this run: cannot rename the new log to {}: {}", shown, ErrnoReason(saved)));
    return false;
  }
  state.fd = fd;
  state.filePath = path;
  return true;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::vector<Subscriber> subscribers;
  std::optional<std::string> fileFailure;
  {
    std::lock_guard lock(state.mutex);
    const std::string line = FormatLine(level, message);
    const bool toStderr = state.stderrEnabled;
    if (toStderr && level >= state.stderrLevel) std::fputs(line.c_str(), stderr);
    if (state.fd >= 0 && !WriteAll(state.fd, line)) {
      // The file is given up for the rest of the run; the terminal and subscribers still get every line.
      fileFailure = fmt::format("cannot write the log file {}: {}; logging to the terminal only",
                                state.filePath.string(), ErrnoReason(errno));
      CloseLocked(state);
      if (toStderr) std::fputs(FormatLine(LogLevel::Warning, *fileFailure).c_str(), stderr);
    }
    subscribers.reserve(state.subscribers.size());
    for (auto& [id, subscriber] : state.subscribers) subscribers.push_back(subscriber);
  }
  if (subscribers.empty()) return;
  const std::string text(message);
  for (auto& subscriber : subscribers) subscriber(level, text);
  if (fileFailure) {
    for (auto& subscriber : subscribers) subscriber(LogLevel::Warning, *fileFailure);
  }
}

int Log::Subscribe(Subscriber subscriber) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const int id = state.nextId++;
  state.subscribers.emplace(id, std::move(subscriber));
  return id;
}

void Log::Unsubscribe(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.subscribers.erase(id);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  LogState& state = State();
  std::vector<std::string> warnings;
  bool opened = false;
  {
    std::lock_guard lock(state.mutex);
    opened = OpenLocked(state, path, warnings);
  }
  // Logged after the lock: into the new file when there is one, and always to the terminal.
  for (const std::string& warning : warnings) Warning("{}", warning);
  return opened;
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  CloseLocked(state);
}

std::filesystem::path Log::FilePath() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.filePath;
}

void Log::SetStderrLevel(LogLevel minimum) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrLevel = minimum;
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
}

}  // namespace base
