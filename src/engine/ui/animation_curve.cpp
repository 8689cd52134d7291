/*
 * Builds and samples a curve of keyframes joined by cubic Hermite segments. The constructor passes
 * its keys through AddKey, which keeps them sorted by time and replaces a key of equal time.
 * Evaluate needs that order for its binary search. Outside the keyed range the curve holds its end
 * values.
 */
#include "engine/ui/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With equal times the slope is 0 and the second key replaces the first, leaving a constant v1.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Smooth(const std::vector<std::pair<float, float>>& points) {
  std::vector<std::pair<float, float>> sorted = points;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    float slope = 0.0f;
    // Inner keys take the slope between their neighbours: for (0,0), (1,3), (4,8) the middle one
    // gets 8 / 4 = 2. The two ends stay flat.
    if (i > 0 && i + 1 < sorted.size()) {
      const float span = sorted[i + 1].first - sorted[i - 1].first;
      slope = span != 0.0f ? (sorted[i + 1].second - sorted[i - 1].second) / span : 0.0f;
    }
    keys.push_back({sorted[i].first, sorted[i].second, slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float time, const Keyframe& k) { return time < k.time; });
  // upper_bound stops past equal times, so a key with the same time can only be the one just
  // before.
  if (at != keys_.begin() && (at - 1)->time == key.time) {
    *(at - 1) = key;
    return static_cast<int>(at - 1 - keys_.begin());
  }
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN compares false with every key, so the search below would return end().
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // An infinite tangent makes a step: a's value holds until b's time.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. EaseInOut(0, 0,
  // 1, 10) at 0.25 gives h01 = 0.15625, so 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine::ui
