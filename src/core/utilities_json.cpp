/*
 * Gives a value's JSON text as a member of Utilities, using a fresh JsonTextWriter.
 */
#include "core/json_text_writer.hpp"
#include "core/utilities.hpp"

namespace Korb {

std::string Utilities::ConvertToJsonString(const SaveData& data, bool addQuoteEscapes) {
  JsonTextWriter writer(addQuoteEscapes);
  writer.Value(data);
  return writer.Take();
}

}  // namespace Korb
