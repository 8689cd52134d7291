#pragma once
// The casual level flow: which casual level is played (the preference "SpecialLevelCount", mirrored
// by currentlvl), its title, the first level's tutorial, a level's hint on request, the extra wall
// of some levels, moving on to the next level and skipping one.
//
// Starting (StartLevel) reads the stored position; a position at or past the list's last index, or
// below 0, starts again from the first level (and is stored so): the last entry of the list is
// never played. Then: the title "Level n", the tutorial on the first level, the board boundary on
// the levels CheckBoundryLevel names, the level's object (from its level template) under
// levelContainer at the origin, the camera fitted to it. A level that cannot be read is one error
// line and hands the player back to the classic game.
//
// Skipping (after a rewarded video) marks the level played and moves on (to the first level from
// the last entry), then hands back to the classic game. A hint (after a rewarded video) lays the
// level's guide stroke and hand over it, once per attempt: the end of the level clears it.

#include <array>
#include <memory>

#include "casual/level/casual_level_data.hpp"
#include "casual/level/level_manager.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "engine/world2d/sprite_renderer.hpp"

namespace Korb::Casual {

class LineCreator;
class CameraScript;

class GameMangerSpecial final : public engine::Component {
 public:
  /// The levels (1-based) that show the board boundary.
  static constexpr std::array<int, 26> kBoundaryLevels{5,  6,  7,  8,  11, 16, 20, 21, 23, 25, 26, 31, 36,
                                                       41, 46, 51, 56, 61, 66, 71, 76, 85, 86, 87, 88, 89};

  std::shared_ptr<const LevelManager> levelManager;
  engine::Handle<LineCreator> lineCreator;
  /// Where the level object goes, and the level, hint and tutorial objects once they exist.
  engine::Handle<engine::SceneObject> levelContainer;
  engine::Handle<engine::SceneObject> currentLevel;
  engine::Handle<engine::SceneObject> currentHint;
  engine::Handle<engine::SceneObject> tutorial;
  /// Where hint and tutorial objects are made (the world's root when unset).
  engine::Handle<engine::SceneObject> guideContainer;
  bool isHintShow = false;
  engine::Handle<engine::SceneObject> gameScreen;
  engine::Handle<engine::ui::Label> titleText;
  int currentlvl = 0;
  /// The extra wall: a frame round the playfield.
  engine::Handle<engine::SceneObject> boardBoundry;
  /// The playfield's box (drawn clear), which the camera fits.
  engine::Handle<engine::world2d::SpriteRenderer> playfield;
  engine::Handle<CameraScript> cameraScript;

  void StartLevel();
  void NextLevel();
  void SkipLevel();
  void ShowHint();
  void UpdateUI();
  [[nodiscard]] bool CheckBoundryLevel() const;
  void ShowTutorial();
  void HideTutorial();
  /// The level, its hint and the tutorial go (the end of a level, leaving the mode).
  void DestroyLevelObjects();

  /// The stored casual position ("SpecialLevelCount", 0 when missing).
  [[nodiscard]] static int StoredLevel();
  /// The index of the list's last entry (-1 for an empty list).
  [[nodiscard]] int LastIndex() const;
  /// The level being played, or null.
  [[nodiscard]] const CasualLevelData* CurrentLevelData() const { return currentData_.get(); }
  [[nodiscard]] engine::SceneObject* CurrentLevelObject() const { return currentLevel.Get(); }

 protected:
  void Start() override;

 private:
  [[nodiscard]] engine::SceneObject* GuideParent() const;
  static void DestroyObject(engine::Handle<engine::SceneObject>& object);
  static void LeaveToClassic();

  std::shared_ptr<const CasualLevelData> currentData_;
};

}  // namespace Korb::Casual
