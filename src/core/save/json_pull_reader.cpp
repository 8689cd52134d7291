/*
 * Walks the text with one cursor, at_, and keeps a stack of the containers the caller has entered.
 * Skip goes through whole values by recursion without touching that stack. Values have to be taken
 * strictly in order: after NextElement or NextMember returns true, the caller reads, enters or
 * skips that value before asking for the next. Fail records the first fault and sets failed_,
 * which turns later reads into defaults and ends the caller's loops.
 */
#include "core/save/json_pull_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace Korb {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Splits the code point into groups of six bits behind a lead byte that tells the length: U+20AC
// becomes E2 82 AC. ScanEscape has already ruled out lone surrogates.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

int ClampToInt(double value) {
  // The range checks come before the cast, because converting a double outside the int range is
  // undefined. Infinity clamps too; NaN passes both tests, so the caller has to filter it out.
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // truncates toward zero
}

}  // namespace

JsonPullReader::JsonPullReader(std::string_view text)
    : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // begin_ stays at the byte order mark, so offsets, and columns on the first line, count its
  // three bytes.
  if (text.substr(0, kBom.size()) == kBom) at_ += kBom.size();
}

bool JsonPullReader::Fail(std::string_view what) {
  if (failed_) return false;
  failed_ = true;
  const char* where = std::min(at_, end_);
  const auto line = 1 + std::count(begin_, where, '\n');
  const char* lineStart = where;
  while (lineStart > begin_ && lineStart[-1] != '\n') --lineStart;
  error_ = fmt::format("line {}, column {}: {}", line, where - lineStart + 1, what);
  return false;
}

// Judges by the first character only, moving past white space but not into the value: a word
// starting with t counts as Bool here, and ScanLiteral finds out later whether it is true.
JsonPullReader::Kind JsonPullReader::Peek() {
  if (failed_) return Kind::None;
  SkipSpace();
  if (at_ >= end_) return Kind::None;
  switch (*at_) {
    case '{':
      return Kind::Object;
    case '[':
      return Kind::Array;
    case '"':
      return Kind::String;
    case 't':
    case 'f':
      return Kind::Bool;
    case 'n':
      return Kind::Null;
    case ']':
    case '}':
      return Kind::None;
    default:
      return *at_ == '-' || IsDigit(*at_) ? Kind::Number : Kind::None;
  }
}

bool JsonPullReader::StepInto(bool isObject) {
  if (static_cast<int>(open_.size()) >= kMaxDepth) {
    return Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
  }
  ++at_;
  open_.push_back({isObject, true});
  return true;
}

bool JsonPullReader::EnterArray() {
  if (Peek() != Kind::Array) {
    Skip();
    return false;
  }
  return StepInto(false);
}

bool JsonPullReader::EnterObject() {
  if (Peek() != Kind::Object) {
    Skip();
    return false;
  }
  return StepInto(true);
}

// Between two items of the innermost container: its end (stepping out), or the comma before the next.
bool JsonPullReader::AfterItem(char close) {
  SkipSpace();
  if (at_ < end_ && *at_ == close) {
    ++at_;
    open_.pop_back();
    return false;
  }
  // For [1,2] the first call finds the flag set and asks for no comma, the second takes the comma
  // before 2, and the third meets the bracket above and pops the stack. An element left unread
  // would stand where the comma is expected and fail here.
  if (!open_.back().first) {
    if (at_ >= end_ || *at_ != ',') return Fail(fmt::format("expected ',' or '{}'", close));
    ++at_;
    SkipSpace();
    if (at_ < end_ && *at_ == close) return Fail(fmt::format("a comma before '{}'", close));
  }
  open_.back().first = false;
  if (at_ >= end_) return Fail("the text ends inside an array or object");
  return true;
}

bool JsonPullReader::NextElement() {
  if (failed_) return false;
  if (open_.empty() || open_.back().isObject) return Fail("not inside an array");
  return AfterItem(']');
}

bool JsonPullReader::NextMember(std::string_view& key) {
  if (failed_) return false;
  if (open_.empty() || !open_.back().isObject) return Fail("not inside an object");
  if (!AfterItem('}')) return false;
  if (*at_ != '"') return Fail("expected a member name in quotes");
  // Names without escapes are handed out in place.
  const char* start = at_ + 1;
  const char* scan = start;
  while (scan < end_ && *scan != '"' && *scan != '\\' && static_cast<unsigned char>(*scan) >= 0x20 &&
         static_cast<unsigned char>(*scan) < 0x80) {
    ++scan;
  }
  // The fast path moves the cursor only when it reaches the closing quote. An escape, a control
  // character or a non-ASCII byte leaves it at the opening quote, where ScanString starts over and
  // checks the name in full.
  if (scan < end_ && *scan == '"') {
    key = std::string_view(start, static_cast<std::size_t>(scan - start));
    at_ = scan + 1;
  } else {
    keyBuffer_.clear();
    if (!ScanString(&keyBuffer_)) return false;
    key = keyBuffer_;
  }
  SkipSpace();
  if (at_ >= end_ || *at_ != ':') return Fail("expected ':' after a member name");
  ++at_;
  SkipSpace();
  if (at_ >= end_) return Fail("the text ends where a value belongs");
  return true;
}

// Works only between items: a value that NextMember or NextElement has announced must be read
// first, or the next call finds it where a comma belongs. A fault also ends the loops, since both
// calls then return false.
void JsonPullReader::Leave() {
  if (failed_ || open_.empty()) return;
  if (open_.back().isObject) {
    std::string_view key;
    while (NextMember(key)) Skip();
  } else {
    while (NextElement()) Skip();
  }
}

int JsonPullReader::ReadInt(int defaultValue) {
  if (Peek() != Kind::Number) {
    Skip();
    return defaultValue;
  }
  const char* begin = nullptr;
  bool integral = false;
  // ScanNumber leaves the cursor just past the token, and NumberToInt takes the token's end from
  // there, so nothing may move at_ between the two calls.
  if (!ScanNumber(begin, integral)) return defaultValue;
  return NumberToInt(begin, integral, defaultValue);
}

bool JsonPullReader::ReadExactInt(int& value) {
  if (Peek() != Kind::Number) {
    Skip();
    value = 0;
    return false;
  }
  const char* begin = nullptr;
  bool integral = false;
  if (!ScanNumber(begin, integral)) {
    value = 0;
    return false;
  }
  value = NumberToInt(begin, integral, 0);
  return IsExactInt(begin, integral);
}

// The token just scanned (from `begin` to the cursor) is a plain integer that fits an int.
bool JsonPullReader::IsExactInt(const char* begin, bool integral) const {
  if (!integral) return false;
  const bool negative = *begin == '-';
  const char* digits = negative ? begin + 1 : begin;
  // No int has more than ten digits, and ScanNumber lets no leading zeros through, so a longer
  // token is out of range. Ten digits fit the 64-bit sum: 2147483648 is computed exactly and then
  // rejected, while -2147483648 passes.
  if (at_ - digits > 10) return false;
  std::int64_t value = 0;
  for (const char* d = digits; d < at_; ++d) value = value * 10 + (*d - '0');
  if (negative) value = -value;
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

int JsonPullReader::NumberToInt(const char* begin, bool integral, int defaultValue) const {
  const bool negative = *begin == '-';
  const char* digits = negative ? begin + 1 : begin;
  // Eighteen digits always fit in 64 bits, nineteen may not. 3000000000 therefore takes this path
  // and clamps to 2147483647.
  if (integral && at_ - digits <= 18) {
    std::int64_t value = 0;
    for (const char* d = digits; d < at_; ++d) value = value * 10 + (*d - '0');
    if (negative) value = -value;
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  // Fractions, exponents and very long numbers: the game never writes them, but they read as the
  // engine's reader reads them.
  const std::string number(begin, at_);
  // strtod needs a terminated string, hence the copy. -2.7 gives -2 and 1e3 gives 1000; a huge
  // exponent becomes infinity, which ClampToInt clamps.
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isnan(value) ? defaultValue : ClampToInt(value);
}

// Reads the list without pushing it on open_, so it is entered and left within this one call.
// Elements are appended to what out already holds, and those read before a fault stay in it.
bool JsonPullReader::ReadIntArray(std::vector<int>& out, std::size_t* inexact) {
  if (Peek() != Kind::Array) {
    Skip();
    return false;
  }
  if (static_cast<int>(open_.size()) >= kMaxDepth) return Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
  ++at_;
  SkipSpace();
  if (at_ < end_ && *at_ == ']') {
    ++at_;
    return true;
  }
  for (;;) {
    int fast = 0;
    // [12,7] goes through here whole: 12 with its comma, then 7 with the bracket. In [3, -4] the
    // space after the comma makes FastInt take nothing, and 3 is read again below by the full
    // rules.
    switch (FastInt(fast)) {
      case Fast::Next:
        out.push_back(fast);
        continue;
      case Fast::End:
        out.push_back(fast);
        return true;
      case Fast::Slow:
        break;
    }
    SkipSpace();
    if (at_ < end_ && (*at_ == '-' || IsDigit(*at_))) {
      const char* begin = nullptr;
      bool integral = false;
      if (!ScanNumber(begin, integral)) return false;
      out.push_back(NumberToInt(begin, integral, 0));
      if (inexact != nullptr && !IsExactInt(begin, integral)) ++*inexact;
    } else {
      // One level deeper than open_ says, since this array is not on the stack; otherwise nested
      // lists could pass the limit by one.
      if (!SkipValue(static_cast<int>(open_.size()) + 1)) return false;
      out.push_back(0);  // not a number: reads as the default
      if (inexact != nullptr) ++*inexact;
    }
    SkipSpace();
    if (at_ < end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    if (at_ >= end_ || *at_ != ',') return Fail("expected ',' or ']'");
    ++at_;
    SkipSpace();
    if (at_ < end_ && *at_ == ']') return Fail("a comma before ']'");
  }
}

bool JsonPullReader::ReadBool(bool defaultValue) {
  if (Peek() != Kind::Bool) {
    Skip();
    return defaultValue;
  }
  if (*at_ == 't') return ScanLiteral("true") || defaultValue;
  return ScanLiteral("false") ? false : defaultValue;
}

std::string JsonPullReader::ReadString(std::string_view defaultValue) {
  if (Peek() != Kind::String) {
    Skip();
    return std::string(defaultValue);
  }
  std::string out;
  if (!ScanString(&out)) return std::string(defaultValue);
  return out;
}

void JsonPullReader::Skip() {
  if (!failed_) SkipValue(static_cast<int>(open_.size()));
}

// A container still open counts as a fault, so the caller has to run its loops to the end or call
// Leave first.
bool JsonPullReader::Finish() {
  if (failed_) return false;
  if (!open_.empty()) return Fail("an array or object is not closed");
  SkipSpace();
  if (at_ != end_) return Fail("more text after the value");
  return true;
}

// depth is the number of containers around the value. The recursion carries it down in place of
// open_, and the limit also bounds how deep the call stack can grow.
bool JsonPullReader::SkipValue(int depth) {
  SkipSpace();
  if (at_ >= end_) return Fail("the text ends where a value belongs");
  switch (*at_) {
    case '{':
      return SkipObject(depth + 1);
    case '[':
      return SkipArray(depth + 1);
    case '"':
      return ScanString(nullptr);
    case 't':
      return ScanLiteral("true");
    case 'f':
      return ScanLiteral("false");
    case 'n':
      return ScanLiteral("null");
    default: {
      if (*at_ != '-' && !IsDigit(*at_)) return Fail(fmt::format("unexpected character '{}'", *at_));
      const char* begin = nullptr;
      bool integral = false;
      return ScanNumber(begin, integral);
    }
  }
}

bool JsonPullReader::SkipArray(int depth) {
  if (depth > kMaxDepth) return Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
  ++at_;
  SkipSpace();
  if (at_ < end_ && *at_ == ']') {
    ++at_;
    return true;
  }
  for (;;) {
    int fast = 0;
    switch (FastInt(fast)) {
      case Fast::Next:
        continue;
      case Fast::End:
        return true;
      case Fast::Slow:
        break;
    }
    // After a comma this also rejects a closing bracket, which SkipValue takes for an unexpected
    // character, so [1,] fails.
    if (!SkipValue(depth)) return false;
    SkipSpace();
    if (at_ < end_ && *at_ == ']') {
      ++at_;
      return true;
    }
    if (at_ >= end_ || *at_ != ',') return Fail("expected ',' or ']'");
    ++at_;
  }
}

bool JsonPullReader::SkipObject(int depth) {
  if (depth > kMaxDepth) return Fail(fmt::format("nesting deeper than {} levels", kMaxDepth));
  ++at_;
  SkipSpace();
  if (at_ < end_ && *at_ == '}') {
    ++at_;
    return true;
  }
  for (;;) {
    SkipSpace();
    if (at_ >= end_ || *at_ != '"') return Fail("expected a member name in quotes");
    if (!ScanString(nullptr)) return false;
    SkipSpace();
    if (at_ >= end_ || *at_ != ':') return Fail("expected ':' after a member name");
    ++at_;
    if (!SkipValue(depth)) return false;
    SkipSpace();
    if (at_ < end_ && *at_ == '}') {
      ++at_;
      return true;
    }
    if (at_ >= end_ || *at_ != ',') return Fail("expected ',' or '}'");
    ++at_;
  }
}

bool JsonPullReader::ScanLiteral(std::string_view literal) {
  // The length is compared first, so that the view never reaches past the end. A longer word such
  // as truex matches its first four letters, and the x then fails where a comma, a bracket or the
  // end of the text is expected.
  if (static_cast<std::size_t>(end_ - at_) < literal.size() || std::string_view(at_, literal.size()) != literal) {
    return Fail("unexpected word (not true, false or null)");
  }
  at_ += literal.size();
  return true;
}

bool JsonPullReader::ScanNumber(const char*& begin, bool& integral) {
  begin = at_;
  integral = true;
  if (at_ < end_ && *at_ == '-') ++at_;
  if (at_ >= end_ || !IsDigit(*at_)) return Fail("a number needs a digit");
  // A leading zero stands alone: in 012 the token ends after the 0, and the 1 then fails as a
  // missing comma or as extra text.
  if (*at_ == '0') {
    ++at_;
  } else {
    while (at_ < end_ && IsDigit(*at_)) ++at_;
  }
  if (at_ < end_ && *at_ == '.') {
    integral = false;
    ++at_;
    if (at_ >= end_ || !IsDigit(*at_)) return Fail("a digit must follow the decimal point");
    while (at_ < end_ && IsDigit(*at_)) ++at_;
  }
  if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
    integral = false;
    ++at_;
    if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
    if (at_ >= end_ || !IsDigit(*at_)) return Fail("a digit must follow the exponent");
    while (at_ < end_ && IsDigit(*at_)) ++at_;
  }
  return true;
}

// At the opening quote; `out` (when given) receives the unescaped text.
bool JsonPullReader::ScanString(std::string* out) {
  ++at_;
  // run marks the start of text not yet copied. Checked UTF-8 sequences stay inside the run and
  // are copied with it; an escape closes it and starts a new one behind itself.
  const char* run = at_;
  for (;;) {
    while (at_ < end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
           static_cast<unsigned char>(*at_) < 0x80) {
      ++at_;
    }
    if (at_ >= end_) return Fail("a string is not closed");
    const auto c = static_cast<unsigned char>(*at_);
    if (c == '"') {
      if (out != nullptr) out->append(run, at_);
      ++at_;
      return true;
    }
    if (c == '\\') {
      if (out != nullptr) out->append(run, at_);
      if (!ScanEscape(out)) return false;
      run = at_;
    } else if (c < 0x20) {
      return Fail("a control character inside a string");
    } else if (!ScanUtf8()) {
      return false;
    }
  }
}

bool JsonPullReader::ScanEscape(std::string* out) {
  ++at_;  // the backslash
  if (at_ >= end_) return Fail("a string is not closed");
  const char c = *at_++;
  char plain = 0;
  switch (c) {
    case '"':
    case '\\':
    case '/':
      plain = c;
      break;
    case 'b':
      plain = '\b';
      break;
    case 'f':
      plain = '\f';
      break;
    case 'n':
      plain = '\n';
      break;
    case 'r':
      plain = '\r';
      break;
    case 't':
      plain = '\t';
      break;
    case 'u':
      break;
    default:
      return Fail(fmt::format("unknown escape '\\{}'", c));
  }
  if (plain != 0) {
    if (out != nullptr) *out += plain;
    return true;
  }
  auto readHex = [this](std::uint32_t& code) {
    if (end_ - at_ < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(at_[i]);
      if (digit < 0) return false;
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    at_ += 4;
    return true;
  };
  std::uint32_t code = 0;
  if (!readHex(code)) return Fail("\\u needs four hexadecimal digits");
  if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a low surrogate without its high surrogate");
  if (code >= 0xD800 && code <= 0xDBFF) {
    std::uint32_t low = 0;
    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return Fail("a high surrogate without its low surrogate");
    at_ += 2;
    if (!readHex(low) || low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without its low surrogate");
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (out != nullptr) AppendUtf8(*out, code);
  return true;
}

// One UTF-8 sequence starting at a byte of 0x80 or above: well formed (no overlong forms, no
// surrogates, nothing above U+10FFFF), as JSON text must be.
bool JsonPullReader::ScanUtf8() {
  const auto* bytes = reinterpret_cast<const unsigned char*>(at_);
  const auto left = static_cast<std::size_t>(end_ - at_);
  const unsigned char lead = bytes[0];
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would be an overlong form, after ED one above 9F a
    // surrogate. F0 and F4 below are limited the same way, against overlong forms and values past
    // U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return Fail("a string holds bytes that are not UTF-8");
  }
  // The length test has to come first, as it keeps bytes[1] and the loop below inside the text.
  if (left < length || bytes[1] < low || bytes[1] > high) return Fail("a string holds bytes that are not UTF-8");
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(bytes[i])) return Fail("a string holds bytes that are not UTF-8");
  }
  at_ += length;
  return true;
}

}  // namespace Korb
