#pragma once
// The interface components of one scene object, found without a type search. Each interface
// component enters itself here when it is created and leaves when it is destroyed; canvases keep
// these records in their mirror of the tree, so a frame walks thousands of objects cheaply.

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class LayoutRect;
class RectMask;
class Selectable;
struct DrawNode;

struct UiObjectInfo {
  LayoutRect* rect = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Selectable* selectable = nullptr;
  Canvas* canvas = nullptr;
  /// The graphic is active and enabled (kept by the graphic's hooks), so a hidden element costs
  /// the walk one read.
  bool graphicLive = false;
  int members = 0;
  /// Set when the last member left: the object may be gone, so holders look it up again.
  bool dead = false;
  // The layout pass's, after what the frame's walk reads, to keep that in one cache line.
  LayoutGroup* layoutGroup = nullptr;
  ContentSizeFitter* sizeFitter = nullptr;
  LayoutElement* layoutElement = nullptr;
  /// Waiting in the layout pass's list (one entry per layout root).
  bool layoutMarked = false;
  /// This object's node in the mirror of the canvas drawing it (null when not walked yet).
  DrawNode* drawNode = nullptr;
};

}  // namespace engine::ui
