#pragma once
// The share sheet of the headless backend: every share is appended as one JSON line to a file in
// the data folder,
//   {"t":12.350,"text":"I solved level 12 of Lumora in 9 moves!"}
// with `t` the clock's seconds (the backend's, virtual when headless). Unlike the vibration record
// the file is kept across runs: what a player shared is a history, not a run's trace. A file that
// cannot be written makes the share fail with the reason; the game goes on.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/share_sheet.hpp"

namespace platform {

class RecordedShare final : public ShareSheet {
 public:
  using Clock = std::function<double()>;

  RecordedShare(std::filesystem::path file, Clock clock);
  ~RecordedShare() override;
  RecordedShare(const RecordedShare&) = delete;
  RecordedShare& operator=(const RecordedShare&) = delete;

  [[nodiscard]] std::string Name() const override { return "record/" + file_.filename().string(); }
  ShareResult Share(const std::string& text) override;

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

 private:
  bool EnsureOpen(std::string& error);

  std::filesystem::path file_;
  Clock clock_;
  int fd_ = -1;
};

}  // namespace platform
