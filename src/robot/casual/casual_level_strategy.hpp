#pragma once
// A casual level, played to its end: the robot draws each pair's solution stroke (from the level
// file) with one finger through real pointer events, a move a frame, and reports the level once the
// drawing controller has recorded it complete (CasualReport). It claims a casual level in play
// with no popup or video over it, and holds from then until the report.

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "robot/level_report.hpp"
#include "robot/screen_strategy.hpp"

namespace Korb::Casual {
struct CasualLevelData;
}
namespace engine::world2d {
class Camera2D;
}

namespace robot::casual {

/// The line of a solved casual level: mode "casual", index (the casual level's 0-based place in
/// the list), level (its id), pairs, hints (the balance).
[[nodiscard]] LevelReport CasualReport(const Korb::Casual::CasualLevelData& level, int index);

/// A stroke (world units) as a finger draws it through `camera`: its points, with moves every
/// kStrokeStep between them, in window pixels.
[[nodiscard]] std::vector<platform::Vec2> FingerPath(const std::vector<platform::Vec2>& stroke,
                                                     const engine::world2d::Camera2D& camera);

class CasualLevelStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  [[nodiscard]] bool Holds() const override { return level_ != nullptr; }
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  const Korb::Casual::CasualLevelData* level_ = nullptr;
  std::string id_;
  int index_ = 0;
  struct View {
    platform::Vec2 position;
    float size = 0.0f;
    friend bool operator==(const View&, const View&) = default;
  };
  std::size_t stroke_ = 0;
  int waited_ = 0;  // frames since the last stroke went out
  int looked_ = 0;  // frames the camera has stood still since the level was claimed
  View lastView_;
};

}  // namespace robot::casual
