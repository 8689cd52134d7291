/*
 * Keeps one shared list of the enabled renderers and decides which of two draws first. Enabling
 * stamps a renderer and appends it, disabling or destruction takes it out, and these changes are
 * reported to WorldRevisions.
 */
#include "engine/world2d/renderer2d.hpp"

#include <algorithm>

#include "engine/world2d/world_revisions.hpp"

namespace engine::world2d {
namespace {

// The list does not own its entries, so a renderer has to leave it before its memory goes.
std::vector<Renderer2D*>& Live() {
  static std::vector<Renderer2D*> renderers;
  return renderers;
}
std::uint64_t gNextEnableSequence = 1;

}  // namespace

Renderer2D::~Renderer2D() {
  // Normally gone already (OnDisable); a renderer destroyed with its world goes here.
  if (std::erase(Live(), this) > 0) MarkChanged();
}

const std::vector<Renderer2D*>& Renderer2D::LiveRenderers() { return Live(); }

bool Renderer2D::DrawsBefore(const Renderer2D& a, const Renderer2D& b) {
  // Order 0 with sequence 7 draws before order 1 with sequence 3; the sequence only settles equal
  // orders.
  if (a.sortingOrder_ != b.sortingOrder_) return a.sortingOrder_ < b.sortingOrder_;
  return a.enableSequence_ < b.enableSequence_;
}

void Renderer2D::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  MarkChanged();
}

void Renderer2D::MarkChanged() { WorldRevisions::DrawingChanged(); }

void Renderer2D::OnEnable() {
  // Enabling again takes a fresh number, which moves the renderer above its equals.
  enableSequence_ = gNextEnableSequence++;
  std::vector<Renderer2D*>& live = Live();
  if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
  MarkChanged();
}

void Renderer2D::OnDisable() {
  std::erase(Live(), this);
  MarkChanged();
}

}  // namespace engine::world2d
