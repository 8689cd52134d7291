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

bool Overlaps(const platform::RectF& a, const platform::RectF& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

platform::RectF Intersect(const platform::RectF& a, const platform::RectF& b) {
  const float x0 = std::fmax(a.x, b.x);
  const float y0 = std::fmax(a.y, b.y);
  const float x1 = std::fmin(a.x + a.w, b.x + b.w);
  const float y1 = std::fmin(a.y + a.h, b.y + b.h);
  return platform::RectF{x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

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

void Mark(DrawNode& node, bool changed) {
  if (changed) node.changed = true;
  for (DrawNode* up = &node; up != nullptr; up = up->parent) up->inside = true;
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

// What graphics draw into while their subtree is walked: the real renderer for textures and
// text, the canvas's list for quads and clips. A quad showing the text texture asked for just
// before it is kept as text, whose texture is asked for again every frame it is sent.
class RecordingRenderer final : public platform::Renderer {
 public:
  RecordingRenderer(platform::Renderer& target, std::vector<DrawCommand>& out, std::vector<TextKey>& texts,
                    std::uint32_t frame)
      : target_(target), out_(out), texts_(texts), frame_(frame) {}

  [[nodiscard]] platform::SizeI OutputSize() const override { return target_.OutputSize(); }
  void BeginFrame(platform::Rgba /*clearColor*/) override {}
  platform::TextureId CreateTexture(const platform::PixelImage& image) override { return target_.CreateTexture(image); }
  void DestroyTexture(platform::TextureId texture) override { target_.DestroyTexture(texture); }
  [[nodiscard]] platform::SizeI TextureSize(platform::TextureId texture) const override {
    return target_.TextureSize(texture);
  }
  void DrawQuad(const platform::Quad& quad) override {
    DrawCommand& command = out_.emplace_back();
    command.quad = quad;
    if (quad.texture != platform::kNoTexture && quad.texture == lastText_) {
      command.kind = DrawCommand::Kind::Text;
      command.text = static_cast<std::uint32_t>(texts_.size());
      command.askedIn = frame_;
      texts_.push_back(lastKey_);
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
  void PushClip(platform::RectI rect) override {
    DrawCommand& command = out_.emplace_back();
    command.kind = DrawCommand::Kind::PushClip;
    command.clip = rect;
  }
  void PopClip() override { out_.emplace_back().kind = DrawCommand::Kind::PopClip; }
  bool SubmitFrame(bool evenIfUnchanged) override { return target_.SubmitFrame(evenIfUnchanged); }
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    return target_.SaveScreenshot(path, error);
  }

 private:
  platform::Renderer& target_;
  std::vector<DrawCommand>& out_;
  std::vector<TextKey>& texts_;
  std::uint32_t frame_;
  platform::TextureId lastText_ = platform::kNoTexture;
  TextKey lastKey_;
};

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
}

CanvasTree::CanvasTree(Canvas& owner) : owner_(owner) { SceneObject::SetTreeObserver(&OnTreeChanged); }

void CanvasTree::Invalidate(const SceneObject& object, bool childrenOnly) {
  if (DrawNode* node = FindNode(object)) {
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

void CanvasTree::Sync(const SceneObject& object, DrawNode& node) {
  const auto& children = object.Children();
  if (node.children.size() == children.size()) {
    bool same = true;
    for (std::size_t i = 0; i < children.size() && same; ++i) same = node.children[i]->object == children[i].get();
    if (same) return;
  }
  // Keep the mirrors of children that are still here (reordered or not); make the rest afresh.
  std::vector<std::unique_ptr<DrawNode>> old = std::move(node.children);
  node.children.clear();
  node.children.resize(children.size());
  std::size_t hint = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const SceneObject* child = children[i].get();
    std::unique_ptr<DrawNode>& slot = node.children[i];
    for (std::size_t k = 0; k < old.size(); ++k) {
      std::unique_ptr<DrawNode>& candidate = old[(hint + k) % old.size()];
      if (candidate && candidate->object == child) {
        slot = std::move(candidate);
        hint = (hint + k + 1) % old.size();
        break;
      }
    }
    if (!slot) {
      slot = std::make_unique<DrawNode>();
      slot->object = child;
    }
    slot->parent = &node;
  }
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
  Submit(context.renderer);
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
  nextCommands_.clear();
  nextTexts_.clear();
  nextCommands_.reserve(commands_.size());
  RecordingRenderer recorder(context.renderer, nextCommands_, nextTexts_, frame_);
  DrawContext recording{recorder, context.textures, &sprites_, &context.renderer};
  Walk walk{recording, nextCommands_, nextTexts_};
  DrawObject(root, root_, DrawState{&screen, 1.0f, true, false, {}}, walk, false, 0, true);
  std::swap(commands_, nextCommands_);
  std::swap(texts_, nextTexts_);
  if (full) spritesAfterFullWalk_ = sprites_.Size();
}

void CanvasTree::Submit(platform::Renderer& renderer) {
  for (DrawCommand& command : commands_) {
    switch (command.kind) {
      case DrawCommand::Kind::Quad:
        renderer.DrawQuad(command.quad);
        break;
      case DrawCommand::Kind::Text: {
        if (command.askedIn != frame_) {
          const TextKey& key = texts_[command.text];
          command.quad.texture = renderer.TextTexture(key.utf8, key.pixelSize, key.bold);
        }
        if (command.quad.texture != platform::kNoTexture) renderer.DrawQuad(command.quad);
        break;
      }
      case DrawCommand::Kind::PushClip:
        renderer.PushClip(command.clip);
        break;
      case DrawCommand::Kind::PopClip:
        renderer.PopClip();
        break;
    }
  }
}

void CanvasTree::CopyRetained(std::uint32_t from, std::uint32_t count, Walk& walk) {
  for (std::uint32_t k = from; k < from + count; ++k) {
    DrawCommand& command = walk.out.emplace_back(commands_[k]);
    if (command.kind == DrawCommand::Kind::Text) {
      // Each old command is copied at most once per walk, so its key can move.
      walk.texts.push_back(std::move(texts_[command.text]));
      command.text = static_cast<std::uint32_t>(walk.texts.size() - 1);
    }
  }
}

void CanvasTree::DrawObject(SceneObject& object, DrawNode& node, DrawState state, Walk& walk, bool forced,
                            std::uint32_t oldStart, bool isRoot) {
  const auto begin = static_cast<std::uint32_t>(walk.out.size());
  forced = forced || node.changed || !node.cached || !node.childrenWalked;
  node.changed = false;
  node.inside = false;
  node.cached = true;
  node.childrenWalked = false;
  DrawContents(object, node, state, walk, !forced, oldStart, isRoot);
  node.count = static_cast<std::uint32_t>(walk.out.size()) - begin;
}

void CanvasTree::DrawContents(SceneObject& object, DrawNode& node, DrawState& state, Walk& walk, bool reuse,
                              std::uint32_t oldStart, bool isRoot) {
  const auto begin = static_cast<std::uint32_t>(walk.out.size());
  UiObjectInfo* info = InfoOf(object, node);
  if (info == nullptr) {
    // A plain object: stretched over its parent, scaled and turned about its centre if it says so.
    if (!object.HasIdentityTransform()) state.frame = &PlainObjectFrame(object, *state.frame);
    DrawChildren(object, node, state, walk, reuse, oldStart, begin);
    return;
  }
  if (info->canvas != nullptr && info->canvas != &owner_ && !isRoot) return;  // a nested canvas draws itself
  if ((info->group != nullptr || info->mask != nullptr || info->selectable != nullptr) && !node.watched) {
    node.watched = true;
    watched_.emplace_back(node.info, &node);
  }
  node.seen = GroupAndMask::Of(*info);
  if (IsHiddenLeaf(*info, object)) {
    node.children.clear();
    node.childrenWalked = true;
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
  if (state.alpha <= 0.0f) return;  // nothing below can show
  if (info->selectable != nullptr) {
    // The frame's check of watched nodes put this tint on already, unless the groups above changed.
    if (!node.drewControl || node.controlInteractable != state.interactable) {
      info->selectable->ApplyTransition(state.interactable);
    }
    node.drewControl = true;
    node.controlInteractable = state.interactable;
  }
  if (Graphic* graphic = info->graphic; info->graphicLive && graphic != nullptr && !graphic->IsDestroyPending() &&
                                        (!state.clipped || Overlaps(state.frame->screenBounds, state.clip))) {
    graphic->Draw(walk.context, *state.frame, state.alpha);
  }
  if (node.seen.maskLive) {
    const platform::RectF bounds = state.frame->screenBounds;
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
    walk.context.renderer.PushClip(Pixels(bounds));
    DrawChildren(object, node, state, walk, reuse, oldStart, begin);
    walk.context.renderer.PopClip();
    return;
  }
  DrawChildren(object, node, state, walk, reuse, oldStart, begin);
}

void CanvasTree::DrawChildren(SceneObject& object, DrawNode& node, const DrawState& state, Walk& walk, bool reuse,
                              std::uint32_t oldStart, std::uint32_t newStart) {
  node.childrenWalked = true;
  const auto& children = object.Children();
  if (children.empty()) {
    node.children.clear();
    return;
  }
  Sync(object, node);
  for (std::size_t i = 0; i < children.size(); ++i) {
    SceneObject& child = *children[i];
    DrawNode& mirror = *node.children[i];
    if (!Visible(child)) {
      // Walked whole when it shows again; what was marked in it no longer matters till then. Its
      // record knows its node, so showing it marks just that.
      InfoOf(child, mirror);
      mirror.cached = false;
      mirror.changed = false;
      mirror.inside = false;
      continue;
    }
    const auto start = static_cast<std::uint32_t>(walk.out.size());
    // Most of a board or a list is hidden leaves: done with one look at their record.
    if (const UiObjectInfo* info = mirror.info.get(); info != nullptr && !info->dead && IsHiddenLeaf(*info, child)) {
      mirror.cached = true;
      mirror.childrenWalked = true;
      mirror.changed = false;
      mirror.inside = false;
      mirror.children.clear();
      mirror.count = 0;
      mirror.start = start - newStart;
      continue;
    }
    const std::uint32_t oldChildStart = oldStart + mirror.start;
    if (reuse && mirror.cached && mirror.childrenWalked && !mirror.changed && !mirror.inside) {
      CopyRetained(oldChildStart, mirror.count, walk);
    } else {
      DrawObject(child, mirror, state, walk, !reuse, oldChildStart, false);
    }
    mirror.start = start - newStart;
  }
}

RaycastHit CanvasTree::Raycast(SceneObject& root, const LayoutFrame& screen, Vec2 point) {
  root_.object = &root;
  RaycastHit hit;
  RaycastObject(root, root_, RayState{&screen, true}, point, true, hit);
  return hit;
}

bool CanvasTree::RaycastObject(SceneObject& object, DrawNode& node, RayState state, Vec2 point, bool isRoot,
                               RaycastHit& hit) {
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
    Sync(object, node);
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
