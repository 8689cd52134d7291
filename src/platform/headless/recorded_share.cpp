#include "platform/headless/recorded_share.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <fmt/format.h>

#include "base/file/posix_file.hpp"
#include "base/file/set_aside.hpp"
#include "base/log/log.hpp"

namespace platform {
namespace {

// A JSON string literal: quotes, backslashes and control bytes escaped. Other bytes pass as they
// are (the game's texts are its own UTF-8).
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

RecordedShare::RecordedShare(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {}

RecordedShare::~RecordedShare() {
  if (fd_ >= 0) ::close(fd_);
}

bool RecordedShare::EnsureOpen(std::string& error) {
  if (fd_ >= 0) return true;
  // A named pipe would block the open, and a folder holds no lines.
  if (const auto kind = base::NotARegularFile(file_)) {
    if (const auto aside = base::SetAside(file_, "not-a-file", error)) {
      base::Log::Warning("[Share] {} was {}; moved it aside as {}", file_.string(), *kind, aside->filename().string());
    } else {
      error = fmt::format("{} is {} and {}", file_.string(), *kind, error);
      return false;
    }
  }
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error = fmt::format("cannot open {}: {}", file_.string(), base::ErrnoReason(errno));
    return false;
  }
  return true;
}

ShareResult RecordedShare::Share(const std::string& text) {
  ShareResult result;
  if (!EnsureOpen(result.error)) {
    base::Log::Warning("[Share] Not shared: {}", result.error);
    return result;
  }
  const double seconds = clock_ ? clock_() : 0.0;
  // One write per line, so that lines from a crash or a second process never interleave mid-line.
  const std::string line = fmt::format(R"({{"t":{:.3f},"text":{}}})", seconds, Quoted(text)) + "\n";
  if (!base::WriteAll(fd_, line)) {
    result.error = fmt::format("cannot write {}: {}", file_.string(), base::ErrnoReason(errno));
    base::Log::Warning("[Share] Not shared: {}", result.error);
    ::close(fd_);
    fd_ = -1;
    return result;
  }
  result.shared = true;
  return result;
}

}  // namespace platform
