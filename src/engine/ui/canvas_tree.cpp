#include "engine/ui/canvas_tree.hpp"

#include <cmath>
#include <utility>

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/plain_object_frame.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/texture_cache.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {
namespace {

// Edges count: rectangles that only touch still overlap.
bool Overlaps(const platform::RectF& a, const platform::RectF& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Disjoint rectangles give a zero size, not a negative one: spans 0 to 10 and 20 to 30 give x0 =
// 20, x1 = 10 and width 0.
platform::RectF Intersect(const platform::RectF& a, const platform::RectF& b) {
  const float x0 = std::fmax(a.x, b.x);
  const float y0 = std::fmax(a.y, b.y);
  const float x1 = std::fmin(a.x + a.w, b.x + b.w);
  const float y1 = std::fmin(a.y + a.h, b.y + b.h);
  return platform::RectF{x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

// Rounds outwards so that partly covered pixels stay inside the clip: x 10.4 with width 5.2 ends
// at 15.6 and becomes pixels 10 to 16, width 6.
platform::RectI Pixels(const platform::RectF& r) {
  const int x0 = static_cast<int>(std::floor(r.x));
  const int y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.x + r.w));
  const int y1 = static_cast<int>(std::ceil(r.y + r.h));
  return platform::RectI{x0, y0, x1 - x0, y1 - y0};
}

bool Visible(const SceneObject& object) { return object.ActiveSelf() && !object.IsDestroyPending(); }

// Nothing drawn and nothing below: most of a board's images are such, so the walk leaves them first.
bool IsHiddenLeaf(const UiObjectInfo& info, const SceneObject& object) {
  return !info.graphicLive && info.selectable == nullptr && object.Children().empty();
}

// The mirror nodes of objects without an interface record, so a change to one (a plain object
// switched off, turned, given children) finds its node without a walk.
std::unordered_map<const SceneObject*, DrawNode*>& PlainNodes() {
  static std::unordered_map<const SceneObject*, DrawNode*> nodes;
  return nodes;
}

DrawNode* FindNode(const SceneObject& object) {
  DrawNode* node = nullptr;
  if (const UiObjectInfo* info = UiRegistry::FindRaw(object); info != nullptr && info->drawNode != nullptr) {
    node = info->drawNode;
  } else if (auto found = PlainNodes().find(&object); found != PlainNodes().end()) {
    node = found->second;
  }
  return node != nullptr && node->id == object.Id() ? node : nullptr;
}

// Marks `node` and every node above it as on the way to a change, each entered once in its parent's
// list of marked children, which the parent's next walk goes through instead of all its children.
void Mark(DrawNode& node, bool changed) {
  if (changed) node.changed = true;
  for (DrawNode* up = &node; up != nullptr; up = up->parent) {
    up->inside = true;
    if (up->parent != nullptr && !up->listed) {
      up->listed = true;
      up->parent->marked.push_back(up);
    }
  }
}

void ClearMarked(DrawNode& node) {
  for (DrawNode* child : node.marked) child->listed = false;
  node.marked.clear();
}

void ForgetRecord(DrawNode& node) {
  if (node.info && node.info->drawNode == &node) node.info->drawNode = nullptr;
}

void Unlist(DrawNode& node) {
  if (!node.plainListed) return;
  auto found = PlainNodes().find(node.object);
  if (found != PlainNodes().end() && found->second == &node) PlainNodes().erase(found);
  node.plainListed = false;
}

void OnTreeChanged(const SceneObject& object, bool childrenOnly) { CanvasTree::Invalidate(object, childrenOnly); }

}  // namespace

GroupAndMask GroupAndMask::Of(const UiObjectInfo& info) {
  GroupAndMask read;
  if (const CanvasGroup* group = info.group; group != nullptr && group->IsActiveAndEnabled()) {
    read.groupLive = true;
    read.groupAlpha = group->alpha;
    read.groupInteractable = group->interactable;
    read.groupIgnoresParents = group->ignoreParentGroups;
  }
  read.maskLive = info.mask != nullptr && info.mask->IsActiveAndEnabled();
  return read;
}

platform::TextureId SpriteTexture(DrawContext& context, const std::shared_ptr<Sprite>& sprite) {
  if (!sprite) return platform::kNoTexture;
  if (context.sprites != nullptr) return context.sprites->Use(sprite, context);
  return context.textures.Get(*sprite, context.output != nullptr ? *context.output : context.renderer);
}

platform::TextureId RetainedSprites::Use(const std::shared_ptr<Sprite>& sprite, DrawContext& context) {
  const platform::TextureId texture =
      context.textures.Get(*sprite, context.output != nullptr ? *context.output : context.renderer);
  auto [found, added] = index_.try_emplace(sprite.get(), uses_.size());
  if (added) uses_.emplace_back();
  SpriteUse& use = uses_[found->second];
  use.sprite = sprite;
  use.revision = sprite->Revision();
  use.border = sprite->GetBorder();
  use.texture = texture;
  return texture;
}

bool RetainedSprites::StillDrawn(DrawContext& context) {
  bool same = true;
  bool dropped = false;
  for (std::size_t i = 0; i < uses_.size();) {
    std::shared_ptr<Sprite> sprite = uses_[i].sprite.lock();
    if (!sprite) {
      // Gone with every image that showed it (each of which marked its node when it let go).
      if (i + 1 != uses_.size()) uses_[i] = std::move(uses_.back());
      uses_.pop_back();
      dropped = true;
      continue;
    }
    // Asked every frame, as each image asked when it drew itself, so the cache keeps the texture.
    const platform::TextureId texture = context.textures.Get(*sprite, context.renderer);
    const SpriteUse& use = uses_[i];
    if (texture != use.texture || sprite->Revision() != use.revision || sprite->GetBorder() != use.border) {
      same = false;
    }
    ++i;
  }
  if (dropped) {
    // The uses moved: look them up afresh (a dead sprite's address may come back as a new one's).
    index_.clear();
    for (std::size_t i = 0; i < uses_.size(); ++i) {
      if (std::shared_ptr<Sprite> live = uses_[i].sprite.lock()) index_[live.get()] = i;
    }
  }
  return same;
}

DrawNode::~DrawNode() {
  ForgetRecord(*this);
  Unlist(*this);
  if (tree != nullptr) tree->UnlistTexts(*this);
}

// What graphics draw into while a node's own commands are recorded: the real renderer for
// textures and text, the node for quads and clips. A quad showing the text texture asked for just
// before it is kept as text, whose texture is asked for again every frame it is sent.
class CanvasTree::Recorder final : public platform::Renderer {
 public:
  Recorder(platform::Renderer& target, std::uint32_t frame) : target_(target), frame_(frame) {}

  void Into(DrawNode& node) {
    node_ = &node;
    lastText_ = platform::kNoTexture;
  }

  [[nodiscard]] platform::SizeI OutputSize() const override { return target_.OutputSize(); }
  void BeginFrame(platform::Rgba /*clearColor*/) override {}
  platform::TextureId CreateTexture(const platform::PixelImage& image) override { return target_.CreateTexture(image); }
  void DestroyTexture(platform::TextureId texture) override { target_.DestroyTexture(texture); }
  [[nodiscard]] platform::SizeI TextureSize(platform::TextureId texture) const override {
    return target_.TextureSize(texture);
  }
  void DrawQuad(const platform::Quad& quad) override {
    DrawCommand& command = node_->own.emplace_back();
    command.quad = quad;
    if (quad.texture != platform::kNoTexture && quad.texture == lastText_) {
      command.kind = DrawCommand::Kind::Text;
      command.text = static_cast<std::uint32_t>(node_->texts.size());
      command.askedIn = frame_;
      node_->texts.push_back(lastKey_);
    }
  }
  platform::TextMetrics MeasureText(std::string_view utf8, int pixelSize, bool bold) override {
    return target_.MeasureText(utf8, pixelSize, bold);
  }
  platform::TextureId TextTexture(std::string_view utf8, int pixelSize, bool bold) override {
    lastText_ = target_.TextTexture(utf8, pixelSize, bold);
    lastKey_.utf8.assign(utf8);
    lastKey_.pixelSize = pixelSize;
    lastKey_.bold = bold;
    return lastText_;
  }
  // A node pushes at most one clip, its mask's (the walk does that, not a graphic).
  void PushClip(platform::RectI rect) override {
    node_->clip = rect;
    node_->own.emplace_back().kind = DrawCommand::Kind::PushClip;
  }
  void PopClip() override {}
  bool SubmitFrame(bool evenIfUnchanged) override { return target_.SubmitFrame(evenIfUnchanged); }
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    return target_.SaveScreenshot(path, error);
  }

 private:
  platform::Renderer& target_;
  std::uint32_t frame_;
  DrawNode* node_ = nullptr;
  platform::TextureId lastText_ = platform::kNoTexture;
  TextKey lastKey_;
};

CanvasTree::CanvasTree(Canvas& owner) : owner_(owner) {
  SceneObject::SetTreeObserver(&OnTreeChanged);
  root_.tree = this;
}

CanvasTree::~CanvasTree() {
  // The nodes go before the list they would take themselves out of.
  root_.children.clear();
  UnlistTexts(root_);
  root_.tree = nullptr;
}

void CanvasTree::ListTexts(DrawNode& node) {
  if (node.textSlot != DrawNode::kNoTextSlot || node.texts.empty()) return;
  node.textSlot = static_cast<std::uint32_t>(textNodes_.size());
  textNodes_.push_back(&node);
}

void CanvasTree::UnlistTexts(DrawNode& node) {
  if (node.textSlot == DrawNode::kNoTextSlot) return;
  DrawNode* last = textNodes_.back();
  textNodes_[node.textSlot] = last;
  last->textSlot = node.textSlot;
  textNodes_.pop_back();
  node.textSlot = DrawNode::kNoTextSlot;
}

void CanvasTree::Invalidate(const SceneObject& object, bool childrenOnly) {
  if (DrawNode* node = FindNode(object)) {
    if (childrenOnly) node->childrenChanged = true;
    Mark(*node, !childrenOnly);
    return;
  }
  // Not in a mirror yet: the nearest object above that is walks its whole subtree again.
  for (const SceneObject* up = object.Parent(); up != nullptr; up = up->Parent()) {
    if (DrawNode* node = FindNode(*up)) {
      Mark(*node, true);
      return;
    }
  }
}

void CanvasTree::InvalidateDrawn(UiObjectInfo& info, const SceneObject& object) {
  // Without a node nothing kept shows this object: whatever shows it later walks it afresh.
  if (info.drawNode != nullptr && info.drawNode->id == object.Id()) Mark(*info.drawNode, true);
}

UiObjectInfo* CanvasTree::InfoOf(const SceneObject& object, DrawNode& node) {
  if (node.info) {
    if (!node.info->dead) return node.info.get();
    ForgetRecord(node);
    node.info.reset();
    node.lookedUpAt = 0;
    node.watched = false;
  }
  const std::uint64_t generation = UiRegistry::Generation();
  if (node.lookedUpAt != generation) {
    node.info = UiRegistry::Find(object);
    node.lookedUpAt = generation;
  }
  node.id = object.Id();
  if (UiObjectInfo* info = node.info.get()) {
    Unlist(node);
    // A canvas's own object is its root's, not a node of the canvas it sits in.
    if (info->canvas == nullptr || info->canvas == &owner_) info->drawNode = &node;
    return info;
  }
  if (!node.plainListed) {
    PlainNodes()[&object] = &node;
    node.plainListed = true;
  }
  return nullptr;
}

bool CanvasTree::Sync(const SceneObject& object, DrawNode& node) {
  const auto& children = object.Children();
  bool same = node.children.size() == children.size();
  for (std::size_t i = 0; i < children.size() && same; ++i) same = node.children[i]->object == children[i].get();
  if (same) {
    for (std::size_t i = 0; i < children.size(); ++i) node.children[i]->index = static_cast<std::uint32_t>(i);
    return false;
  }
  // Keep the mirrors of children that are still here (reordered or not); make the rest afresh. A
  // mirror of an object gone is never taken for a new one at its address: the ids differ.
  std::vector<std::unique_ptr<DrawNode>> old = std::move(node.children);
  node.children.clear();
  node.children.resize(children.size());
  std::size_t hint = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const SceneObject* child = children[i].get();
    std::unique_ptr<DrawNode>& slot = node.children[i];
    for (std::size_t k = 0; k < old.size(); ++k) {
      std::unique_ptr<DrawNode>& candidate = old[(hint + k) % old.size()];
      if (candidate && candidate->object == child && (!candidate->cached || candidate->id == child->Id())) {
        slot = std::move(candidate);
        hint = (hint + k + 1) % old.size();
        break;
      }
    }
    if (!slot) {
      slot = std::make_unique<DrawNode>();
      slot->object = child;
      slot->tree = this;
    }
    slot->index = static_cast<std::uint32_t>(i);
  }
  // The marks of children that went go with them.
  for (const std::unique_ptr<DrawNode>& gone : old) {
    if (gone) gone->parent = nullptr;
  }
  for (const std::unique_ptr<DrawNode>& kept : node.children) kept->parent = &node;
  std::erase_if(node.marked, [&node](const DrawNode* child) { return child->parent != &node; });
  return true;
}

void CanvasTree::Draw(SceneObject& root, const LayoutFrame& screen, DrawContext& context) {
  root_.object = &root;
  if (screen.version != screenVersion_) {
    screenVersion_ = screen.version;
    root_.changed = true;
  }
  ++frame_;
  CheckWatched();
  if (!sprites_.StillDrawn(context) || sprites_.Size() > 2 * spritesAfterFullWalk_ + 64) root_.changed = true;
  if (root_.changed || root_.inside || !root_.cached) Rebuild(root, screen, context);
  context.renderer.DrawRetained(*this);
}

void CanvasTree::CheckWatched() {
  for (std::size_t i = 0; i < watched_.size();) {
    auto& [info, node] = watched_[i];
    if (info->drawNode != node) {
      watched_[i] = std::move(watched_.back());
      watched_.pop_back();
      continue;
    }
    if (GroupAndMask::Of(*info) != node->seen) Mark(*node, true);
    // A control's state (pressed, its own switch) is its own; its tint is put on before drawing.
    if (node->drewControl && info->selectable != nullptr) info->selectable->ApplyTransition(node->controlInteractable);
    ++i;
  }
}

void CanvasTree::Rebuild(SceneObject& root, const LayoutFrame& screen, DrawContext& context) {
  const bool full = root_.changed || !root_.cached;
  if (full) sprites_.Clear();
  Recorder recorder(context.renderer, frame_);
  DrawContext recording{recorder, context.textures, &sprites_, &context.renderer};
  Walk walk{recording, recorder};
  DrawObject(root, root_, DrawState{&screen, 1.0f, true, false, {}}, walk, false, true);
  root_.shown = true;
  if (full) spritesAfterFullWalk_ = sprites_.Size();
}

void CanvasTree::Replay(platform::Renderer& renderer) {
  if (root_.shown) Emit(root_, renderer);
}

void CanvasTree::Emit(DrawNode& node, platform::Renderer& renderer) {
  for (DrawCommand& command : node.own) {
    switch (command.kind) {
      case DrawCommand::Kind::Quad:
        renderer.DrawQuad(command.quad);
        break;
      case DrawCommand::Kind::Text: {
        if (command.askedIn != frame_) {
          const TextKey& key = node.texts[command.text];
          command.quad.texture = renderer.TextTexture(key.utf8, key.pixelSize, key.bold);
          command.askedIn = frame_;
        }
        if (command.quad.texture != platform::kNoTexture) renderer.DrawQuad(command.quad);
        break;
      }
      case DrawCommand::Kind::PushClip:
        renderer.PushClip(node.clip);
        break;
    }
  }
  if (node.childrenDrawn) {
    for (const std::unique_ptr<DrawNode>& child : node.children) {
      if (child->shown) Emit(*child, renderer);
    }
  }
  if (!node.own.empty() && node.own.back().kind == DrawCommand::Kind::PushClip) renderer.PopClip();
}

std::size_t CanvasTree::AskTexts(platform::Renderer& renderer) {
  std::size_t drawn = 0;
  for (DrawNode* node : textNodes_) {
    // Only what the last walk shows: every node up to the root included by its parent.
    bool shown = root_.shown;
    for (const DrawNode* up = node; up->parent != nullptr && shown; up = up->parent) {
      shown = up->shown && up->parent->childrenDrawn;
    }
    if (!shown) continue;
    for (DrawCommand& command : node->own) {
      if (command.kind != DrawCommand::Kind::Text) continue;
      if (command.askedIn != frame_) {
        const TextKey& key = node->texts[command.text];
        command.quad.texture = renderer.TextTexture(key.utf8, key.pixelSize, key.bold);
        command.askedIn = frame_;
      }
      if (command.quad.texture != platform::kNoTexture) ++drawn;
    }
  }
  return drawn;
}

void CanvasTree::ClearOwn(DrawNode& node) {
  UnlistTexts(node);
  node.own.clear();
  node.texts.clear();
}

void CanvasTree::DrawObject(SceneObject& object, DrawNode& node, DrawState state, Walk& walk, bool forced,
                            bool isRoot) {
  forced = forced || node.changed || !node.cached || !node.childrenDrawn;
  node.changed = false;
  node.inside = false;
  node.cached = true;
  DrawContents(object, node, state, walk, forced, isRoot);
  node.childrenChanged = false;
}

void CanvasTree::DrawContents(SceneObject& object, DrawNode& node, DrawState& state, Walk& walk, bool forced,
                              bool isRoot) {
  const auto nothingBelow = [&](std::uint32_t unknown) {
    ClearOwn(node);
    ClearMarked(node);
    node.childrenDrawn = false;
    node.quads = 0;
    node.raycastTargets = 0;
    node.unknownParts = unknown;
  };
  UiObjectInfo* info = InfoOf(object, node);
  if (info == nullptr) {
    // A plain object: stretched over its parent, scaled and turned about its centre if it says so.
    if (!object.HasIdentityTransform()) state.frame = &PlainObjectFrame(object, *state.frame);
    if (forced) ClearOwn(node);
    DrawChildren(object, node, state, walk, forced, Totals{});
    return;
  }
  if (info->canvas != nullptr && info->canvas != &owner_ && !isRoot) {
    nothingBelow(0);  // a nested canvas draws itself, and takes its own pointers
    return;
  }
  if ((info->group != nullptr || info->mask != nullptr || info->selectable != nullptr) && !node.watched) {
    node.watched = true;
    watched_.emplace_back(node.info, &node);
  }
  node.seen = GroupAndMask::Of(*info);
  if (IsHiddenLeaf(*info, object)) {
    nothingBelow(0);
    node.children.clear();
    node.childrenDrawn = true;
    return;
  }
  if (info->rect != nullptr) {
    state.frame = &info->rect->FrameIn(*state.frame);
  } else if (!object.HasIdentityTransform()) {
    state.frame = &PlainObjectFrame(object, *state.frame);
  }
  if (const GroupAndMask& group = node.seen; group.groupLive) {
    state.alpha = group.groupIgnoresParents ? group.groupAlpha : state.alpha * group.groupAlpha;
    state.interactable =
        group.groupIgnoresParents ? group.groupInteractable : state.interactable && group.groupInteractable;
  }
  if (state.alpha <= 0.0f) {
    nothingBelow(1);  // nothing below can show; what takes pointers there was not looked at
    return;
  }
  if (info->selectable != nullptr) {
    // The frame's check of watched nodes put this tint on already, unless the groups above changed.
    if (!node.drewControl || node.controlInteractable != state.interactable) {
      info->selectable->ApplyTransition(state.interactable);
    }
    node.drewControl = true;
    node.controlInteractable = state.interactable;
  }
  // Recorded afresh only when forced: a node walked only on the way to a change below draws as it
  // did (a change of its own, of its placement or of the groups above would have forced it).
  Graphic* graphic = info->graphic;
  const bool graphicShows = info->graphicLive && graphic != nullptr && !graphic->IsDestroyPending();
  if (forced) {
    ClearOwn(node);
    if (graphicShows && (!state.clipped || Overlaps(state.frame->screenBounds, state.clip))) {
      walk.recorder.Into(node);
      graphic->Draw(walk.context, *state.frame, state.alpha);
    }
  }
  if (node.seen.maskLive) {
    const platform::RectF bounds = state.frame->screenBounds;
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
    if (forced) {
      walk.recorder.Into(node);
      walk.recorder.PushClip(Pixels(bounds));
    }
  }
  if (forced) ListTexts(node);
  Totals own;
  for (const DrawCommand& command : node.own) own.quads += command.kind == DrawCommand::Kind::Quad ? 1 : 0;
  own.raycastTargets = graphicShows && graphic->RaycastTarget() ? 1 : 0;
  DrawChildren(object, node, state, walk, forced, own);
}

bool CanvasTree::MarkedChildrenInPlace(const SceneObject& object, const DrawNode& node) {
  const auto& children = object.Children();
  if (children.size() != node.children.size()) return false;
  for (const DrawNode* child : node.marked) {
    const std::size_t i = child->index;
    if (i >= children.size() || node.children[i].get() != child || children[i].get() != child->object) return false;
    if (child->cached && children[i]->Id() != child->id) return false;
  }
  return true;
}

void CanvasTree::DrawChildren(SceneObject& object, DrawNode& node, const DrawState& state, Walk& walk, bool forced,
                              const Totals& own) {
  const auto& children = object.Children();
  const auto add = [&node](const DrawNode& child, int sign) {
    if (!child.shown) return;
    const auto k = static_cast<std::uint32_t>(sign);  // wraps round for -1, as the sums need
    node.quads += k * child.quads;
    node.raycastTargets += k * child.raycastTargets;
    node.unknownParts += k * (child.unknownParts > 0 ? 1u : 0u);
  };
  const bool whole = forced || !node.childrenDrawn || node.childrenChanged || !MarkedChildrenInPlace(object, node);
  node.childrenDrawn = true;
  if (whole || children.empty()) {
    // Every child looked at; the totals start again from the object's own.
    node.quads = own.quads;
    node.raycastTargets = own.raycastTargets;
    node.unknownParts = own.unknownParts;
    ClearMarked(node);
    if (children.empty()) {
      node.children.clear();
      return;
    }
    Sync(object, node);
    for (std::size_t i = 0; i < children.size(); ++i) {
      DrawNode& mirror = *node.children[i];
      DrawChild(*children[i], mirror, state, walk, forced);
      add(mirror, 1);
    }
    return;
  }
  // Only the marked children: the totals lose what each was and gain what it is now.
  std::vector<DrawNode*> marked;
  marked.swap(node.marked);
  for (DrawNode* mirror : marked) {
    mirror->listed = false;
    add(*mirror, -1);
    DrawChild(*children[mirror->index], *mirror, state, walk, false);
    add(*mirror, 1);
  }
  // The list keeps its buffer for the next frame's marks (a walk below never marks this node's children).
  marked.clear();
  if (node.marked.empty()) node.marked.swap(marked);
}

void CanvasTree::DrawChild(SceneObject& child, DrawNode& mirror, const DrawState& state, Walk& walk, bool forced) {
  if (!Visible(child)) {
    // Walked whole when it shows again; what was marked in it no longer matters till then. Its
    // record knows its node, so showing it marks just that.
    InfoOf(child, mirror);
    mirror.shown = false;
    mirror.cached = false;
    mirror.changed = false;
    mirror.inside = false;
    return;
  }
  mirror.shown = true;
  // Most of a board or a list is hidden leaves: done with one look at their record.
  if (const UiObjectInfo* info = mirror.info.get(); info != nullptr && !info->dead && IsHiddenLeaf(*info, child)) {
    ClearOwn(mirror);
    ClearMarked(mirror);
    mirror.cached = true;
    mirror.childrenDrawn = true;
    mirror.changed = false;
    mirror.inside = false;
    mirror.children.clear();
    mirror.quads = 0;
    mirror.raycastTargets = 0;
    mirror.unknownParts = 0;
    return;
  }
  if (!forced && mirror.cached && mirror.childrenDrawn && !mirror.changed && !mirror.inside) return;  // as it was
  DrawObject(child, mirror, state, walk, forced, false);
}

RaycastHit CanvasTree::Raycast(SceneObject& root, const LayoutFrame& screen, Vec2 point) {
  root_.object = &root;
  RaycastHit hit;
  RaycastObject(root, root_, RayState{&screen, true}, point, true, hit);
  return hit;
}

bool CanvasTree::RaycastObject(SceneObject& object, DrawNode& node, RayState state, Vec2 point, bool isRoot,
                               RaycastHit& hit) {
  // Nothing below takes pointers as last walked, and nothing changed there since.
  if (node.cached && !node.changed && !node.inside && !node.childrenChanged && node.raycastTargets == 0 &&
      node.unknownParts == 0 && node.id == object.Id()) {
    return false;
  }
  UiObjectInfo* info = InfoOf(object, node);
  bool childrenReachable = true;
  if (info == nullptr) {
    if (!object.HasIdentityTransform()) state.frame = &PlainObjectFrame(object, *state.frame);
  } else {
    if (info->canvas != nullptr && info->canvas != &owner_ && !isRoot) return false;
    if (!info->graphicLive && object.Children().empty()) return false;
    if (info->rect != nullptr) {
      state.frame = &info->rect->FrameIn(*state.frame);
    } else if (!object.HasIdentityTransform()) {
      state.frame = &PlainObjectFrame(object, *state.frame);
    }
    if (const CanvasGroup* group = info->group; group != nullptr && group->IsActiveAndEnabled()) {
      state.blocks = group->ignoreParentGroups ? group->blocksRaycasts : state.blocks && group->blocksRaycasts;
    }
    if (const RectMask* mask = info->mask; mask != nullptr && mask->IsActiveAndEnabled()) {
      childrenReachable = state.frame->ContainsScreenPoint(point);
    }
  }
  const auto& children = object.Children();
  if (childrenReachable && !children.empty()) {
    // A list of children that changed unnoticed (an object destroyed at the end of a frame): the
    // next frame's walk looks at it child by child.
    if (Sync(object, node)) {
      node.childrenChanged = true;
      Mark(node, false);
    }
    for (std::size_t i = children.size(); i-- > 0;) {
      SceneObject& child = *children[i];
      if (Visible(child) && RaycastObject(child, *node.children[i], state, point, false, hit)) return true;
    }
  }
  if (info == nullptr || !state.blocks) return false;
  Graphic* graphic = info->graphic;
  if (!info->graphicLive || graphic == nullptr || graphic->IsDestroyPending() || !graphic->RaycastTarget() ||
      !state.frame->ContainsScreenPoint(point) || !graphic->HitTest(point, *state.frame)) {
    return false;
  }
  hit.object = &object;
  hit.graphic = graphic;
  hit.canvas = &owner_;
  return true;
}

}  // namespace engine::ui
