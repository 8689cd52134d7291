#pragma once
// A keyframed curve: values at times, joined by cubic Hermite segments shaped by each key's in and
// out tangents (slopes). Values may leave 0..1, which is what an overshooting zoom or a springy
// transition wants. Before the first key the curve holds the first value, after the last the last;
// an empty curve is 0 everywhere. An infinite tangent makes a step (the segment holds its start).
//
//   auto pop = AnimationCurve::Smooth({{0, 0}, {0.7f, 1.1f}, {1, 1}});  // 0 -> a little past 1 -> 1
//   float s = pop.Evaluate(t);

#include <utility>
#include <vector>

namespace engine::ui {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are kept sorted by time (of two at the same time, the later wins).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (t0, v0) to (t1, v1).
  [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// Flat at both ends (zero tangents): a smooth start and stop.
  [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /// Through the points (time, value) with tangents that keep it smooth: each inner key's slope is
  /// that of the line between its neighbours, the ends are flat.
  [[nodiscard]] static AnimationCurve Smooth(const std::vector<std::pair<float, float>>& points);

  [[nodiscard]] float Evaluate(float time) const;

  /// Adds a key and returns its index in time order.
  int AddKey(Keyframe key);
  [[nodiscard]] const std::vector<Keyframe>& Keys() const { return keys_; }
  [[nodiscard]] bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::ui
