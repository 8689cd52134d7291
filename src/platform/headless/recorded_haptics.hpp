#pragma once
// The haptic player where the machine has no rumble device (the headless backend, most desktops):
// every pulse is appended as one JSON line to a file in the data folder,
//   {"t":12.350,"preset":"light_impact","level":1,"strength":0.35,"ms":20}
// with `t` the clock's seconds (the backend's, virtual when headless), `level` the player's level and
// `strength` the pulse's strength after it. A pulse at level 0 is felt by nobody and not recorded.
// A file that cannot be written costs one warning; the game goes on without the record, and the file
// keeps only whole lines (none at all: no file).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/haptics.hpp"

namespace platform {

class RecordedHaptics final : public HapticPlayer {
 public:
  using Clock = std::function<double()>;

  RecordedHaptics(std::filesystem::path file, Clock clock);
  ~RecordedHaptics() override;
  RecordedHaptics(const RecordedHaptics&) = delete;
  RecordedHaptics& operator=(const RecordedHaptics&) = delete;

  [[nodiscard]] std::string Name() const override { return "record/" + file_.filename().string(); }
  void SetLevel(float level) override;
  void Play(HapticPreset preset) override;

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

 private:
  bool EnsureOpen();
  void GiveUp(const std::string& why);

  std::filesystem::path file_;
  Clock clock_;
  float level_ = 1.0f;
  int fd_ = -1;
  std::size_t written_ = 0;  // bytes of whole lines in the file
  bool failed_ = false;
};

}  // namespace platform
