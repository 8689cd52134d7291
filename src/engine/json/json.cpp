/*
 * Turns JSON text into an immutable tree held by a shared pointer and answers every lookup with
 * another Node. Parse strips a byte order mark, scans the nesting depth and only then hands the
 * text to the library; a failure in either step ends in the null node. Lookups check the value's
 * kind first, then return a child that points into the same tree and shares its ownership. Typed
 * reads test the stored type before converting: AsInt and AsLong go through ToIntegral, and
 * AsFloat narrows what AsDouble gives.
 */
#include "engine/json/json.hpp"

#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

namespace engine::json {
namespace {

using Json = Node::Json;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// nlohmann's own parser keeps its nesting on the heap, but the game's code (and nlohmann's copy and
// dump) walk documents recursively, so the depth is checked before anything is built. Brackets inside
// strings do not count; an unterminated string is left for the parser to report.
bool CheckDepth(std::string_view text, std::string* error) {
  int depth = 0;
  int line = 1;
  int column = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    ++column;
    if (c == '\n') {
      ++line;
      column = 0;
    }
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in "a\"[" does not end the string and the
        // bracket after it stays uncounted.
        ++i;
        ++column;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The 512th open bracket still passes; the 513th fails, with the position of that bracket.
      // Columns count bytes, not characters.
      if (++depth > Node::kMaxDepth) {
        if (error != nullptr) {
          *error = fmt::format("line {}, column {}: nesting deeper than {} levels", line, column, Node::kMaxDepth);
        }
        return false;
      }
    } else if (c == ']' || c == '}') {
      // A stray closing bracket may take the depth below zero; that is harmless here, since the
      // parser rejects such text afterwards.
      --depth;
    }
  }
  return true;
}

// "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ..." reads better
// without the library's prefix.
std::string ParseErrorText(const char* what) {
  std::string_view text(what);
  constexpr std::string_view kMarker = "parse error at ";
  if (const auto at = text.find(kMarker); at != std::string_view::npos) text.remove_prefix(at + kMarker.size());
  return std::string(text);
}

// Clamps instead of casting blindly, because converting an out-of-range double to an integer is
// undefined. For int, 3000000000 gives 2147483647, -2.7 gives -2, and a string or bool gives the
// default. The library stores signed, unsigned and floating numbers as separate types, so each
// needs its own range test.
template <typename T>
T ToIntegral(const Json* value, T defaultValue) {
  using Limits = std::numeric_limits<T>;
  if (value == nullptr) return defaultValue;
  switch (value->type()) {
    case Json::value_t::number_integer: {
      const auto number = value->get<std::int64_t>();
      if (number > static_cast<std::int64_t>(Limits::max())) return Limits::max();
      if (number < static_cast<std::int64_t>(Limits::min())) return Limits::min();
      return static_cast<T>(number);
    }
    case Json::value_t::number_unsigned: {
      const auto number = value->get<std::uint64_t>();
      // No lower test is needed for an unsigned value. The limit is widened to 64 bits before
      // comparing, so nothing is cut off first.
      return number > static_cast<std::uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(number);
    }
    case Json::value_t::number_float: {
      const auto number = value->get<double>();
      // NaN must be caught before the range tests: it fails both comparisons and would reach the
      // cast.
      if (std::isnan(number)) return defaultValue;
      // Compared in double: the limits of int64 round to +-2^63 there, so ">=" is the exact test.
      if (number >= static_cast<double>(Limits::max())) return Limits::max();
      if (number <= static_cast<double>(Limits::min())) return Limits::min();
      return static_cast<T>(number);  // truncates toward zero
    }
    default:
      return defaultValue;
  }
}

}  // namespace

Node Node::Parse(std::string_view text, std::string* error) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  // Runs after the mark is removed, so columns on the first line do not count its three bytes.
  if (!CheckDepth(text, error)) return {};
  try {
    return Node(std::make_shared<const Json>(Json::parse(text.begin(), text.end())));
  } catch (const Json::parse_error& e) {
    if (error != nullptr) *error = ParseErrorText(e.what());
  } catch (const std::exception& e) {
    // Catches what is not a syntax error, such as the library's out-of-range exception for 1e999;
    // that message keeps its prefix.
    if (error != nullptr) *error = e.what();
  }
  return {};
}

Node Node::FromJson(Json value) { return Node(std::make_shared<const Json>(std::move(value))); }

Node Node::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const auto found = value_->find(key);
  return found == value_->end() ? Node{} : Child(*found);
}

Node Node::operator[](std::size_t index) const {
  // The bound is tested here because the library's const operator[] does not check it.
  if (!IsArray() || index >= value_->size()) return {};
  return Child((*value_)[index]);
}

bool Node::Has(std::string_view key) const { return IsObject() && value_->find(key) != value_->end(); }

std::size_t Node::Count() const { return IsArray() || IsObject() ? value_->size() : 0; }

std::vector<std::string> Node::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  // Borrows the member list by reference, which avoids copying the whole object just to walk it.
  const auto& members = value_->get_ref<const Json::object_t&>();
  keys.reserve(members.size());
  for (const auto& member : members) keys.push_back(member.first);
  return keys;
}

std::vector<std::pair<std::string, Node>> Node::Members() const {
  std::vector<std::pair<std::string, Node>> members;
  if (!IsObject()) return members;
  const auto& object = value_->get_ref<const Json::object_t&>();
  members.reserve(object.size());
  for (const auto& member : object) members.emplace_back(member.first, Child(member.second));
  return members;
}

Node::Iterator Node::begin() const { return Iterator(*this, 0); }

// Iterators compare by index alone, so an end of 0 equals begin and the loop body never runs. An
// object also iterates as empty, although Count() reports its members.
Node::Iterator Node::end() const { return Iterator(*this, IsArray() ? value_->size() : 0); }

int Node::AsInt(int defaultValue) const { return ToIntegral<int>(value_.get(), defaultValue); }

std::int64_t Node::AsLong(std::int64_t defaultValue) const {
  return ToIntegral<std::int64_t>(value_.get(), defaultValue);
}

double Node::AsDouble(double defaultValue) const {
  if (!IsNumber()) return defaultValue;
  switch (value_->type()) {
    case Json::value_t::number_integer:
      return static_cast<double>(value_->get<std::int64_t>());
    case Json::value_t::number_unsigned:
      return static_cast<double>(value_->get<std::uint64_t>());
    default:
      return value_->get<double>();
  }
}

float Node::AsFloat(float defaultValue) const {
  // Tested here as well as in AsDouble, so that the caller's own default comes back rather than
  // AsDouble's 0.
  if (!IsNumber()) return defaultValue;
  // Converting a double beyond float's range is undefined, so finite values clamp to its limits.
  constexpr double kMax = std::numeric_limits<float>::max();
  const double number = AsDouble();
  // 1e300 becomes the largest float, while infinity passes through unchanged and NaN fails both
  // comparisons and stays NaN.
  if (number > kMax && std::isfinite(number)) return std::numeric_limits<float>::max();
  if (number < -kMax && std::isfinite(number)) return std::numeric_limits<float>::lowest();
  return static_cast<float>(number);
}

bool Node::AsBool(bool defaultValue) const { return IsBool() ? value_->get<bool>() : defaultValue; }

std::string Node::AsString(std::string_view defaultValue) const {
  return IsString() ? value_->get_ref<const std::string&>() : std::string(defaultValue);
}

// The reference is valid only while some node of the document lives, so keep the Node while using
// it. The null node refers to a static value that is never destroyed before exit.
const Node::Json& Node::Raw() const {
  static const Json kNull;
  return value_ != nullptr ? *value_ : kNull;
}

}  // namespace engine::json
