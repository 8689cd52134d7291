#pragma once
// Builds the renderer's quads from local-space shapes: a graphic works in its local rectangle and
// the frame's screen map places the result, rotation and scale included.

#include "engine/ui/ui_geometry.hpp"
#include "platform/renderer.hpp"

namespace engine::ui {

/// A local rectangle with texture coordinates (v grows downwards, as textures are stored).
inline void EmitRect(platform::Renderer& renderer, const Affine2& screen, const Rectangle& r, float u0, float vTop,
                     float u1, float vBottom, platform::Rgba color, platform::TextureId texture) {
  platform::Quad quad;
  quad.corners[0] = screen.Apply({r.x, r.YMax()});
  quad.corners[1] = screen.Apply({r.XMax(), r.YMax()});
  quad.corners[2] = screen.Apply({r.XMax(), r.y});
  quad.corners[3] = screen.Apply({r.x, r.y});
  quad.uv[0] = {u0, vTop};
  quad.uv[1] = {u1, vTop};
  quad.uv[2] = {u1, vBottom};
  quad.uv[3] = {u0, vBottom};
  quad.color = color;
  quad.texture = texture;
  renderer.DrawQuad(quad);
}

/// A convex quad of local corners in order round its edge (a world line's segment), with the
/// texture's full square.
inline void EmitQuad(platform::Renderer& renderer, const Affine2& screen, const Vec2 (&local)[4], platform::Rgba color,
                     platform::TextureId texture) {
  platform::Quad quad;
  for (int i = 0; i < 4; ++i) quad.corners[i] = screen.Apply(local[i]);
  quad.color = color;
  quad.texture = texture;
  renderer.DrawQuad(quad);
}

/// A triangle, sent as a quad whose last two corners coincide (whichever diagonal the renderer
/// splits along, one half is the triangle and the other is empty).
inline void EmitTriangle(platform::Renderer& renderer, const Affine2& screen, const Vec2 (&local)[3],
                         const Vec2 (&uv)[3], platform::Rgba color, platform::TextureId texture) {
  platform::Quad quad;
  for (int i = 0; i < 3; ++i) {
    quad.corners[i] = screen.Apply(local[i]);
    quad.uv[i] = uv[i];
  }
  quad.corners[3] = quad.corners[2];
  quad.uv[3] = quad.uv[2];
  quad.color = color;
  quad.texture = texture;
  renderer.DrawQuad(quad);
}

}  // namespace engine::ui
