#pragma once
// A validating JSON reader that walks the text once, front to back, without building a document:
// the save file can hold thousands of saved boards, and a parsed document of millions of small
// integers costs more than ten times what reading them straight into the game's records does.
//
// The caller walks the structure and takes what it wants; everything it does not take is skipped
// and still checked. Reads are lenient like the engine's JSON reader (a value of another kind reads
// as the default), while the text itself must be strict JSON (RFC 8259, UTF-8, nested at most
// kMaxDepth deep); the first fault stops the reader, and every read after it gives the default.
//
//   Korb::JsonPullReader in(text);
//   if (in.EnterObject()) {
//     std::string_view key;
//     while (in.NextMember(key)) {
//       if (key == "hint_amount") hints = in.ReadInt();
//       else in.Skip();
//     }
//   }
//   if (!in.Finish()) Log(in.Error());     // "line 1, column 17: ..."

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korb {

class JsonPullReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object, None };

  static constexpr int kMaxDepth = 512;

  explicit JsonPullReader(std::string_view text);

  /// The kind of the value at the cursor. None after a fault, at the end of the text, and where a
  /// container closes.
  [[nodiscard]] Kind Peek();

  /// At an array: steps into it and returns true. Otherwise skips the value and returns false.
  bool EnterArray();
  /// Inside an array: true when another element follows (the cursor is then at it, and the caller
  /// reads or skips it); false when the array ends, which steps out of it.
  bool NextElement();
  /// At an object: steps into it and returns true. Otherwise skips the value and returns false.
  bool EnterObject();
  /// Inside an object: true with the next member's name (good until the next call), the cursor at
  /// its value; false when the object ends, which steps out of it.
  bool NextMember(std::string_view& key);
  /// Skips what is left of the innermost open array or object and steps out of it.
  void Leave();

  /// At an array: appends its elements to `out`, each read as ReadInt reads it, and returns true.
  /// Otherwise skips the value and returns false. (The saved boards are long lists of small
  /// integers; this reads them without a call per element.) When `inexact` is given it counts the
  /// elements that were not whole numbers in the int range (read as ReadInt reads them).
  bool ReadIntArray(std::vector<int>& out, std::size_t* inexact = nullptr);
  /// A number as an int: a fraction truncates toward zero, a value out of range clamps. Any other
  /// kind of value is skipped and reads as `defaultValue`.
  int ReadInt(int defaultValue = 0);
  /// A whole number in the int range, written without fraction or exponent, as the game writes
  /// them: true with the number in `value`. Anything else is skipped (checked) and gives false, with
  /// `value` as ReadInt would read it (0 for a value of another kind).
  bool ReadExactInt(int& value);
  bool ReadBool(bool defaultValue = false);
  /// A string, unescaped; any other kind of value is skipped and reads as `defaultValue`.
  std::string ReadString(std::string_view defaultValue = {});
  /// Skips one value of any kind, checking it.
  void Skip();

  /// Once the top value has been read: true when nothing but white space follows and no fault was
  /// met on the way.
  bool Finish();
  [[nodiscard]] bool Failed() const { return failed_; }
  /// Bytes from the start of the text to the cursor (after a member name: where its value starts).
  [[nodiscard]] std::size_t Offset() const { return static_cast<std::size_t>(at_ - begin_); }
  /// "line L, column C: what is wrong", or empty.
  [[nodiscard]] const std::string& Error() const { return error_; }

 private:
  struct Open {
    bool isObject;
    bool first;
  };

  void SkipSpace() {
    while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }
  bool Fail(std::string_view what);
  bool StepInto(bool isObject);
  bool AfterItem(char close);
  bool ScanString(std::string* out);
  bool ScanEscape(std::string* out);
  bool ScanUtf8();
  bool ScanNumber(const char*& begin, bool& integral);
  [[nodiscard]] int NumberToInt(const char* begin, bool integral, int defaultValue) const;
  [[nodiscard]] bool IsExactInt(const char* begin, bool integral) const;
  bool ScanLiteral(std::string_view literal);

  // The bulk of a save file: arrays of small non-negative integers without white space. FastInt
  // takes one such integer together with the ',' before the next one (Next) or the array's ']'
  // (End); for anything else (a sign, a fraction, a leading zero, ten digits, white space) it takes
  // nothing (Slow) and the full rules read the element.
  enum class Fast { Next, End, Slow };
  Fast FastInt(int& value) {
    const char* p = at_;
    if (p >= end_ || *p < '0' || *p > '9') return Fast::Slow;
    int number = *p++ - '0';
    if (number != 0) {
      for (int digits = 1; p < end_ && *p >= '0' && *p <= '9' && digits < 9; ++p, ++digits) {
        number = number * 10 + (*p - '0');
      }
    }
    if (p + 1 >= end_) return Fast::Slow;
    if (*p == ',' && p[1] >= '0' && p[1] <= '9') {
      at_ = p + 1;
      value = number;
      return Fast::Next;
    }
    if (*p != ']') return Fast::Slow;
    at_ = p + 1;
    value = number;
    return Fast::End;
  }
  bool SkipValue(int depth);
  bool SkipArray(int depth);
  bool SkipObject(int depth);

  const char* begin_;
  const char* at_;
  const char* end_;
  std::vector<Open> open_;
  std::string keyBuffer_;
  std::string error_;
  bool failed_ = false;
};

}  // namespace Korb
