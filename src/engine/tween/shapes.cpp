#include "engine/tween/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween::shape {
namespace {

// A stateless hash (a 32-bit finaliser) so a shake needs no stored random numbers and can be
// evaluated at any point in any order.
std::uint32_t Hash(std::uint32_t seed, std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = seed ^ (a * 0x9E3779B9u) ^ (b * 0x85EBCA6Bu);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float ShakePoint(std::uint32_t seed, int component, int point, int points) {
  if (point <= 0 || point >= points) return 0.0f;
  const std::uint32_t h = Hash(seed, static_cast<std::uint32_t>(component), static_cast<std::uint32_t>(point));
  // Magnitudes stay above a third of the envelope so every point reads as a shake, not a drift.
  const float magnitude = 0.35f + 0.65f * static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
  // The first component swings back and forth on every point; the others pick a side at random.
  const bool negative = component == 0 ? (point % 2) == 0 : (h & 1u) != 0;
  const float envelope = 1.0f - static_cast<float>(point) / static_cast<float>(points);
  return (negative ? -magnitude : magnitude) * envelope;
}

}  // namespace

float JumpArc(float progress, int count) {
  if (!(progress > 0.0f) || progress >= 1.0f || count <= 0) return 0.0f;
  const float x = progress * static_cast<float>(count);
  const float f = x - std::floor(x);
  return 4.0f * f * (1.0f - f);
}

int ShakePoints(float duration, int vibrato) {
  const float points = std::round(std::max(0.0f, duration) * static_cast<float>(std::max(1, vibrato)));
  return static_cast<int>(std::clamp(points, 2.0f, 100000.0f));
}

float ShakeNoise(std::uint32_t seed, int component, int points, float progress) {
  if (!(progress > 0.0f) || progress >= 1.0f || points < 2) return 0.0f;
  const float x = progress * static_cast<float>(points);
  const int k = static_cast<int>(std::floor(x));
  const float f = x - static_cast<float>(k);
  const float a = ShakePoint(seed, component, k, points);
  const float b = ShakePoint(seed, component, k + 1, points);
  return a + (b - a) * f;
}

float PunchCurve(float progress, int vibrato, float elasticity) {
  if (!(progress > 0.0f) || progress >= 1.0f) return 0.0f;
  float s = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)) * progress);
  if (s < 0.0f) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return s * (1.0f - progress);
}

}  // namespace engine::tween::shape
