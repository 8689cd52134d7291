#pragma once
// A board coordinate: row 0 is the top row, column 0 the left column.

#include <cstddef>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace Korb::Pintara {

class CellPos {
 public:
  constexpr CellPos(int row, int col) : row_(row), col_(col) {}

  [[nodiscard]] constexpr int row() const { return row_; }
  [[nodiscard]] constexpr int col() const { return col_; }

  /// "3_12" for row 3, column 12.
  [[nodiscard]] std::string ToString() const { return fmt::format("{}_{}", row_, col_); }
  /// Equal positions hash equally (the hash of the text form).
  [[nodiscard]] std::size_t GetHashCode() const { return std::hash<std::string>{}(ToString()); }

  friend constexpr bool operator==(const CellPos&, const CellPos&) = default;

 private:
  int row_;
  int col_;
};

}  // namespace Korb::Pintara

template <>
struct std::hash<Korb::Pintara::CellPos> {
  std::size_t operator()(const Korb::Pintara::CellPos& pos) const noexcept {
    // Same equality classes as GetHashCode, without building a string on the drawing path.
    return std::hash<long long>{}((static_cast<long long>(pos.row()) << 32) ^ static_cast<unsigned>(pos.col()));
  }
};
