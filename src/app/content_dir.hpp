#pragma once
// Where the shipped content lives: $LUMORA_CONTENT when set, else the content/ folder of the
// source tree the program was built from.

#include <string>

namespace app {

[[nodiscard]] std::string ContentDir();

}  // namespace app
