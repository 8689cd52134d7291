#pragma once
// Korb::Utilities over text: comma-separated tables and the MD5 digest of a text.

#include <string>
#include <string_view>
#include <vector>

namespace Korb::Utilities {

/// The text split at every line feed (nothing else ends a line; empty lines stay, and a text
/// ending in a line feed gives a last line holding one empty field), each line split at
/// `delimiter`.
[[nodiscard]] std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);

/// The MD5 digest of the text's ASCII form, as 32 lowercase hexadecimal digits. A character outside
/// ASCII (one UTF-8 sequence, or a byte that begins none) is hashed as '?', as an ASCII encoder
/// writes it.
[[nodiscard]] std::string CalculateMD5Hash(std::string_view input);

}  // namespace Korb::Utilities
