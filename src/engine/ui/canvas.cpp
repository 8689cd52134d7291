#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/texture_cache.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {

// Enabled canvases in the order they were enabled (the engine draws equal sort orders that way).
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

std::vector<Canvas*> InDrawOrder() {
  std::vector<Canvas*> canvases = EnabledCanvases();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  return canvases;
}

}  // namespace

Canvas::Canvas() : tree_(*this) {}

Canvas::~Canvas() {
  // Normally gone already (OnDisable); never touch an engine from here, it may be gone too.
  std::erase(EnabledCanvases(), this);
}

void Canvas::Awake() {
  UiRegistry::Add(Object(), &UiObjectInfo::canvas, this);
  // The root rectangle is the canvas's to place: stretched over the window.
  if (LayoutRect* rect = GetComponent<LayoutRect>()) {
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
  }
}

void Canvas::OnEnable() { Register(); }

void Canvas::OnDisable() {
  Unregister();
  router_.CancelAll();
}

void Canvas::OnDestroy() {
  Unregister();
  textures_.reset();
  // A canvas inside another's tree: that one draws this subtree from now on.
  if (const SceneObject* parent = Object().Parent()) CanvasTree::Invalidate(*parent, true);
  UiRegistry::Remove(Object(), &UiObjectInfo::canvas, this);
}

void Canvas::Register() {
  if (engine_ != nullptr) return;
  engine_ = Engine::Current();
  if (engine_ == nullptr) return;
  engine_->AddRenderLayer(this);
  engine_->AddPointerSink(this);
  EnabledCanvases().push_back(this);
}

void Canvas::Unregister() {
  if (engine_ == nullptr) return;
  engine_->RemoveRenderLayer(this);
  engine_->RemovePointerSink(this);
  engine_ = nullptr;
  std::erase(EnabledCanvases(), this);
}

void Canvas::SetSortOrder(int order) {
  if (order == sortOrder_) return;
  sortOrder_ = order;
  // The engine orders layers and sinks when they are added.
  if (engine_ != nullptr) {
    Unregister();
    Register();
  }
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
  referenceResolution_ = resolution;
  screenKnown_ = false;
}

void Canvas::SetPortraitColumn(bool on) {
  if (on == portraitColumn_) return;
  portraitColumn_ = on;
  screenKnown_ = false;
}

void Canvas::UpdateScreen(platform::SizeI size) {
  if (screenKnown_ && size == screen_) return;
  screen_ = size;
  screenKnown_ = true;
  const float refW = referenceResolution_.x > 0 ? referenceResolution_.x : 1080.0f;
  const float refH = referenceResolution_.y > 0 ? referenceResolution_.y : 1920.0f;
  // Without a window yet, pretend it has the reference size.
  const float width = size.width > 0 ? static_cast<float>(size.width) : refW;
  const float height = size.height > 0 ? static_cast<float>(size.height) : refH;
  scale_ = std::min(width / refW, height / refH);
  const float rootWidth = width / scale_;
  const float rootHeight = height / scale_;
  windowFrame_.rect = Rectangle{0.0f, 0.0f, rootWidth, rootHeight};
  windowFrame_.world = Affine2{};
  windowFrame_.screen = Affine2{scale_, 0.0f, 0.0f, -scale_, 0.0f, height};
  windowFrame_.Finish();
  windowFrame_.version = NextLayoutVersion();

  screenFrame_ = windowFrame_;
  screenFrame_.window = nullptr;
  const float columnWidth = rootHeight * refW / refH;
  if (portraitColumn_ && rootWidth > columnWidth + 0.5f) {
    screenFrame_.rect = Rectangle{(rootWidth - columnWidth) * 0.5f, 0.0f, columnWidth, rootHeight};
    screenFrame_.Finish();
    screenFrame_.window = &windowFrame_;
  }
  screenFrame_.version = NextLayoutVersion();
  // Every layout is laid out again for the new size, before anything is drawn or hit with it.
  LayoutRebuilder::MarkAll();
}

void Canvas::UpdateScreenFromEngine() {
  if (Engine* engine = Engine::Current()) {
    UpdateScreen(engine->ScreenSize());
  } else if (!screenKnown_) {
    UpdateScreen({});
  }
}

float Canvas::Scale() {
  UpdateScreenFromEngine();
  return scale_;
}

Vec2 Canvas::RootSize() {
  const Rectangle& rect = ScreenFrame().rect;
  return {rect.width, rect.height};
}

Vec2 Canvas::WindowSize() {
  const Rectangle& rect = WindowFrame().rect;
  return {rect.width, rect.height};
}

const LayoutFrame& Canvas::ScreenFrame() {
  UpdateScreenFromEngine();
  return screenFrame_;
}

const LayoutFrame& Canvas::WindowFrame() {
  UpdateScreenFromEngine();
  return windowFrame_;
}

void Canvas::Render(platform::Renderer& renderer) {
  UpdateScreen(renderer.OutputSize());
  LayoutRebuilder::RebuildDirty();
  if (!textures_) textures_ = TextureCache::Acquire();
  DrawContext context{renderer, *textures_};
  tree_.Draw(Object(), screenFrame_, context);
}

RaycastHit Canvas::Raycast(Vec2 screenPoint) {
  if (!IsActiveAndEnabled()) return {};
  UpdateScreenFromEngine();
  return tree_.Raycast(Object(), screenFrame_, screenPoint);
}

RaycastHit Canvas::RaycastAll(Vec2 screenPoint) {
  LayoutRebuilder::RebuildDirty();
  const std::vector<Canvas*> canvases = InDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (RaycastHit hit = (*it)->Raycast(screenPoint)) return hit;
  }
  return {};
}

Canvas* Canvas::Of(const SceneObject& object) {
  for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
    if (const UiObjectInfo* info = UiRegistry::FindRaw(*node); info != nullptr && info->canvas != nullptr) {
      return info->canvas;
    }
  }
  return nullptr;
}

float Canvas::PixelStepOf(const SceneObject& object) {
  Canvas* canvas = Of(object);
  if (canvas == nullptr) return 0.0f;
  if (!object.ActiveInHierarchy()) return std::numeric_limits<float>::infinity();
  // The alphas multiply down the tree as the canvas's walk multiplies them.
  float alpha = 1.0f;
  for (const SceneObject* node = &object; node != nullptr; node = node->Parent()) {
    const auto* group = node->GetComponent<CanvasGroup>();
    if (group == nullptr || !group->IsActiveAndEnabled()) continue;
    alpha *= group->alpha;
    if (group->ignoreParentGroups || node == &canvas->Object()) break;
  }
  if (alpha <= 0.0f) return std::numeric_limits<float>::infinity();
  const float scale = canvas->Scale();
  return scale > 0.0f ? 1.0f / scale : 0.0f;
}

bool Canvas::OnPointerEvent(const platform::InputEvent& event) {
  using Type = platform::InputEvent::Type;
  const Vec2 position{event.x, event.y};
  UpdateScreenFromEngine();
  LayoutRebuilder::RebuildDirty();  // raycast against what the frame will show
  switch (event.type) {
    case Type::PointerDown: {
      router_.Cancel(event.pointerId);  // a lost release
      // The engine hands events to sinks by sort order; among canvases of the same order, the one
      // drawn last is on top, so the press is raycast against all of them here.
      const std::vector<Canvas*> canvases = InDrawOrder();
      for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->sortOrder_ != sortOrder_) continue;
        if (RaycastHit hit = canvas->Raycast(position)) {
          canvas->router_.Press(event.pointerId, position, hit, canvas->dragThreshold_ * canvas->Scale());
          return true;
        }
      }
      return false;
    }
    case Type::Scroll: {
      const std::vector<Canvas*> canvases = InDrawOrder();
      for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->sortOrder_ != sortOrder_) continue;
        if (RaycastHit hit = canvas->Raycast(position)) {
          // Like a press, the wheel stops at what it is over, whether or not that scrolls.
          PointerRouter::Scroll(position, Vec2{event.scrollX, event.scrollY}, hit);
          return true;
        }
      }
      return false;
    }
    case Type::PointerMove:
      return router_.Move(event.pointerId, position);
    case Type::PointerUp:
      return router_.Release(event.pointerId, position, &Canvas::RaycastAll);
    default:
      return false;
  }
}

}  // namespace engine::ui
