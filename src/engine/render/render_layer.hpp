#pragma once
// Something that draws a whole layer of the frame (a canvas, a world camera). Layers draw in
// increasing order; equal orders draw in registration order.

#include "platform/renderer.hpp"

namespace engine {

class RenderLayer {
 public:
  virtual ~RenderLayer() = default;
  [[nodiscard]] virtual int RenderOrder() const = 0;
  virtual void Render(platform::Renderer& renderer) = 0;
};

}  // namespace engine
