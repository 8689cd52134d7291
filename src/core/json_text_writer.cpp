/*
 * Appends JSON tokens to one growing string, with a single flag deciding where commas go. A key or
 * value first calls Separate, which writes the comma owed by the item before it; Key then clears
 * the flag so that its value follows the colon directly. Value walks a tree recursively through
 * these same calls. A problem does not stop the writing, so a caller has to look at Problem()
 * before it uses the text.
 */
#include "core/json_text_writer.hpp"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Korb {
namespace {

// The characters a JSON string cannot hold unescaped.
bool NeedsEscape(std::string_view text) {
  for (const char c : text) {
    // The cast matters where char is signed: bytes of 0x80 and above would be negative there, and
    // non-ASCII text would count as control characters.
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

}  // namespace

void JsonTextWriter::Key(std::string_view key) {
  Separate();
  Quoted(key);
  text_ += ':';
  needsComma_ = false;
}

void JsonTextWriter::String(std::string_view text) {
  Separate();
  Quoted(text);
}

void JsonTextWriter::Int(std::int64_t value) {
  Separate();
  // Board coordinates are the bulk of a large save file: one or two digits, written directly.
  if (value >= 0 && value < 100) {
    if (value >= 10) text_ += static_cast<char>('0' + value / 10);
    text_ += static_cast<char>('0' + value % 10);
    return;
  }
  // Room for the longest value: the lowest 64-bit integer takes 20 characters with its sign, so
  // to_chars cannot run out of space.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
}

void JsonTextWriter::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
}

void JsonTextWriter::Null() {
  Separate();
  text_ += "null";
}

void JsonTextWriter::Value(const SaveData& value) {
  using Type = SaveData::value_t;
  switch (value.type()) {
    case Type::object:
      BeginObject();
      for (auto member = value.begin(); member != value.end(); ++member) {
        Key(member.key());
        Value(member.value());
      }
      EndObject();
      return;
    case Type::array:
      BeginArray();
      for (const SaveData& item : value) Value(item);
      EndArray();
      return;
    case Type::string:
      String(value.get_ref<const std::string&>());
      return;
    case Type::boolean:
      Bool(value.get<bool>());
      return;
    case Type::number_integer:
      Int(value.get<std::int64_t>());
      return;
    case Type::number_unsigned: {
      // Not passed to Int, whose signed parameter cannot hold values above 9223372036854775807.
      Separate();
      text_ += fmt::format("{}", value.get<std::uint64_t>());
      return;
    }
    case Type::number_float: {
      Separate();
      const double number = value.get<double>();
      if (!std::isfinite(number)) NoteProblem(fmt::format("the number {} has no JSON form", number));
      text_ += fmt::format("{}", number);
      return;
    }
    case Type::null:
    case Type::discarded:
      Null();
      return;
    case Type::binary:
      NoteProblem("binary data has no JSON form");
      Null();
      return;
  }
}

void JsonTextWriter::Quoted(std::string_view text) {
  // Once a problem is noted the scan is pointless, since NoteProblem keeps the first.
  if (problem_.empty() && NeedsEscape(text)) {
    NoteProblem(
        fmt::format("the string \"{}\" holds a quote mark, a backslash or a control character", text.substr(0, 60)));
  }
  text_ += quote_;
  text_ += text;
  text_ += quote_;
}

void JsonTextWriter::NoteProblem(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
}

}  // namespace Korb
