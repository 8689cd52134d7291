#pragma once
// Drawing kept across frames by whoever made it, handed to a renderer whole.

#include <cstddef>

namespace platform {

class Renderer;

/// Drawing its maker keeps from frame to frame (a canvas's retained drawing): the quads, clips and
/// texts it would send call by call. A renderer takes it whole (Renderer::DrawRetained), so one that
/// keeps no pixels never needs to look at what did not change.
class RetainedDrawing {
 public:
  virtual ~RetainedDrawing() = default;
  /// Sends every command to `renderer` in drawing order: DrawQuad, PushClip, PopClip, and each
  /// text's texture asked for (TextTexture) before its quad.
  virtual void Replay(Renderer& renderer) = 0;
  /// Only asks `renderer` for the texture of every text the drawing shows (so it keeps them);
  /// returns how many of them have one.
  virtual std::size_t AskTexts(Renderer& renderer) = 0;
  /// The quads Replay sends besides the texts'.
  [[nodiscard]] virtual std::size_t QuadCount() const = 0;
};

}  // namespace platform
