/*
 * Clock time, common divisors and rotation, with no state kept between calls.
 */
#include "core/util/utilities_math.hpp"

#include <chrono>

namespace Korb::Utilities {

double SystemTimeInMilliseconds() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

int GCD(int a, int b) {
  // Counting down makes the first hit the largest: for 12 and 18 it passes 12 to 7 and returns 6.
  for (int n = std::min(a, b); n >= 2; --n) {
    if (a % n == 0 && b % n == 0) return n;
  }
  return 1;
}

// (1, 0) turned by 90 degrees gives about (0, 1).
platform::Vec2 Rotate(platform::Vec2 v, float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(radians));
  const auto s = static_cast<float>(std::sin(radians));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Korb::Utilities
