/*
 * Keeps a file of JSON records, one to a line, that stays readable after an interrupted run or a
 * failed write. Append opens the file when needed; opening first moves anything that is not a
 * record aside and mends an unfinished last line, so a new record starts on a line of its own.
 * Failures go through Fail, which closes the file, so the next Append opens and mends it again.
 * ReadAll works on a path alone and shares none of this state.
 */
#include "simulated/json_lines_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include <fmt/format.h>

#include "base/file/atomic_file.hpp"
#include "base/file/posix_file.hpp"
#include "base/file/set_aside.hpp"
#include "engine/clock/clock.hpp"
#include "engine/data/text_file.hpp"
#include "engine/log/log.hpp"

namespace simulated {
namespace {

// A torn line is at most one record; a file whose last mebibyte holds no line break at all is not a
// record of ours, and is set aside whole.
constexpr off_t kLongestTornLine = 1 << 20;

}  // namespace

std::string RecordTime() { return engine::Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ"); }

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

JsonLinesFile::~JsonLinesFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Warns once per run of failures: `warned_` stays set until an Append succeeds, so a full disk
// does not flood the log.
void JsonLinesFile::Fail(const std::string& why) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!warned_) engine::Log::Warning("[SimulatedServices] Not recorded in {}: {}", file_.filename().string(), why);
  warned_ = true;
}

// An open `fd_` means the tail has already been mended, since each failed step on the way closes
// it again.
bool JsonLinesFile::EnsureOpen() {
  if (fd_ >= 0) return true;
  // A named pipe would block the open, and a folder holds no lines.
  if (const auto kind = base::NotARegularFile(file_)) {
    std::string error;
    const auto aside = base::SetAside(file_, "not-a-file", error);
    if (!aside) {
      Fail(fmt::format("{} is {} and {}", file_.string(), *kind, error));
      return false;
    }
    engine::Log::Warning("[SimulatedServices] {} was {}; moved it aside as {}", file_.string(), *kind,
                         aside->filename().string());
  }
  std::error_code missing;
  // Must be asked before the open, whose O_CREAT would make the file exist either way.
  createdHere_ = !std::filesystem::exists(file_, missing);
  // Reading is needed to inspect the tail; O_APPEND sends each write to the current end, also
  // after the file was cut shorter.
  fd_ = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    Fail(fmt::format("cannot open {}: {}", file_.string(), base::ErrnoReason(errno)));
    return false;
  }
  return MendTornTail();
}

bool JsonLinesFile::MendTornTail() {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    Fail(fmt::format("cannot look at {}: {}", file_.string(), base::ErrnoReason(errno)));
    return false;
  }
  const off_t size = info.st_size;
  if (size == 0) return true;
  const off_t start = std::max<off_t>(0, size - kLongestTornLine);
  std::string tail(static_cast<std::size_t>(size - start), '\0');
  // A short read counts as a failure too, as the search below needs the whole tail.
  if (::pread(fd_, tail.data(), tail.size(), start) != static_cast<ssize_t>(tail.size())) {
    Fail(fmt::format("cannot read {}: {}", file_.string(), base::ErrnoReason(errno)));
    return false;
  }
  if (tail.back() == '\n') return true;
  const std::size_t lastBreak = tail.rfind('\n');
  // With `start` at 0 the whole file was read, so a missing break just means that its only line is
  // torn; above 0 a full mebibyte went by without one.
  if (lastBreak == std::string::npos && start > 0) {
    // No line in sight: not ours. Start a new record beside it.
    ::close(fd_);
    fd_ = -1;
    std::string error;
    const auto aside = base::SetAside(file_, "not-a-record", error);
    if (!aside) {
      Fail(fmt::format("{} holds no lines and {}", file_.string(), error));
      return false;
    }
    engine::Log::Warning("[SimulatedServices] {} held no lines; moved it aside as {}", file_.string(),
                         aside->filename().string());
    // The path is free now, so this creates an empty file, which needs no mending.
    return EnsureOpen();
  }
  // `keep` counts the bytes of the tail up to and including its last line break: with the break at
  // index 19 of 30 bytes, 20 stay and 10 are torn.
  const std::size_t keep = lastBreak == std::string::npos ? 0 : lastBreak + 1;
  const std::string torn = tail.substr(keep);
  const std::filesystem::path aside = base::FreeAsideName(file_, "torn-line");
  std::string error;
  // The torn bytes are saved before the file is cut, so a failure here loses nothing.
  if (!base::WriteFileAtomically(aside, torn, &error)) {
    // Keep the torn bytes where they are; a line break makes them a line of their own.
    engine::Log::Warning("[SimulatedServices] {} ends in a torn line that cannot be moved aside ({}); it stays",
                         file_.string(), error);
    if (!base::WriteAll(fd_, "\n")) {
      Fail(fmt::format("cannot write {}: {}", file_.string(), base::ErrnoReason(errno)));
      return false;
    }
    return true;
  }
  if (::ftruncate(fd_, start + static_cast<off_t>(keep)) != 0) {
    Fail(fmt::format("cannot cut the torn line off {}: {}", file_.string(), base::ErrnoReason(errno)));
    return false;
  }
  engine::Log::Warning("[SimulatedServices] {} ended in a torn line of {} bytes (an interrupted run); moved it to {}",
                       file_.string(), torn.size(), aside.filename().string());
  return true;
}

bool JsonLinesFile::Append(const Json& record) {
  if (!EnsureOpen()) return false;
  // An indent of -1 keeps the record on one line, and `replace` substitutes invalid UTF-8 where
  // dump would otherwise throw.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  struct stat info {};
  // The size to return to if the write stops halfway; -1 when unknown, and then nothing is cut.
  const off_t before = ::fstat(fd_, &info) == 0 ? info.st_size : -1;
  if (!base::WriteAll(fd_, line)) {
    // Saved at once, because the cleanup calls below can overwrite errno before the message is
    // made.
    const int error = errno;
    // Half a line would spoil the record for every reader: take it back.
    if (before >= 0 && ::ftruncate(fd_, before) != 0) {
      engine::Log::Warning("[SimulatedServices] {} may end in a torn line", file_.string());
    }
    // A record that never took a line leaves no empty file behind (a full disk, say).
    if (before == 0 && createdHere_) {
      ::close(fd_);
      fd_ = -1;
      ::unlink(file_.c_str());
    }
    Fail(fmt::format("cannot write {}: {}", file_.string(), base::ErrnoReason(error)));
    return false;
  }
  if (warned_) engine::Log::Info("[SimulatedServices] {} is written again", file_.filename().string());
  warned_ = false;
  // The file now holds a line, so a later failed write must not remove it.
  createdHere_ = false;
  return true;
}

// A file that cannot be read gives no records and no bad lines, the same as an empty one.
std::vector<Json> JsonLinesFile::ReadAll(const std::filesystem::path& file, std::size_t* badLines) {
  std::vector<Json> records;
  std::size_t bad = 0;
  std::string text;
  if (engine::ReadTextFile(file, text)) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.empty()) continue;
      // Parsing without exceptions turns a broken line into a discarded value, which is not an
      // object and so counts as bad, as does valid JSON such as a bare number.
      Json record = Json::parse(line, nullptr, false);
      if (record.is_object()) {
        records.push_back(std::move(record));
      } else {
        ++bad;
      }
    }
  }
  if (badLines != nullptr) *badLines = bad;
  return records;
}

}  // namespace simulated
