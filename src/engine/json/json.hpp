#pragma once
// The lenient JSON reader the game reads its level files, save file and device profile through.
// A Node is a cheap, read-only view into a parsed document (the document lives as long as any of
// its nodes). Reads never throw: a missing member, an index out of range or a value of the wrong
// type reads as a null node or as the default (false, 0, "" or empty).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

class Node {
 public:
  /// Ordered so that keys come back in document order.
  using Json = nlohmann::ordered_json;

  /// Documents nested deeper than this are rejected, so hostile input cannot exhaust the stack of
  /// the code that walks them.
  static constexpr int kMaxDepth = 512;

  class Iterator;

  Node() = default;  // the null node

  /// Parses `text` (a UTF-8 BOM and surrounding white space are allowed). Invalid text gives a null
  /// node and, when `error` is given, a message with the line and column.
  [[nodiscard]] static Node Parse(std::string_view text, std::string* error = nullptr);
  /// Wraps a value built in code (tests, converters).
  [[nodiscard]] static Node FromJson(Json value);

  [[nodiscard]] bool IsNull() const { return value_ == nullptr || value_->is_null(); }
  [[nodiscard]] bool IsObject() const { return value_ != nullptr && value_->is_object(); }
  [[nodiscard]] bool IsArray() const { return value_ != nullptr && value_->is_array(); }
  [[nodiscard]] bool IsNumber() const { return value_ != nullptr && value_->is_number(); }
  [[nodiscard]] bool IsInteger() const { return value_ != nullptr && value_->is_number_integer(); }
  [[nodiscard]] bool IsString() const { return value_ != nullptr && value_->is_string(); }
  [[nodiscard]] bool IsBool() const { return value_ != nullptr && value_->is_boolean(); }

  /// The member `key`; a null node when missing or when this is not an object.
  [[nodiscard]] Node operator[](std::string_view key) const;
  /// The element `index`; a null node when out of range or when this is not an array.
  [[nodiscard]] Node operator[](std::size_t index) const;
  [[nodiscard]] bool Has(std::string_view key) const;
  /// Elements of an array or members of an object; 0 for anything else.
  [[nodiscard]] std::size_t Count() const;

  /// Object keys in document order (empty for anything else).
  [[nodiscard]] std::vector<std::string> Keys() const;
  /// Object members in document order. Prefer this to Keys() plus operator[] on large objects:
  /// lookup by key is linear in an ordered document.
  [[nodiscard]] std::vector<std::pair<std::string, Node>> Members() const;

  /// Range-for over the elements of an array; empty for anything else.
  [[nodiscard]] Iterator begin() const;
  [[nodiscard]] Iterator end() const;

  // Typed reads. Integers and floating point convert into each other: a fraction read as an integer
  // truncates toward zero, and a value outside the target's range clamps to its limits (NaN reads as
  // the default). Strings, bools and numbers never convert into each other.
  [[nodiscard]] int AsInt(int defaultValue = 0) const;
  [[nodiscard]] std::int64_t AsLong(std::int64_t defaultValue = 0) const;
  [[nodiscard]] float AsFloat(float defaultValue = 0.0f) const;
  [[nodiscard]] double AsDouble(double defaultValue = 0.0) const;
  [[nodiscard]] bool AsBool(bool defaultValue = false) const;
  [[nodiscard]] std::string AsString(std::string_view defaultValue = {}) const;

  /// The underlying value (a JSON null for the null node), for code that writes documents.
  [[nodiscard]] const Json& Raw() const;

 private:
  explicit Node(std::shared_ptr<const Json> value) : value_(std::move(value)) {}
  // Shares ownership of the whole document while pointing at this node's value.
  [[nodiscard]] Node Child(const Json& child) const { return Node(std::shared_ptr<const Json>(value_, &child)); }

  std::shared_ptr<const Json> value_;
};

class Node::Iterator {
 public:
  using value_type = Node;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  [[nodiscard]] Node operator*() const { return array_[index_]; }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  Iterator operator++(int) {
    Iterator before = *this;
    ++index_;
    return before;
  }
  [[nodiscard]] bool operator==(const Iterator& other) const { return index_ == other.index_; }
  [[nodiscard]] bool operator!=(const Iterator& other) const { return index_ != other.index_; }

 private:
  friend class Node;
  Iterator(Node array, std::size_t index) : array_(std::move(array)), index_(index) {}

  Node array_;
  std::size_t index_ = 0;
};

}  // namespace engine::json
