/*
 * Runs the engine on a headless backend whose renderer stores draw calls in lists instead of
 * painting them. The fixture gives the renderer to the backend and the backend to the engine, and
 * keeps a raw pointer for reading the lists. Tests build a canvas in the active scene, fill it and
 * inject pointer events, and each injection runs one frame so that its effects can be checked on
 * return. The recorded draw calls cover the time since the last BeginFrame, while texture sizes
 * and counts carry on across frames.
 */
#pragma once
// Shared by the interface tests: an engine whose renderer records what is drawn, a canvas, and
// pointer helpers. The window is 540 × 960, so the canvas scale is 0.5 and its root 1080 × 1920.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/engine_fixture.hpp"

namespace ui_testing {

/// The component of type T on `object`; a test that finds none fails there.
template <typename T>
T& Comp(const engine::SceneObject* object) {
  T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
  // Throws because a function that returns a reference cannot use GoogleTest's ASSERT macros. A
  // null object ends here as well.
  if (component == nullptr) throw std::logic_error("the test scene lacks a component");
  return *component;
}

class RecordingRenderer final : public platform::Renderer {
 public:
  // One entry per push or pop, in call order, so a test can check nesting. A pop carries an empty
  // rectangle.
  struct Clip {
    bool push;
    platform::RectI rect;
  };
  struct TextRequest {
    std::string text;
    int pixelSize;
    bool bold;
  };

  explicit RecordingRenderer(platform::SizeI size) : size_(size) {}

  [[nodiscard]] platform::SizeI OutputSize() const override { return size_; }
  void SetOutputSize(platform::SizeI size) { size_ = size; }
  void BeginFrame(platform::Rgba) override {
    // Only the draw records restart with a frame. Textures outlive it, so their sizes and counters
    // stay.
    quads.clear();
    clips.clear();
    texts.clear();
  }
  platform::TextureId CreateTexture(const platform::PixelImage& image) override {
    ++created;
    sizes_[next_] = {image.width, image.height};
    return next_++;
  }
  void DestroyTexture(platform::TextureId texture) override {
    ++destroyed;
    sizes_.erase(texture);
  }
  [[nodiscard]] platform::SizeI TextureSize(platform::TextureId texture) const override {
    auto found = sizes_.find(texture);
    // An unknown or destroyed texture reports a default size instead of failing.
    return found != sizes_.end() ? found->second : platform::SizeI{};
  }
  void DrawQuad(const platform::Quad& quad) override { quads.push_back(quad); }
  // A monospaced font: 0.5 em per byte, 1.25 em per line.
  platform::TextMetrics MeasureText(std::string_view utf8, int pixelSize, bool /*bold*/) override {
    // Multiplies before dividing to lose less to integer rounding: 5 bytes at 20 pixels are 50
    // wide and 25 high, and 3 bytes at 15 are 45 / 2 = 22. Bytes are counted, not characters, so
    // "é" is two units wide.
    return {static_cast<int>(utf8.size()) * pixelSize / 2, pixelSize * 5 / 4, pixelSize};
  }
  platform::TextureId TextTexture(std::string_view utf8, int pixelSize, bool bold) override {
    // Recorded before the cache lookup, so a repeated text is listed again although it reuses its
    // texture.
    texts.push_back({std::string(utf8), pixelSize, bold});
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    auto found = textTextures_.find(key);
    if (found != textTextures_.end()) return found->second;
    const platform::TextMetrics metrics = MeasureText(utf8, pixelSize, bold);
    sizes_[next_] = {metrics.width, metrics.height};
    textTextures_[key] = next_;
    return next_++;
  }
  void PushClip(platform::RectI rect) override { clips.push_back({true, rect}); }
  void PopClip() override { clips.push_back({false, {}}); }
  bool SaveScreenshot(const std::string&, std::string& error) override {
    error = "recording only";
    return false;
  }

  std::vector<platform::Quad> quads;
  std::vector<Clip> clips;
  std::vector<TextRequest> texts;
  // Counts CreateTexture calls only. Textures made for text are not included.
  int created = 0;
  int destroyed = 0;

 private:
  platform::SizeI size_;
  std::map<platform::TextureId, platform::SizeI> sizes_;
  std::map<std::tuple<std::string, int, bool>, platform::TextureId> textTextures_;
  // Both kinds of texture draw their handles from this counter, so their keys in sizes_ do not
  // clash.
  platform::TextureId next_ = 1;
};

class UiFixture : public testing_support::EngineFixture {
 protected:
  UiFixture() {
    // The engine works on a reference to its backend, so the one from the base fixture has to go
    // before backend_ is replaced.
    engine_.reset();
    auto renderer = std::make_unique<RecordingRenderer>(platform::SizeI{540, 960});
    // Taken before the move hands over ownership. The pointer is valid only while backend_ lives.
    recorder_ = renderer.get();
    backend_ = std::make_unique<platform::HeadlessBackend>(std::move(renderer));
    engine_ = std::make_unique<engine::Engine>(*backend_);
  }

  /// A live canvas (root of the active scene).
  engine::SceneObject* MakeCanvas(int sortOrder = 0, const std::string& name = "Canvas") {
    return ActiveScene().AddRoot(engine::ui::MakeCanvas(name, sortOrder));
  }
  /// A solid image under `parent`, centred at `position` (canvas units from the parent's centre).
  engine::SceneObject* AddImage(engine::SceneObject* parent, const std::string& name, engine::ui::Vec2 size,
                                engine::ui::Vec2 position = {}, platform::Rgba color = engine::ui::kWhite) {
    engine::SceneObject* object = parent->AddChild(engine::ui::MakeImage(name, color));
    engine::ui::Centre(engine::ui::RectOf(*object), size, position);
    return object;
  }
  // In window pixels, the same space the pointer helpers take, so the result can be passed
  // straight to them.
  static engine::ui::Vec2 Center(engine::SceneObject* object) { return engine::ui::RectOf(*object).ScreenCenter(); }

  void Pointer(platform::InputEvent::Type type, engine::ui::Vec2 at, int pointerId = 0) {
    backend_->InjectPointer(type, at.x, at.y, pointerId);
    // The injected event is handled during this frame, so callers can check its effects right
    // after the call.
    RunFrames(1);
  }
  void Down(engine::ui::Vec2 at, int id = 0) { Pointer(platform::InputEvent::Type::PointerDown, at, id); }
  void Move(engine::ui::Vec2 at, int id = 0) { Pointer(platform::InputEvent::Type::PointerMove, at, id); }
  void Up(engine::ui::Vec2 at, int id = 0) { Pointer(platform::InputEvent::Type::PointerUp, at, id); }
  // Takes two frames with no move between, so the press cannot turn into a drag.
  void Tap(engine::ui::Vec2 at, int id = 0) {
    Down(at, id);
    Up(at, id);
  }

  RecordingRenderer* recorder_ = nullptr;
};

}  // namespace ui_testing
