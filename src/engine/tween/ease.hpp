#pragma once
// Penner's easing curves as pure functions of progress: f(0) = 0 and f(1) = 1 exactly, and
// progress outside [0, 1] is clamped. Back and Elastic overshoot in between, by design.

#include <cstdint>
#include <string_view>

namespace engine::tween {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Number of curves; Ease values run from 0 to kEaseCount - 1.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The easing every new tween gets unless told otherwise (the manager's default can be changed).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far the Back curves pull past their ends.
inline constexpr double kBackOvershoot = 1.70158;

/// The eased progress for `t` in [0, 1].
[[nodiscard]] float Evaluate(Ease ease, float t);

/// "OutQuad" etc., for logs and test names.
[[nodiscard]] std::string_view EaseName(Ease ease);

}  // namespace engine::tween
