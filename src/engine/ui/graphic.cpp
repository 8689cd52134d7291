#include "engine/ui/graphic.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/canvas_tree.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

void Graphic::Awake() {
  if (UiRegistry::Add(Object(), &UiObjectInfo::graphic, this)) {
    // Set only when registration succeeds: a rejected second graphic keeps null and cannot switch
    // the first one's flag.
    info_ = UiRegistry::FindRaw(Object());
  } else {
    Log::Warning("[UI] '{}' has a second graphic; only the first one is drawn", Name());
  }
}

void Graphic::SetDirty() {
  // Before it is alive (a tree being built) nothing of it was drawn yet.
  if (info_ != nullptr) CanvasTree::InvalidateDrawn(*info_, Object());
}

void Graphic::OnEnable() {
  if (info_ == nullptr) return;
  info_->graphicLive = true;
  // Showing may be the first time the canvas meets it: found from above if not walked yet.
  CanvasTree::Invalidate(Object());
}

void Graphic::OnDisable() {
  if (info_ == nullptr) return;
  info_->graphicLive = false;
  SetDirty();
}

void Graphic::OnDestroy() {
  if (info_ != nullptr) info_->graphicLive = false;
  info_ = nullptr;
  UiRegistry::Remove(Object(), &UiObjectInfo::graphic, this);
}

}  // namespace engine::ui
