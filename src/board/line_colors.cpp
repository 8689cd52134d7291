/*
 * Turns colour strings into a list of line colours. LoadLineColors reads the palette file, parses
 * its JSON and passes each entry to ParseHexColor; an unreadable file, a bad entry or an empty
 * result makes it return DefaultLineColors instead, whose strings go through the same parser. The
 * result therefore comes wholly from the file or wholly from the built-in list, never a mix.
 */
#include "board/line_colors.hpp"

#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {
namespace {

// The -1 for a non-hex character lets the caller tell it from the digit 0.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexColor(std::string_view text, platform::Rgba& color) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 1, so the seven-character form, which fills only the first three channels,
  // comes out opaque.
  float channels[4] = {0, 0, 0, 1};
  // Each pass takes the two digits after position i: in "#FF8C1A", i = 2 reads "8C", 8 * 16 + 12 =
  // 140, stored in channel 1 as 140 / 255, about 0.55.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) return false;
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Written only once every digit has passed, so a failed parse leaves the caller's colour
  // untouched.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::vector<platform::Rgba> DefaultLineColors() {
  static const char* const kPalette[] = {"#3478F0", "#EB3338", "#FAD726", "#24B340", "#FF8C1A", "#1AD9E6",
                                         "#E640CC", "#A0622D", "#8040D9", "#F2F2F2", "#A6F233", "#FF99BF",
                                         "#0D8C80", "#8C0D26", "#9EA3B5", "#D9BF8C"};
  std::vector<platform::Rgba> colors;
  for (const char* hex : kPalette) {
    platform::Rgba color;
    ParseHexColor(hex, color);
    colors.push_back(color);
  }
  return colors;
}

std::vector<platform::Rgba> LoadLineColors(const std::string& path) {
  std::string text;
  if (!engine::ReadTextFile(path, text)) {
    engine::Log::Warning("[LineColors] Cannot read {}; using the built-in palette", path);
    return DefaultLineColors();
  }
  std::string error;
  const engine::json::Node root = engine::json::Node::Parse(text, &error);
  std::vector<platform::Rgba> colors;
  for (const engine::json::Node& entry : root["line_colors"]) {
    platform::Rgba color;
    if (!ParseHexColor(entry.AsString(), color)) {
      engine::Log::Warning("[LineColors] {}: '{}' is not a #RRGGBB colour; using the built-in palette", path,
                           entry.AsString());
      // One bad entry discards the colours already read.
      return DefaultLineColors();
    }
    colors.push_back(color);
  }
  if (colors.empty()) {
    engine::Log::Warning("[LineColors] {} has no \"line_colors\" ({}); using the built-in palette", path,
                         error.empty() ? "empty list" : error);
    return DefaultLineColors();
  }
  return colors;
}

}  // namespace Korb::Pintara
