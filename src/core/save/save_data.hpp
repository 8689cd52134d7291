#pragma once
// What a saveable object hands to the save file: a JSON object whose members keep their insertion
// order (dictionaries, lists, strings, booleans and 32-bit integers only).

#include <nlohmann/json.hpp>

namespace Korb {

using SaveData = nlohmann::ordered_json;

}  // namespace Korb
