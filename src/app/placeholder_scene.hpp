#pragma once
// A stand-in scene that proves the loop, drawing, text and input end to end: a title, a label and a
// button that changes the label.

namespace engine {
class Scene;
}

namespace app {

inline constexpr const char* kPlaceholderButtonPath = "Canvas/TapButton";
inline constexpr const char* kPlaceholderLabelPath = "Canvas/Status";

void BuildPlaceholderScene(engine::Scene& scene);

}  // namespace app
