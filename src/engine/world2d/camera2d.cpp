/*
 * Shows the 2D world through an orthographic view, replaying recorded quads while nothing changed,
 * and answers pointer questions about it. Enabling registers the camera with the current engine as
 * layer and sink, and disabling undoes that. Every mapping between world and window derives from
 * the object's position, the orthographic size and the window size.
 */
#include "engine/world2d/camera2d.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/texture_cache.hpp"
#include "engine/world2d/quad_recorder.hpp"
#include "engine/world2d/renderer2d.hpp"
#include "engine/world2d/world_revisions.hpp"

namespace engine::world2d {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera2D*>& EnabledCameras() {
  static std::vector<Camera2D*> cameras;
  return cameras;
}

// Compared exactly, so even the smallest camera move leads to a new recording.
bool SameMatrix(const Affine2& a, const Affine2& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Without a window yet (0 × 0), the mapping pretends a square one of one pixel, so nothing divides
// by zero.
float Side(int pixels) { return pixels > 0 ? static_cast<float>(pixels) : 1.0f; }

}  // namespace

Camera2D::~Camera2D() {
  // Normally gone already (OnDisable); never touch an engine from here, it may be gone too.
  std::erase(EnabledCameras(), this);
}

Camera2D* Camera2D::Main() {
  const std::vector<Camera2D*>& cameras = EnabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera2D::OnEnable() { Register(); }

void Camera2D::OnDisable() {
  Unregister();
  // No more events arrive once the sink is removed, so a release could be missed; presses are
  // cancelled here instead.
  pointers_.CancelAll();
}

void Camera2D::OnDestroy() {
  Unregister();
  textures_.reset();
}

void Camera2D::Register() {
  // A set `engine_` means registered, so a repeated call adds nothing twice. Without a current
  // engine the camera stays out of the enabled list too, and Main does not find it.
  if (engine_ != nullptr) return;
  engine_ = Engine::Current();
  if (engine_ == nullptr) return;
  engine_->AddRenderLayer(this);
  engine_->AddPointerSink(this);
  EnabledCameras().push_back(this);
}

void Camera2D::Unregister() {
  if (engine_ == nullptr) return;
  engine_->RemoveRenderLayer(this);
  engine_->RemovePointerSink(this);
  // Clearing this makes a second call return at once, as when OnDestroy follows OnDisable.
  engine_ = nullptr;
  std::erase(EnabledCameras(), this);
}

void Camera2D::SetOrthographicSize(float halfHeight) {
  // Written as a negated test so that NaN is refused as well.
  if (!(halfHeight > 0.0f)) {
    Log::Warning("[Camera2D] '{}': orthographic size {} refused; it stays {}", Name(), halfHeight, orthographicSize_);
    return;
  }
  orthographicSize_ = halfHeight;
}

void Camera2D::SetRenderOrder(int order) {
  if (order == renderOrder_) return;
  renderOrder_ = order;
  // The engine orders layers and sinks when they are added.
  if (engine_ != nullptr) {
    engine_->RemoveRenderLayer(this);
    engine_->AddRenderLayer(this);
  }
}

void Camera2D::SetPointerPriority(int priority) {
  if (priority == pointerPriority_) return;
  // Stored before the sink is added again, since adding is when the engine reads it.
  pointerPriority_ = priority;
  if (engine_ != nullptr) {
    engine_->RemovePointerSink(this);
    engine_->AddPointerSink(this);
  }
}

Vec2 Camera2D::Position() const {
  // Only the translation is used: turning or scaling the camera's object does not alter the view.
  const Affine2& m = WorldMatrixOf(Object());
  return {m.tx, m.ty};
}

platform::SizeI Camera2D::ScreenSize() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? engine->ScreenSize() : platform::SizeI{};
}

Affine2 Camera2D::WorldToScreenMatrix(platform::SizeI screen) const {
  const float width = Side(screen.width);
  const float height = Side(screen.height);
  // With size 5 and an 800 × 600 window this is 60 pixels per unit. A camera at (2, 1) then gives
  // offsets of 280 and 360, so its own position lands on (400, 300) and the world point (3, 1) on
  // (460, 300).
  const float pixelsPerUnit = height / (2.0f * orthographicSize_);
  const Vec2 center = Position();
  return Affine2{pixelsPerUnit,
                 0.0f,
                 0.0f,
                 -pixelsPerUnit,
                 width * 0.5f - center.x * pixelsPerUnit,
                 height * 0.5f + center.y * pixelsPerUnit};
}

Vec2 Camera2D::WorldToScreen(Vec2 world, platform::SizeI screen) const {
  return WorldToScreenMatrix(screen).Apply(world);
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen, platform::SizeI size) const {
  const float width = Side(size.width);
  const float height = Side(size.height);
  const float unitsPerPixel = 2.0f * orthographicSize_ / height;
  const Vec2 center = Position();
  // The inverse of WorldToScreenMatrix written out, and to be kept in step with it; y is flipped
  // here as well. In the example there, pixel (460, 300) comes back as (3, 1).
  return {center.x + (screen.x - width * 0.5f) * unitsPerPixel, center.y + (height * 0.5f - screen.y) * unitsPerPixel};
}

Bounds2D Camera2D::VisibleBounds(platform::SizeI screen) const {
  const float halfWidth = orthographicSize_ * Side(screen.width) / Side(screen.height);
  return Bounds2D::Around(Position(), {halfWidth, orthographicSize_});
}

bool Camera2D::GetPointerDown(int pointerId) const { return pointers_.PressedIn(pointerId, Time::FrameCount()); }
bool Camera2D::GetPointer(int pointerId) const { return pointers_.Held(pointerId); }
bool Camera2D::GetPointerUp(int pointerId) const { return pointers_.ReleasedIn(pointerId, Time::FrameCount()); }

bool Camera2D::OnPointerEvent(const platform::InputEvent& event) {
  // Stamped with the frame number, which GetPointerDown and GetPointerUp compare with the current
  // one.
  pointers_.Apply(event, Time::FrameCount());
  return false;
}

void Camera2D::Render(platform::Renderer& renderer) {
  if (!textures_) textures_ = ui::TextureCache::Acquire();
  const Affine2 view = WorldToScreenMatrix(renderer.OutputSize());
  ui::DrawContext check{renderer, *textures_};
  // The sprite check comes last and is skipped when an earlier test already calls for a new
  // recording. `recorded_` forces the first one.
  const bool same = recorded_ && recordedAt_ == WorldRevisions::Drawing() && SameMatrix(view, recordedView_) &&
                    sprites_.StillDrawn(check);
  if (!same) Record(renderer, view);
  // New or old, the recording reaches the renderer only through this loop.
  for (const platform::Quad& quad : quads_) renderer.DrawQuad(quad);
}

void Camera2D::Record(platform::Renderer& renderer, const Affine2& view) {
  // Stamped before drawing: a change made while drawing shows in the next frame's recording.
  recordedAt_ = WorldRevisions::Drawing();
  recordedView_ = view;
  recorded_ = true;
  ++recordings_;
  quads_.clear();
  sprites_.Clear();
  // Sorted in the camera's own list, which leaves the order of the live renderers alone. std::sort
  // does not keep equal items in order, so ties have to be settled by DrawsBefore.
  drawOrder_ = Renderer2D::LiveRenderers();
  std::sort(drawOrder_.begin(), drawOrder_.end(),
            [](const Renderer2D* a, const Renderer2D* b) { return Renderer2D::DrawsBefore(*a, *b); });
  QuadRecorder recorder(renderer, quads_);
  // Drawing goes to the recorder, which fills `quads_`, with the real renderer passed alongside.
  // `sprites_` is handed over for Render to check in later frames.
  ui::DrawContext uiContext{recorder, *textures_, &sprites_, &renderer};
  WorldDrawContext context{uiContext, view};
  for (Renderer2D* item : drawOrder_) item->Draw(context);
  // Emptied so that no pointer to a renderer outlives this recording.
  drawOrder_.clear();
}

}  // namespace engine::world2d
