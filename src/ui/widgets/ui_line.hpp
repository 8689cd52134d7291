#pragma once
// A polyline graphic with round ends and round outer joints, built as its own triangle mesh in the
// element's local units: `thickness` is half the line's width and the caps' radius, `lineRoundness`
// the triangles of each cap or joint fan. Points equal to the one before them are dropped; fewer
// than two points draw nothing. The mesh is built again after SetPoints or LinePointsUpdated.

#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace Korb {

class UILine : public engine::ui::Graphic {
 public:
  float thickness = 5.0f;
  int lineRoundness = 6;

  [[nodiscard]] std::vector<engine::ui::Vec2>& LinePoints() { return linePoints_; }
  void SetPoints(const std::vector<engine::ui::Vec2>& newPoints);
  /// After editing LinePoints, thickness or lineRoundness directly.
  void LinePointsUpdated() {
    dirty_ = true;
    SetDirty();
  }

  /// The mesh's triangles, three corners each (built now if needed).
  [[nodiscard]] const std::vector<engine::ui::Vec2>& Triangles();

  void Draw(engine::ui::DrawContext& context, const engine::ui::LayoutFrame& frame, float groupAlpha) override;

 private:
  void Build();
  void Fan(engine::ui::Vec2 centre, engine::ui::Vec2 direction, float angleDegrees);
  void Triangle(engine::ui::Vec2 a, engine::ui::Vec2 b, engine::ui::Vec2 c);

  std::vector<engine::ui::Vec2> linePoints_;
  std::vector<engine::ui::Vec2> triangles_;
  bool dirty_ = true;
  float builtThickness_ = 0.0f;
  int builtRoundness_ = 0;
};

}  // namespace Korb
