#pragma once
// One stored preference value.

#include <string>
#include <variant>

namespace engine {

/// std::monostate is a row of a type this build does not know (present, but no typed read matches).
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
