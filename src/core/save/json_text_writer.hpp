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

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_data.hpp"

namespace Korb {

class JsonTextWriter {
 public:
  /// With `addQuoteEscapes` every quote mark the writer adds is written as \" (for text that goes
  /// inside another quoted string).
  explicit JsonTextWriter(bool addQuoteEscapes = false) : quote_(addQuoteEscapes ? "\\\"" : "\"") {}
  /// Writes into `buffer`'s storage (its text is dropped): a writer used again and again (the save
  /// manager's) then grows its memory once, not on every write.
  JsonTextWriter(bool addQuoteEscapes, std::string buffer) : JsonTextWriter(addQuoteEscapes) {
    text_ = std::move(buffer);
    text_.resize(text_.capacity());
  }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  /// The name of the next member of the open object.
  void Key(std::string_view key);

  void String(std::string_view text);
  /// Inline: saved boards are millions of small integers.
  void Int(std::int64_t value) {
    char* at = Room(kLongestInt + 1);
    if (needsComma_) *at++ = ',';
    needsComma_ = true;
    used_ = static_cast<std::size_t>(Digits(at, value) - text_.data());
  }
  /// An array of integers, in one go.
  void IntArray(const int* values, std::size_t count);
  /// An array of two integers per item, one after the other: [a0,b0,a1,b1,...], where
  /// `pairOf(item)` gives an item's two (a saved board line's rows and columns).
  template <typename Items, typename PairOf>
  void FlatPairArray(const Items& items, PairOf pairOf) {
    Separate();
    char* at = Room(items.size() * 2 * (kLongestInt + 1) + 2);
    *at++ = '[';
    bool first = true;
    for (const auto& item : items) {
      const auto [a, b] = pairOf(item);
      if (!first) *at++ = ',';
      first = false;
      at = Digits(at, a);
      *at++ = ',';
      at = Digits(at, b);
    }
    *at++ = ']';
    used_ = static_cast<std::size_t>(at - text_.data());
  }
  void Bool(bool value);
  void Null();
  /// A whole value: objects in member order, arrays, strings, booleans, numbers and null.
  void Value(const SaveData& value);
  /// A value this writer (or another like it) wrote earlier, as it was written.
  void Raw(std::string_view json);

  /// Makes room for this many more bytes (large sections know roughly how much they write).
  void Reserve(std::size_t bytes) { Room(bytes); }

  [[nodiscard]] std::string_view Text() const { return {text_.data(), used_}; }
  [[nodiscard]] std::string Take() {
    text_.resize(used_);
    used_ = 0;
    return std::move(text_);
  }
  /// Empty, or why the text would not read back as JSON (the first such string or number).
  [[nodiscard]] const std::string& Problem() const { return problem_; }

 private:
  static constexpr std::size_t kLongestInt = 20;  // "-9223372036854775808"

  static char* Digits(char* at, std::int64_t value) {
    if (value >= 0 && value < 100) {
      if (value >= 10) *at++ = static_cast<char>('0' + value / 10);
      *at++ = static_cast<char>('0' + value % 10);
      return at;
    }
    return std::to_chars(at, at + kLongestInt, value).ptr;
  }
  // The text grows in a buffer larger than what is written; used_ is the written part.
  char* Room(std::size_t bytes) {
    if (used_ + bytes > text_.size()) Grow(bytes);
    return text_.data() + used_;
  }
  void Grow(std::size_t bytes);
  void Put(std::string_view text) {
    char* at = Room(text.size());
    std::copy(text.begin(), text.end(), at);
    used_ += text.size();
  }
  void Separate() {
    if (needsComma_) Put(std::string_view(",", 1));
    needsComma_ = true;
  }
  void Open(char bracket) {
    Separate();
    Put(std::string_view(&bracket, 1));
    needsComma_ = false;
  }
  void Close(char bracket) {
    Put(std::string_view(&bracket, 1));
    needsComma_ = true;
  }
  void Quoted(std::string_view text);
  void NoteProblem(std::string problem);

  std::string_view quote_;
  std::string text_;
  std::size_t used_ = 0;
  std::string problem_;
  bool needsComma_ = false;
};

}  // namespace Korb
