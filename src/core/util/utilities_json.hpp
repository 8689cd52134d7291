#pragma once
// Korb::Utilities for JSON: the text form of a value, as the save file holds it.

#include <string>

#include "core/save/save_data.hpp"

namespace Korb::Utilities {

/// The save file's JSON form of a value: dictionaries in member order, lists, strings between quote
/// marks exactly as they are (nothing inside is escaped), booleans, integers in decimal, no white
/// space. With `addQuoteEscapes` each quote mark is written as \" so the text can sit inside another
/// quoted string. Strings holding a quote mark, a backslash or a control character do not read
/// back; see JsonTextWriter::Problem for the check the save manager makes.
[[nodiscard]] std::string ConvertToJsonString(const SaveData& data, bool addQuoteEscapes);

}  // namespace Korb::Utilities
