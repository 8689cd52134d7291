#pragma once
// The colour markup of text labels: <color=#RRGGBB>…</color>, <color=#RRGGBBAA>…</color> and named
// colours (<color=red>, also quoted), nested. A tag that is malformed, unknown or left unmatched
// (an opening tag without its closing one, or the reverse) is not markup and shows as text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"

namespace engine::ui {

struct TextSpan {
  std::string text;
  bool hasColor = false;  // false: the label's own colour
  platform::Rgba color;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

/// Runs of one colour, in order; neighbours of the same colour are merged. Plain text gives one span.
[[nodiscard]] std::vector<TextSpan> ParseRichText(std::string_view markup);

/// Reads "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, yellow, white, black, grey,
/// orange, purple, cyan, magenta, ...). False for anything else.
bool ParseColorValue(std::string_view value, platform::Rgba& out);

}  // namespace engine::ui
