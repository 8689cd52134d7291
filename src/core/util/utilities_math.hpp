#pragma once
// The framework's small helpers over values and lists (part of Korb::Utilities; the other parts
// are utilities_text.hpp, utilities_files.hpp, utilities_input.hpp and utilities_scene.hpp).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/log/log.hpp"
#include "platform/geometry.hpp"

namespace Korb::Utilities {

/// Milliseconds since 1970-01-01 00:00 UTC, by the system clock.
[[nodiscard]] double SystemTimeInMilliseconds();

/// A new list of func(item) for each item, in order.
template <typename T, typename Func>
[[nodiscard]] auto Map(const std::vector<T>& list, Func func) {
  std::vector<std::decay_t<decltype(func(list.front()))>> mapped;
  mapped.reserve(list.size());
  for (const T& item : list) mapped.push_back(func(item));
  return mapped;
}

/// Removes from the list itself, walking from the end, every item for which func is true.
template <typename T, typename Func>
void Filter(std::vector<T>& list, Func func) {
  for (std::size_t i = list.size(); i-- > 0;) {
    if (func(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

template <typename T>
void SwapValue(T& value1, T& value2) {
  std::swap(value1, value2);
}

[[nodiscard]] inline float EaseIn(float t) { return t * t * t; }
[[nodiscard]] inline float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

/// 'A'..'Z' as 'a'..'z'; every other character as it is.
[[nodiscard]] inline char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// The largest n from min(a, b) down to 2 that divides both; 1 when there is none (or min < 2).
[[nodiscard]] int GCD(int a, int b);

/// `v` turned counter-clockwise by `degrees`.
[[nodiscard]] platform::Vec2 Rotate(platform::Vec2 v, float degrees);

/// True when both lists hold the same items in any order. Matched pairs are removed from both
/// lists as they are found: on success both are left empty, on failure partly consumed. False at
/// once when the counts differ (the lists are then untouched).
template <typename T>
[[nodiscard]] bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
  if (list1.size() != list2.size()) return false;
  while (!list1.empty()) {
    auto match = std::find(list2.begin(), list2.end(), list1.back());
    if (match == list2.end()) return false;
    list2.erase(match);
    list1.pop_back();
  }
  return true;
}

/// One info line with the items' text forms joined by ", ".
template <typename T>
void PrintList(const std::vector<T>& list) {
  engine::Log::Info(fmt::format("{}", fmt::join(list, ", ")));
}

}  // namespace Korb::Utilities
