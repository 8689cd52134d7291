#pragma once
// The MD5 digest (RFC 1321). Not for anything that must resist an attacker: it names and checks
// data, as the game's older files do.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Korb {

[[nodiscard]] std::array<std::uint8_t, 16> Md5(std::string_view bytes);
/// The digest as 32 lowercase hexadecimal digits.
[[nodiscard]] std::string Md5Hex(std::string_view bytes);

}  // namespace Korb
