#pragma once
// What an element asks of the layout group it sits in: a minimum, a preferred size and a share of
// the room left over (flexible weight), per axis. A negative value means "not set": the group then
// uses a nested group's preferred size, else nothing for a flexible element (its share is its
// size), else the element's own rectangle, which the group then leaves as it is; the minimum is 0
// for a flexible element and the preferred size otherwise. ignoreLayout takes the element out of
// the group altogether (it keeps its own placement).

#include "engine/core/component.hpp"

namespace engine::ui {

class LayoutElement : public Component {
 public:
  [[nodiscard]] float MinWidth() const { return minWidth_; }
  [[nodiscard]] float MinHeight() const { return minHeight_; }
  [[nodiscard]] float PreferredWidth() const { return preferredWidth_; }
  [[nodiscard]] float PreferredHeight() const { return preferredHeight_; }
  [[nodiscard]] float FlexibleWidth() const { return flexibleWidth_; }
  [[nodiscard]] float FlexibleHeight() const { return flexibleHeight_; }
  [[nodiscard]] bool IgnoreLayout() const { return ignoreLayout_; }

  void SetMinWidth(float value) { Change(minWidth_, value); }
  void SetMinHeight(float value) { Change(minHeight_, value); }
  void SetPreferredWidth(float value) { Change(preferredWidth_, value); }
  void SetPreferredHeight(float value) { Change(preferredHeight_, value); }
  void SetFlexibleWidth(float value) { Change(flexibleWidth_, value); }
  void SetFlexibleHeight(float value) { Change(flexibleHeight_, value); }
  void SetIgnoreLayout(bool value) { Change(ignoreLayout_, value); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <typename T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkParent();
  }
  void MarkParent();

  float minWidth_ = -1.0f;
  float minHeight_ = -1.0f;
  float preferredWidth_ = -1.0f;
  float preferredHeight_ = -1.0f;
  float flexibleWidth_ = -1.0f;
  float flexibleHeight_ = -1.0f;
  bool ignoreLayout_ = false;
};

}  // namespace engine::ui
