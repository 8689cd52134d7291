#include "platform/headless/recorded_haptics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fmt/format.h>

#include "base/file/posix_file.hpp"
#include "base/file/set_aside.hpp"
#include "base/log/log.hpp"

namespace platform {

RecordedHaptics::RecordedHaptics(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {}

RecordedHaptics::~RecordedHaptics() {
  if (fd_ >= 0) ::close(fd_);
}

// NaN needs its own case: clamp would let it through, and Play's test for zero strength would not
// stop it.
void RecordedHaptics::SetLevel(float level) { level_ = std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f); }

void RecordedHaptics::GiveUp(const std::string& why) {
  failed_ = true;
  if (fd_ >= 0) ::close(fd_);
  // Resetting the descriptor keeps the destructor from closing it a second time.
  fd_ = -1;
  base::Log::Warning("[Haptics] No record of vibrations this run: {}", why);
}

bool RecordedHaptics::EnsureOpen() {
  if (fd_ >= 0) return true;
  if (failed_) return false;
  // A named pipe would block the open, and a folder holds no lines.
  if (const auto kind = base::NotARegularFile(file_)) {
    std::string error;
    if (const auto aside = base::SetAside(file_, "not-a-file", error)) {
      base::Log::Warning("[Haptics] {} was {}; moved it aside as {}", file_.string(), *kind,
                         aside->filename().string());
    } else {
      GiveUp(fmt::format("{} is {} and {}", file_.string(), *kind, error));
      return false;
    }
  }
  // Truncating here means the old record is lost only when the first felt pulse arrives, not at
  // construction.
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    GiveUp(fmt::format("cannot open {}: {}", file_.string(), base::ErrnoReason(errno)));
    return false;
  }
  return true;
}

void RecordedHaptics::Play(HapticPreset preset) {
  const HapticPulse pulse = PulseOf(preset);
  const float strength = pulse.strength * level_;
  if (strength <= 0.0f || !EnsureOpen()) return;
  const double seconds = clock_ ? clock_() : 0.0;
  // One write per line, so that lines from a crash or a second process never interleave mid-line.
  const std::string line = fmt::format(R"({{"t":{:.3f},"preset":"{}","level":{},"strength":{},"ms":{}}})", seconds,
                                       PresetName(preset), level_, strength, pulse.milliseconds) +
                           "\n";
  if (base::WriteAll(fd_, line)) {
    written_ += line.size();
    return;
  }
  const int error = errno;
  // A line cut short is no record, and a record that never got a whole line is no file (a full disk
  // would otherwise leave an empty one behind). Shrinking a file needs no room.
  if (written_ == 0) {
    ::unlink(file_.c_str());
  } else if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0) {
    base::Log::Warning("[Haptics] {} may end in a cut line", file_.string());
  }
  GiveUp(fmt::format("cannot write {}: {}", file_.string(), base::ErrnoReason(error)));
}

}  // namespace platform
