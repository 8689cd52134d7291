#pragma once
// One item of an event's payload: a value or a reference to an object, together with its exact
// run-time type, so that the bus can check payloads against the types an event declares.
//
//   bus.SendEvent("ActiveLevelCompleted", {moves});   // an int value (copied)
//   bus.SendEvent("PackSelected", {&pack});           // a reference to the pack (not copied)
//
//   const int* moves = data[0].Get<int>();             // exact type only, null otherwise
//   PackInfo* pack = data[0].Ref<PackInfo>();          // the referenced object itself
//
// The type is exact: an int is not a long or a float, and an object of a derived class is not its
// base. For a pointer to a polymorphic class the type is that of the object it points at, not that
// of the pointer. A polymorphic value given through a reference to its base would be cut down to
// the base when copied; such an item keeps the real (derived) type and is marked sliced, and the
// bus refuses it. A value item lives in the payload, so a pointer from Get() is good only while the
// handler runs; a reference item points at the sender's object.

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Korb {

class EventData;

namespace detail {
template <typename T>
concept PayloadValue = !std::is_pointer_v<std::decay_t<T>> && !std::is_same_v<std::decay_t<T>, EventData> &&
                       !std::is_same_v<std::decay_t<T>, std::nullptr_t>;
// Character pointers are text (see the const char* constructor), and functions are no objects.
template <typename T>
concept PayloadObject = !std::is_same_v<std::remove_cv_t<T>, char> && !std::is_function_v<T>;
}  // namespace detail

class EventData {
 public:
  /// A null item. The bus refuses events that carry one.
  EventData() = default;
  EventData(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): payloads are written as lists

  /// Text: a literal is a std::string value, not a reference to its first character.
  EventData(const char* text) {  // NOLINT(google-explicit-constructor)
    if (text == nullptr) return;
    value_ = std::string(text);
    type_ = &typeid(std::string);
  }

  /// A value, copied into the item. (PayloadValue excludes EventData, so copies and moves are
  /// not hidden.)
  template <detail::PayloadValue T>
  EventData(T&& value)  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
      : type_(&typeid(std::decay_t<T>)) {
    if constexpr (std::is_polymorphic_v<std::decay_t<T>>) {
      if (typeid(value) != typeid(std::decay_t<T>)) {
        type_ = &typeid(value);  // what the sender meant; the copy below holds only the base part
        sliced_ = true;
      }
    }
    value_ = std::forward<T>(value);
  }

  /// A reference to an object, which must outlive the delivery. A null pointer is a null item.
  template <detail::PayloadObject T>
  EventData(T* object) {  // NOLINT(google-explicit-constructor)
    if (object == nullptr) return;
    if constexpr (std::is_polymorphic_v<T>) {
      // The most-derived object, so that Ref<Exact>() can hand it back from its exact type.
      object_ = const_cast<void*>(dynamic_cast<const volatile void*>(object));
      type_ = &typeid(*object);
    } else {
      object_ = const_cast<std::remove_cv_t<T>*>(object);
      type_ = &typeid(T);
    }
    mutable_ = !std::is_const_v<T>;
  }

  [[nodiscard]] bool IsNull() const { return type_ == nullptr; }
  [[nodiscard]] bool IsReference() const { return object_ != nullptr; }
  /// A polymorphic value that was copied through a reference to a base class: Type() is the
  /// object's real type, but only its base part was copied.
  [[nodiscard]] bool IsSliced() const { return sliced_; }
  /// The exact type of the value or of the referenced object; typeid(void) for a null item.
  [[nodiscard]] const std::type_info& Type() const { return type_ != nullptr ? *type_ : typeid(void); }

  /// Read access to a value or referenced object whose type is exactly T; null otherwise.
  template <typename T>
  [[nodiscard]] const T* Get() const {
    if (type_ == nullptr || sliced_ || *type_ != typeid(T)) return nullptr;
    if (object_ != nullptr) return static_cast<const T*>(object_);
    return std::any_cast<T>(&value_);
  }

  /// The referenced object when it was sent as a non-const pointer to exactly a T; null otherwise
  /// (values, references to const objects, other types).
  template <typename T>
  [[nodiscard]] T* Ref() const {
    if (!mutable_ || object_ == nullptr || *type_ != typeid(T)) return nullptr;
    return static_cast<T*>(object_);
  }

 private:
  std::any value_;
  void* object_ = nullptr;
  const std::type_info* type_ = nullptr;
  bool mutable_ = false;
  bool sliced_ = false;
};

/// The payload of one event, read by position.
using EventPayload = std::vector<EventData>;

}  // namespace Korb
