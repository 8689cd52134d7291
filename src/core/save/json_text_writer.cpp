/*
 * Appends JSON text to one growing buffer. A value first settles the comma owed by the one before
 * it, tracked in needsComma_, and Value walks a tree by making the same calls a streaming caller
 * makes. Unfit strings and numbers are still written, with the first one noted in problem_.
 */
#include "core/save/json_text_writer.hpp"

#include <cmath>

#include <fmt/format.h>

namespace Korb {
namespace {

// The characters a JSON string cannot hold unescaped.
bool NeedsEscape(std::string_view text) {
  for (const char c : text) {
    // Without the cast, where char is signed, the UTF-8 byte 0xC3 would be -61 and count as a
    // control character.
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
  }
  return false;
}

}  // namespace

void JsonTextWriter::Key(std::string_view key) {
  Separate();
  Quoted(key);
  Put(std::string_view(":", 1));
  // The member's value comes next and must not put a comma after the colon.
  needsComma_ = false;
}

void JsonTextWriter::String(std::string_view text) {
  Separate();
  Quoted(text);
}

void JsonTextWriter::Raw(std::string_view json) {
  Separate();
  Put(json);
}

void JsonTextWriter::Grow(std::size_t bytes) {
  // With 256 bytes held, 250 used and 300 asked for, this gives max(512, 550, 256) = 550. Pointers
  // taken from Room earlier may dangle afterwards.
  text_.resize(std::max({text_.size() * 2, used_ + bytes, std::size_t{256}}));
}

void JsonTextWriter::IntArray(const int* values, std::size_t count) {
  Separate();
  // Sized for the worst case, 21 bytes per number plus two brackets, because the loop writes
  // without checking again.
  char* at = Room(count * (kLongestInt + 1) + 2);
  *at++ = '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) *at++ = ',';
    at = Digits(at, values[i]);
  }
  *at++ = ']';
  used_ = static_cast<std::size_t>(at - text_.data());
}

void JsonTextWriter::Bool(bool value) {
  Separate();
  Put(value ? "true" : "false");
}

void JsonTextWriter::Null() {
  Separate();
  Put("null");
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
      Separate();
      // Int takes a signed 64-bit value, which cannot hold one above 9223372036854775807.
      Put(fmt::format("{}", value.get<std::uint64_t>()));
      return;
    }
    case Type::number_float: {
      Separate();
      const double number = value.get<double>();
      if (!std::isfinite(number)) NoteProblem(fmt::format("the number {} has no JSON form", number));
      Put(fmt::format("{}", number));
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
  // Once a problem is held, later strings skip the scan.
  if (problem_.empty() && NeedsEscape(text)) {
    NoteProblem(
        fmt::format("the string \"{}\" holds a quote mark, a backslash or a control character", text.substr(0, 60)));
  }
  Put(quote_);
  Put(text);
  Put(quote_);
}

void JsonTextWriter::NoteProblem(std::string problem) {
  if (problem_.empty()) problem_ = std::move(problem);
}

}  // namespace Korb
