#include "base/log/log.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace base {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Subscriber> subscribers;
  int nextId = 1;
  std::ofstream file;
  LogLevel stderrLevel = LogLevel::Info;
  bool stderrEnabled = true;
};

LogState& State() {
  static LogState state;
  return state;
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
  {
    std::lock_guard lock(state.mutex);
    if (state.stderrEnabled && level >= state.stderrLevel) {
      std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()), LogLevelName(level).data(),
                   static_cast<int>(message.size()), message.data());
    }
    if (state.file.is_open()) {
      state.file << '[' << LogLevelName(level) << "] " << message << '\n';
      state.file.flush();
    }
    subscribers.reserve(state.subscribers.size());
    for (auto& [id, subscriber] : state.subscribers) subscribers.push_back(subscriber);
  }
  if (subscribers.empty()) return;
  const std::string text(message);
  for (auto& subscriber : subscribers) subscriber(level, text);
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
  std::lock_guard lock(state.mutex);
  state.file.close();
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (std::filesystem::exists(path, ec)) {
    std::filesystem::path previous = path;
    previous += ".previous";
    std::filesystem::rename(path, previous, ec);
  }
  state.file.open(path, std::ios::out | std::ios::trunc);
  return state.file.is_open();
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file.close();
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
