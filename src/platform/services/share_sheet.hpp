#pragma once
// Handing a text to the system's share sheet (the level-complete popup's share button). A phone
// would show its share sheet; the window backend puts the text on the clipboard and the game tells
// the player so, and the headless backend appends it to a record in the data folder so a test or a
// reviewer can read what would have been shared. Main thread only.

#include <string>

namespace platform {

struct ShareResult {
  bool shared = false;
  /// A short line the game shows on screen when it is not empty ("Copied to the clipboard").
  std::string notice;
  /// Why nothing was shared, when it was not.
  std::string error;
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// "clipboard", "record/<file>", "none".
  [[nodiscard]] virtual std::string Name() const = 0;
  virtual ShareResult Share(const std::string& text) = 0;
};

/// Where no share sheet is installed: nothing is shared, and the caller hears why.
class NoShareSheet final : public ShareSheet {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  ShareResult Share(const std::string& /*text*/) override { return {false, {}, "this device cannot share"}; }
};

}  // namespace platform
