#pragma once
// The jigsaw's views, built once by its Install: the screen (the title, the picture area with its
// level container, the hand and the hint line), and the three popups (the dot-level panel, the
// finished-picture panel and the waiting popup with its count-down).

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

class JigsawPuzzleManager;
class JigsawScreenOperations;

/// "jigsaw": the screen, on an object named "JigsawScreen".
void BuildJigsawScreen(Korb::SceneParts& parts, JigsawPuzzleManager& manager, JigsawScreenOperations& screens);
/// "jigsaw_dot_complete", "jigsaw_complete" and "jigsaw_popup".
void BuildJigsawPopups(Korb::SceneParts& parts, JigsawPuzzleManager& manager, JigsawScreenOperations& screens);

/// Where the picture sits on the screen, in reference units.
struct JigsawLayout {
  static constexpr float kPictureWidth = 840.0f;
  static constexpr float kPictureHeight = 1120.0f;
};

}  // namespace Korb::Pintara
