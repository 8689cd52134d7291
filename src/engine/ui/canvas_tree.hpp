#pragma once
// A canvas's mirror of its object tree: for every object, its interface components (from the
// registry) and the mirrors of its children. A walk checks a node's children against the live tree
// (a pointer comparison per child) only where the tree told of a change of children or the node is
// walked whole, so objects added, removed, moved or reordered are picked up, while a frame with
// nothing changed touches no maps and does no type searches.
//
// The walks: drawing (depth first, later siblings on top; inactive objects, disabled graphics and
// invisible groups skipped; masks clip) and raycasting (the same order reversed).
//
// Drawing is retained: every mirror node keeps the commands (quads, a clip, text) its own object
// drew, and the renderer is handed the tree as a whole (platform::RetainedDrawing), which replays
// the nodes in drawing order. A change marks the node it touches and enters it in its parent's list
// of marked children (and so on up to the root); the next frame walks down those lists alone and
// records again only what changed, so its cost follows the change, not the tree. A frame with
// nothing marked walks nothing. What marks what is in README.md.
//
// The raycast leaves out every subtree the last walk found without a raycast target and that has
// not been marked since: a board of thousands of cells under one hit area costs one look.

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
#include "platform/retained_drawing.hpp"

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

/// One recorded drawing command of an object.
struct DrawCommand {
  enum class Kind : std::uint8_t { Quad, Text, PushClip };
  platform::Quad quad;
  std::uint32_t text = 0;     // Text: the index of its key in the node; the texture is asked for every frame
  std::uint32_t askedIn = 0;  // Text: the frame that asked for it already
  Kind kind = Kind::Quad;     // PushClip: the node's clip, popped after its children
};

struct TextKey {
  std::string utf8;
  int pixelSize = 0;
  bool bold = false;
};

class CanvasTree;

/// One object in a canvas's mirror. UiObjectInfo::drawNode points back at it.
struct DrawNode {
  DrawNode() = default;
  ~DrawNode();
  DrawNode(const DrawNode&) = delete;
  DrawNode& operator=(const DrawNode&) = delete;

  const SceneObject* object = nullptr;  // identity only; never followed
  ObjectId id;                          // tells a live object from a new one at a freed address
  DrawNode* parent = nullptr;
  CanvasTree* tree = nullptr;
  std::shared_ptr<UiObjectInfo> info;
  std::uint64_t lookedUpAt = 0;  // registry generation of the last look-up that found nothing
  std::vector<std::unique_ptr<DrawNode>> children;
  std::vector<DrawNode*> marked;  // children marked since this node's last walk (each once)

  // What the last walk recorded: the object's own commands (its graphic, then its mask's clip), and
  // whether its children were drawn after them (then the clip is popped after the last child).
  std::vector<DrawCommand> own;
  std::vector<TextKey> texts;
  platform::RectI clip{};
  std::uint32_t textSlot = kNoTextSlot;  // in the tree's list of nodes with text
  std::uint32_t index = 0;               // place among the parent's children at the last look
  // The subtree as last walked: its quads (texts left out), and its graphics that take pointers.
  // `unknownParts` counts the parts the walk did not look into (a subtree it drew nothing of), whose
  // raycast targets are not known.
  std::uint32_t quads = 0;
  std::uint32_t raycastTargets = 0;
  std::uint32_t unknownParts = 0;
  bool shown = false;            // the parent's last walk included this subtree
  bool childrenDrawn = false;    // the last walk of this node included its children
  bool cached = false;           // the commands above are the last walk's
  bool changed = false;          // this object changed: its whole subtree is walked again
  bool inside = false;           // it or something below changed: the walk comes down here
  bool childrenChanged = false;  // its list of children changed: looked at child by child
  bool listed = false;           // in the parent's `marked`
  bool plainListed = false;
  bool watched = false;
  // What the last walk read from this object's group, mask and control (compared every frame).
  GroupAndMask seen;
  bool drewControl = false;
  bool controlInteractable = true;

  static constexpr std::uint32_t kNoTextSlot = 0xffffffffu;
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

class CanvasTree final : public platform::RetainedDrawing {
 public:
  explicit CanvasTree(Canvas& owner);
  ~CanvasTree() override;
  CanvasTree(const CanvasTree&) = delete;
  CanvasTree& operator=(const CanvasTree&) = delete;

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

  // platform::RetainedDrawing: the last frame's commands.
  void Replay(platform::Renderer& renderer) override;
  std::size_t AskTexts(platform::Renderer& renderer) override;
  [[nodiscard]] std::size_t QuadCount() const override { return root_.shown ? root_.quads : 0; }

  /// Keeps the tree's list of nodes with text (a node's texts come and go with its commands).
  void ListTexts(DrawNode& node);
  void UnlistTexts(DrawNode& node);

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
  class Recorder;
  struct Totals {
    std::uint32_t quads = 0;
    std::uint32_t raycastTargets = 0;
    std::uint32_t unknownParts = 0;
  };
  struct Walk {
    DrawContext& context;
    Recorder& recorder;
  };

  UiObjectInfo* InfoOf(const SceneObject& object, DrawNode& node);
  /// Brings the node's children in line with the object's; true when they differed.
  bool Sync(const SceneObject& object, DrawNode& node);
  void CheckWatched();
  void Rebuild(SceneObject& root, const LayoutFrame& screen, DrawContext& context);
  void DrawObject(SceneObject& object, DrawNode& node, DrawState state, Walk& walk, bool forced, bool isRoot);
  void DrawContents(SceneObject& object, DrawNode& node, DrawState& state, Walk& walk, bool forced, bool isRoot);
  void DrawChildren(SceneObject& object, DrawNode& node, const DrawState& state, Walk& walk, bool forced,
                    const Totals& own);
  /// One child of a node that is walked.
  void DrawChild(SceneObject& child, DrawNode& mirror, const DrawState& state, Walk& walk, bool forced);
  [[nodiscard]] static bool MarkedChildrenInPlace(const SceneObject& object, const DrawNode& node);
  void ClearOwn(DrawNode& node);
  void Emit(DrawNode& node, platform::Renderer& renderer);
  bool RaycastObject(SceneObject& object, DrawNode& node, RayState state, Vec2 point, bool isRoot, RaycastHit& hit);

  Canvas& owner_;
  DrawNode root_;
  std::vector<DrawNode*> textNodes_;
  RetainedSprites sprites_;
  std::size_t spritesAfterFullWalk_ = 0;
  std::vector<std::pair<std::shared_ptr<UiObjectInfo>, DrawNode*>> watched_;
  std::uint64_t screenVersion_ = 0;
  std::uint32_t frame_ = 0;
};

}  // namespace engine::ui
