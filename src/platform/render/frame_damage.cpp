#include "platform/render/frame_damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::uint64_t KeyOf(const ClippedQuad& entry) {
  std::uint64_t hash = Mix(14695981039346656037ull, entry.quad, sizeof(Quad));
  const RectI clip = entry.clipped ? entry.clip : RectI{};
  hash = Mix(hash, &entry.clipped, sizeof(entry.clipped));
  return Mix(hash, &clip, sizeof(clip));
}

// Bit for bit, as the renderer compares frames.
bool SameQuad(const ClippedQuad& a, const ClippedQuad& b) {
  if (a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip))) return false;
  // Floats compared as bits on purpose: -0 against 0 (or two NaNs) only draws a rectangle again.
  return std::memcmp(a.quad, b.quad, sizeof(Quad)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

RectI Intersect(const RectI& a, const RectI& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  return RectI{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

RectI Union(const RectI& a, const RectI& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.w, b.x + b.w);
  const int bottom = std::max(a.y + a.h, b.y + b.h);
  return RectI{left, top, right - left, bottom - top};
}

long long Area(const RectI& r) { return static_cast<long long>(r.w) * r.h; }

}  // namespace

RectI FrameDamage::Reach(const ClippedQuad& entry, SizeI output) {
  const Quad& quad = *entry.quad;
  float left = quad.corners[0].x;
  float right = left;
  float top = quad.corners[0].y;
  float bottom = top;
  for (const Vec2& corner : quad.corners) {
    left = std::fmin(left, corner.x);
    right = std::fmax(right, corner.x);
    top = std::fmin(top, corner.y);
    bottom = std::fmax(bottom, corner.y);
  }
  const RectI screen{0, 0, output.width, output.height};
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return screen;
  // Far outside the output: what shows of it is the output's edge.
  const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -1.0e6f, 1.0e6f)); };
  const int x0 = whole(std::floor(left)) - 1;
  const int y0 = whole(std::floor(top)) - 1;
  const int x1 = whole(std::ceil(right)) + 1;
  const int y1 = whole(std::ceil(bottom)) + 1;
  RectI reach = Intersect(RectI{x0, y0, x1 - x0, y1 - y0}, screen);
  if (entry.clipped) reach = Intersect(reach, entry.clip);
  return reach;
}

void FrameDamage::Add(const ClippedQuad& entry, SizeI output) {
  const RectI reach = Reach(entry, output);
  if (reach.w > 0 && reach.h > 0) rects_.push_back(reach);
}

const std::vector<RectI>& FrameDamage::Between(const std::vector<ClippedQuad>& before,
                                               const std::vector<ClippedQuad>& after, SizeI output) {
  rects_.clear();
  beforeKeys_.resize(before.size());
  afterKeys_.resize(after.size());
  for (std::size_t i = 0; i < before.size(); ++i) beforeKeys_[i] = KeyOf(before[i]);
  for (std::size_t i = 0; i < after.size(); ++i) afterKeys_[i] = KeyOf(after[i]);
  const auto same = [&](std::size_t i, std::size_t j) {
    return beforeKeys_[i] == afterKeys_[j] && SameQuad(before[i], after[j]);
  };
  // Matched in order: equal quads are passed together; where they differ, the nearest quad of one
  // frame found again a little ahead in the other marks what lies between as gone or new.
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() && j < after.size()) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    std::size_t skip = 0;
    for (std::size_t k = 1; k <= kLookAhead && i + k < before.size(); ++k) {
      if (same(i + k, j)) {
        skip = k;
        break;
      }
    }
    if (skip > 0) {
      for (; skip > 0; --skip) Add(before[i++], output);
      continue;
    }
    for (std::size_t k = 1; k <= kLookAhead && j + k < after.size(); ++k) {
      if (same(i, j + k)) {
        skip = k;
        break;
      }
    }
    if (skip > 0) {
      for (; skip > 0; --skip) Add(after[j++], output);
      continue;
    }
    Add(before[i++], output);
    Add(after[j++], output);
  }
  for (; i < before.size(); ++i) Add(before[i], output);
  for (; j < after.size(); ++j) Add(after[j], output);
  Merge(output);
  return rects_;
}

void FrameDamage::Merge(SizeI output) {
  if (rects_.empty()) return;
  const RectI screen{0, 0, output.width, output.height};
  constexpr std::size_t kMostToPair = 64;
  if (rects_.size() > kMostToPair) {
    RectI all = rects_.front();
    for (const RectI& r : rects_) all = Union(all, r);
    rects_.assign(1, all);
  }
  // Pairs are merged while that costs no more pixels than drawing both, and beyond the most rects
  // allowed, the pair whose union adds the fewest.
  while (rects_.size() > 1) {
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    long long bestCost = 0;
    bool found = false;
    for (std::size_t a = 0; a < rects_.size(); ++a) {
      for (std::size_t b = a + 1; b < rects_.size(); ++b) {
        const long long cost = Area(Union(rects_[a], rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
        if (!found || cost < bestCost) {
          bestA = a;
          bestB = b;
          bestCost = cost;
          found = true;
        }
      }
    }
    if (rects_.size() <= kMostRects && bestCost > 0) break;
    rects_[bestA] = Union(rects_[bestA], rects_[bestB]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
  // Most of the screen: one pass over all of it costs less than many.
  long long area = 0;
  for (const RectI& r : rects_) area += Area(r);
  if (2 * area > Area(screen)) rects_.assign(1, screen);
}

}  // namespace platform
