#pragma once
// The share sheet of the window backend: a desktop has none, so the text goes on the system
// clipboard and the result asks the game to say so on screen. Needs SDL's video subsystem (the
// window backend has it running).

#include <string>

#include "platform/services/share_sheet.hpp"

namespace platform {

class ClipboardShare final : public ShareSheet {
 public:
  static constexpr const char* kNotice = "Copied to the clipboard";

  [[nodiscard]] std::string Name() const override { return "clipboard"; }
  ShareResult Share(const std::string& text) override;
};

}  // namespace platform
