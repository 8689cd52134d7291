#pragma once
// The shapes screen: the end-point shapes in a list, the selected one checked, and a rewarded-video
// button over every shape still locked. The circle is free; any other shape is unlocked once, for
// good, by watching a video. Selecting stores the shape's index, and the board draws it from its
// next layout on; the board on screen keeps its shape.
//
// Unlocks and the selection live only in the preferences store, so they survive restarts. A stored
// selection that names no shape (a shortened list, a damaged store) checks nothing here while the
// board draws the circle.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "game/services/ads_facade.hpp"
#include "ui/screens/screen.hpp"

namespace Korb::Pintara {

class ShapeSelectionManager : public Korb::Screen {
 public:
  /// One preference key per shape (index = shape); it holds 1 once the shape is unlocked. Shape
  /// 0's key is never read: the first shape is free.
  std::vector<std::string> prefShapes = DefaultPrefShapes();
  /// AdButtons[i] unlocks shape i + 1.
  std::vector<engine::Handle<engine::SceneObject>> AdButtons;
  /// One per shape; the selected shape's is shown.
  std::vector<engine::Handle<engine::SceneObject>> CheckMarks;
  /// Says why a video paid nothing (none to show, closed early); empty otherwise. May be missing.
  engine::Handle<engine::ui::Label> statusText;
  /// Every shape unlocked at start (a testing build).
  bool isTesting = false;

  /// The registered screen component, or null.
  [[nodiscard]] static ShapeSelectionManager* Instance();
  /// "ShapeUnlocked_<name>" for every shape of the list.
  [[nodiscard]] static std::vector<std::string> DefaultPrefShapes();

  /// Bound to each shape's select button: checks shape `index` and stores it as the selection.
  void ChangeShapeFromSelection(int index);
  /// Bound to each locked shape's video button: asks for a rewarded video and unlocks the shape
  /// when it pays out.
  void WatchVideoForShape(int index);
  /// The rewarded video for shape `idx` has paid out: the shape is unlocked (not selected).
  void UnlockedShapesAfterAd(int idx);
  [[nodiscard]] bool IsUnlocked(int index) const;

  static constexpr std::string_view kNoVideoText = "No video to watch right now. Try again in a moment.";
  static constexpr std::string_view kClosedEarlyText = "The video was closed early: the shape stays locked.";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void RemoveAdButton();
  void CheckMarkColor(int index);
  void ShowCheckMark(int index, bool shown);
  void SetStatus(std::string_view text);
  [[nodiscard]] bool InRange(int index) const;
};

}  // namespace Korb::Pintara
