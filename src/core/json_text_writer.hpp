#pragma once
// Writes JSON text the way the save file holds it: one line, no white space, members in the order
// given, integers in decimal, strings and keys between quote marks exactly as they are (nothing is
// escaped). Utilities::ConvertToJsonString is this writer applied to a whole value; owners of large
// sections stream into it directly, so the two can never disagree on a byte.
//
//   Korb::JsonTextWriter out;
//   out.BeginObject();
//   out.Key("hint_amount");
//   out.Int(5);
//   out.EndObject();                 // out.Text() == R"({"hint_amount":5})"
//
// A string that cannot be written unescaped (it holds a quote mark, a backslash or a control
// character) is still written as it is, but the first one is remembered in Problem(), so that the
// save manager can refuse to put text that would not read back over a good file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_data.hpp"

namespace Korb {

class JsonTextWriter {
 public:
  /// With `addQuoteEscapes` every quote mark the writer adds is written as \" (for text that goes
  /// inside another quoted string).
  explicit JsonTextWriter(bool addQuoteEscapes = false) : quote_(addQuoteEscapes ? "\\\"" : "\"") {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  /// The name of the next member of the open object.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Int(std::int64_t value);
  void Bool(bool value);
  void Null();
  /// A whole value: objects in member order, arrays, strings, booleans, numbers and null.
  void Value(const SaveData& value);
  /// A value this writer (or another like it) wrote earlier, as it was written.
  void Raw(std::string_view json) {
    Separate();
    text_ += json;
  }

  /// Reserves room for this many more bytes (large sections know roughly how much they write).
  void Reserve(std::size_t bytes) { text_.reserve(text_.size() + bytes); }

  [[nodiscard]] const std::string& Text() const { return text_; }
  [[nodiscard]] std::string Take() { return std::move(text_); }
  /// Empty, or why the text would not read back as JSON (the first such string or number).
  [[nodiscard]] const std::string& Problem() const { return problem_; }

 private:
  void Separate() {
    if (needsComma_) text_ += ',';
    needsComma_ = true;
  }
  void Open(char bracket) {
    Separate();
    text_ += bracket;
    needsComma_ = false;
  }
  void Close(char bracket) {
    text_ += bracket;
    needsComma_ = true;
  }
  void Quoted(std::string_view text);
  void NoteProblem(std::string problem);

  std::string_view quote_;
  std::string text_;
  std::string problem_;
  bool needsComma_ = false;
};

}  // namespace Korb
