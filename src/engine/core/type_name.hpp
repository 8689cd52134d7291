#pragma once
// A stable, readable name for a type, with its namespaces ("Korb::Pintara::GameManager"), taken
// from the compiler's function signature at compile time instead of a mangled RTTI name.

#include <string_view>

namespace engine {

namespace detail {
template <typename T>
constexpr std::string_view RawTypeName() {
  return __PRETTY_FUNCTION__;
}

template <typename T>
constexpr std::string_view ExtractTypeName() {
  // gcc:   "constexpr std::string_view engine::detail::RawTypeName() [with T = X; std::string_view = ...]"
  // clang: "std::string_view engine::detail::RawTypeName() [T = X]"
  std::string_view raw = RawTypeName<T>();
  std::size_t start = raw.find("T = ");
  if (start == std::string_view::npos) return raw;
  start += 4;
  std::size_t end = raw.find_first_of(";]", start);
  return raw.substr(start, end - start);
}
}  // namespace detail

/// Full name with namespaces, e.g. "Korb::Pintara::GameManager".
template <typename T>
constexpr std::string_view FullTypeName() {
  return detail::ExtractTypeName<T>();
}

/// The name without namespaces (and without template arguments' namespaces untouched), e.g. "GameManager".
template <typename T>
constexpr std::string_view SimpleTypeName() {
  std::string_view full = FullTypeName<T>();
  std::string_view head = full.substr(0, full.find('<'));
  std::size_t colon = head.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
