#pragma once
// A canvas's mirror of its object tree: for every object, its interface components (from the
// registry) and the mirrors of its children. Each walk checks the mirror against the live tree (a
// pointer comparison per child), so objects added, removed, moved or reordered since the last walk
// are picked up, while a frame with nothing changed touches no maps and does no type searches.
//
// The walks: drawing (depth first, later siblings on top; inactive objects, disabled graphics and
// invisible groups skipped; masks clip) and raycasting (the same order reversed).
//
// Drawing is retained: every mirror node keeps where its subtree's commands (quads, clips) sit in
// the canvas's list of the last frame. A change marks the node it touches (and, for the walk to
// find it, every node above); the next frame walks only down the marked paths and copies the rest
// from the last list, and a frame with nothing marked sends the last list again. What marks what
// is in README.md.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object_id.hpp"
#include "engine/ui/draw_context.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/raycast_hit.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_object_info.hpp"

namespace engine {
class SceneObject;
}

namespace engine::ui {

/// What a walk read from an object's canvas group and mask. Their settings are plain fields that
/// nobody is told of when they change, so each frame compares them with what the last walk read.
struct GroupAndMask {
  bool groupLive = false;
  float groupAlpha = 1.0f;  // the group's settings: as they were while it is live, else these
  bool groupInteractable = true;
  bool groupIgnoresParents = false;
  bool maskLive = false;

  [[nodiscard]] static GroupAndMask Of(const UiObjectInfo& info);
  bool operator==(const GroupAndMask&) const = default;
};

/// One object in a canvas's mirror. UiObjectInfo::drawNode points back at it.
struct DrawNode {
  DrawNode() = default;
  ~DrawNode();
  DrawNode(const DrawNode&) = delete;
  DrawNode& operator=(const DrawNode&) = delete;

  const SceneObject* object = nullptr;  // identity only; never followed
  ObjectId id;                          // tells a live object from a new one at a freed address
  DrawNode* parent = nullptr;
  std::shared_ptr<UiObjectInfo> info;
  std::uint64_t lookedUpAt = 0;  // registry generation of the last look-up that found nothing
  std::vector<std::unique_ptr<DrawNode>> children;

  // The subtree's commands in the last list: from `start` (counted from the parent's start) on,
  // `count` of them. Valid while `cached`; the children's too while `childrenWalked`.
  std::uint32_t start = 0;
  std::uint32_t count = 0;
  bool cached = false;
  bool childrenWalked = false;
  bool changed = false;  // this object changed: its whole subtree is walked again
  bool inside = false;   // it or something below changed: the walk comes down here
  bool plainListed = false;
  bool watched = false;
  // What the last walk read from this object's group, mask and control (compared every frame).
  GroupAndMask seen;
  bool drewControl = false;
  bool controlInteractable = true;
};

/// One recorded drawing command.
struct DrawCommand {
  enum class Kind : std::uint8_t { Quad, Text, PushClip, PopClip };
  platform::Quad quad;
  platform::RectI clip{};
  std::uint32_t text = 0;     // Text: the index of its key; the texture is asked for every frame
  std::uint32_t askedIn = 0;  // Text: the frame whose walk asked for it already
  Kind kind = Kind::Quad;
};

struct TextKey {
  std::string utf8;
  int pixelSize = 0;
  bool bold = false;
};

/// The sprites the retained quads show, with what their textures were drawn from.
struct SpriteUse {
  std::weak_ptr<Sprite> sprite;
  std::uint64_t revision = 0;
  SpriteBorder border;
  platform::TextureId texture = platform::kNoTexture;
};

class RetainedSprites {
 public:
  platform::TextureId Use(const std::shared_ptr<Sprite>& sprite, DrawContext& context);
  /// False when a sprite's picture, border or texture is not what a retained quad was drawn with.
  bool StillDrawn(DrawContext& context);
  void Clear() {
    uses_.clear();
    index_.clear();
  }
  [[nodiscard]] std::size_t Size() const { return uses_.size(); }

 private:
  std::vector<SpriteUse> uses_;
  std::unordered_map<const Sprite*, std::size_t> index_;
};

class CanvasTree {
 public:
  explicit CanvasTree(Canvas& owner);

  void Draw(SceneObject& root, const LayoutFrame& screen, DrawContext& context);
  /// The top-most graphic with raycastTarget under `point` (window pixels).
  RaycastHit Raycast(SceneObject& root, const LayoutFrame& screen, Vec2 point);

  /// Marks what `object` shows (or, with `childrenOnly`, only its list of children) for the next
  /// frame of the canvas drawing it.
  static void Invalidate(const SceneObject& object, bool childrenOnly = false);
  /// The same for a change of an object whose record is known, which matters only where it is
  /// drawn already (it never shows without a walk that reads it afresh).
  static void InvalidateDrawn(UiObjectInfo& info, const SceneObject& object);
  /// Walks every node again next frame (and forgets the sprites), as for a new screen size.
  void InvalidateAll() { root_.changed = true; }

  /// The commands of the last frame.
  [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return commands_; }
  [[nodiscard]] const std::vector<TextKey>& Texts() const { return texts_; }

 private:
  struct DrawState {
    const LayoutFrame* frame;
    float alpha;
    bool interactable;
    bool clipped;
    platform::RectF clip;
  };
  struct RayState {
    const LayoutFrame* frame;
    bool blocks;
  };
  struct Walk {
    DrawContext& context;
    std::vector<DrawCommand>& out;
    std::vector<TextKey>& texts;
  };

  UiObjectInfo* InfoOf(const SceneObject& object, DrawNode& node);
  static void Sync(const SceneObject& object, DrawNode& node);
  void CheckWatched();
  void Rebuild(SceneObject& root, const LayoutFrame& screen, DrawContext& context);
  void Submit(platform::Renderer& renderer);
  void DrawObject(SceneObject& object, DrawNode& node, DrawState state, Walk& walk, bool forced, std::uint32_t oldStart,
                  bool isRoot);
  void DrawContents(SceneObject& object, DrawNode& node, DrawState& state, Walk& walk, bool reuse,
                    std::uint32_t oldStart, bool isRoot);
  void DrawChildren(SceneObject& object, DrawNode& node, const DrawState& state, Walk& walk, bool reuse,
                    std::uint32_t oldStart, std::uint32_t newStart);
  void CopyRetained(std::uint32_t from, std::uint32_t count, Walk& walk);
  bool RaycastObject(SceneObject& object, DrawNode& node, RayState state, Vec2 point, bool isRoot, RaycastHit& hit);

  Canvas& owner_;
  DrawNode root_;
  std::vector<DrawCommand> commands_;
  std::vector<TextKey> texts_;
  std::vector<DrawCommand> nextCommands_;
  std::vector<TextKey> nextTexts_;
  RetainedSprites sprites_;
  std::size_t spritesAfterFullWalk_ = 0;
  std::vector<std::pair<std::shared_ptr<UiObjectInfo>, DrawNode*>> watched_;
  std::uint64_t screenVersion_ = 0;
  std::uint32_t frame_ = 0;
};

}  // namespace engine::ui
