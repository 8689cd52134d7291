/*
 * Turns a value into JSON text through a JsonTextWriter made for that one call.
 */
#include "core/util/utilities_json.hpp"

#include "core/save/json_text_writer.hpp"

namespace Korb::Utilities {

std::string ConvertToJsonString(const SaveData& data, bool addQuoteEscapes) {
  JsonTextWriter writer(addQuoteEscapes);
  writer.Value(data);
  return writer.Take();
}

}  // namespace Korb::Utilities
