#pragma once
// What a tween can animate: any type seen as a short list of float components. Floating-point
// numbers, structs with x/y or x/y/z members (positions, scales) and structs with r/g/b/a members
// (colours) work as they are; other types specialise ValueTraits:
//
//   template <> struct engine::tween::ValueTraits<MyAngle> {
//     static constexpr int kCount = 1;
//     static float Get(const MyAngle& v, int) { return v.degrees; }
//     static void Set(MyAngle& v, int, float c) { v.degrees = c; }
//   };
//
// Component 1 is "vertical" for jumps, so a jump needs at least two components.

#include <concepts>

namespace engine::tween {

/// Primary template: not a tween value.
template <typename T>
struct ValueTraits {};

namespace detail {
template <typename T>
concept HasRgba = requires(T v) {
  { v.r } -> std::convertible_to<float>;
  { v.g } -> std::convertible_to<float>;
  { v.b } -> std::convertible_to<float>;
  { v.a } -> std::convertible_to<float>;
};
template <typename T>
concept HasXy = requires(T v) {
  { v.x } -> std::convertible_to<float>;
  { v.y } -> std::convertible_to<float>;
};
template <typename T>
concept HasXyz = HasXy<T> && requires(T v) {
  { v.z } -> std::convertible_to<float>;
};
}  // namespace detail

template <std::floating_point T>
struct ValueTraits<T> {
  static constexpr int kCount = 1;
  static float Get(const T& v, int /*index*/) { return static_cast<float>(v); }
  static void Set(T& v, int /*index*/, float c) { v = static_cast<T>(c); }
};

template <typename T>
requires(detail::HasXy<T> && !detail::HasXyz<T>) struct ValueTraits<T> {
  static constexpr int kCount = 2;
  static float Get(const T& v, int index) { return static_cast<float>(index == 0 ? v.x : v.y); }
  static void Set(T& v, int index, float c) {
    if (index == 0) {
      v.x = c;
    } else {
      v.y = c;
    }
  }
};

template <detail::HasXyz T>
struct ValueTraits<T> {
  static constexpr int kCount = 3;
  static float Get(const T& v, int index) { return static_cast<float>(index == 0 ? v.x : index == 1 ? v.y : v.z); }
  static void Set(T& v, int index, float c) {
    if (index == 0) {
      v.x = c;
    } else if (index == 1) {
      v.y = c;
    } else {
      v.z = c;
    }
  }
};

template <typename T>
requires(detail::HasRgba<T> && !detail::HasXy<T>) struct ValueTraits<T> {
  static constexpr int kCount = 4;
  static float Get(const T& v, int index) {
    switch (index) {
      case 0:
        return static_cast<float>(v.r);
      case 1:
        return static_cast<float>(v.g);
      case 2:
        return static_cast<float>(v.b);
      default:
        return static_cast<float>(v.a);
    }
  }
  static void Set(T& v, int index, float c) {
    switch (index) {
      case 0:
        v.r = c;
        break;
      case 1:
        v.g = c;
        break;
      case 2:
        v.b = c;
        break;
      default:
        v.a = c;
        break;
    }
  }
};

template <typename T>
concept TweenValue = requires(T& v, const T& cv) {
  { ValueTraits<T>::kCount } -> std::convertible_to<int>;
  { ValueTraits<T>::Get(cv, 0) } -> std::convertible_to<float>;
  ValueTraits<T>::Set(v, 0, 0.0f);
};

/// Component-wise arithmetic over ValueTraits.
namespace value {

template <TweenValue T>
[[nodiscard]] T Lerp(const T& a, const T& b, float t) {
  using Traits = ValueTraits<T>;
  T out = a;
  // a * (1 - t) + b * t lands exactly on a at t = 0 and on b at t = 1.
  for (int i = 0; i < Traits::kCount; ++i) Traits::Set(out, i, Traits::Get(a, i) * (1.0f - t) + Traits::Get(b, i) * t);
  return out;
}

template <TweenValue T>
[[nodiscard]] T Add(const T& a, const T& b) {
  using Traits = ValueTraits<T>;
  T out = a;
  for (int i = 0; i < Traits::kCount; ++i) Traits::Set(out, i, Traits::Get(a, i) + Traits::Get(b, i));
  return out;
}

template <TweenValue T>
[[nodiscard]] T Sub(const T& a, const T& b) {
  using Traits = ValueTraits<T>;
  T out = a;
  for (int i = 0; i < Traits::kCount; ++i) Traits::Set(out, i, Traits::Get(a, i) - Traits::Get(b, i));
  return out;
}

template <TweenValue T>
[[nodiscard]] T Scale(const T& a, float factor) {
  using Traits = ValueTraits<T>;
  T out = a;
  for (int i = 0; i < Traits::kCount; ++i) Traits::Set(out, i, Traits::Get(a, i) * factor);
  return out;
}

}  // namespace value
}  // namespace engine::tween
