#include "core/util/utilities_text.hpp"

#include "core/util/md5.hpp"

namespace Korb::Utilities {
namespace {

std::vector<std::string> Split(std::string_view text, char delimiter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(delimiter, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// How many bytes the UTF-8 sequence starting with `lead` claims; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Split(fileContents, '\n')) rows.push_back(Split(line, delimiter));
  return rows;
}

std::string CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  ascii.reserve(input.size());
  for (std::size_t i = 0; i < input.size();) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
      ++i;
      continue;
    }
    ascii += '?';
    const std::size_t length = SequenceLength(byte);
    // A cut or broken sequence counts only as far as its continuation bytes go.
    std::size_t taken = 1;
    while (taken < length && i + taken < input.size() &&
           (static_cast<unsigned char>(input[i + taken]) & 0xC0) == 0x80) {
      ++taken;
    }
    i += taken;
  }
  return Md5Hex(ascii);
}

}  // namespace Korb::Utilities
