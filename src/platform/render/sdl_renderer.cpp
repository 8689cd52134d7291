#include "platform/render/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/log/log.hpp"
#include "platform/render/alpha_bleed.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/png_file.hpp"

namespace platform {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToColor(Rgba color) { return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// SDL's software renderer draws an exactly axis-aligned, unturned quad as a scaled blit (smoothly
// filtered) and anything else as triangles (nearest texel). A layout that rotates by 0 degrees can
// leave corners a hair apart; snapping them keeps such quads on the smooth path.
void SnapAxisAligned(SDL_Vertex (&vertices)[4]) {
  constexpr float kTolerance = 1e-3f;
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint& a = vertices[i].position;
    const SDL_FPoint& b = vertices[(i + 1) % 4].position;
    if (std::fabs(a.x - b.x) > kTolerance && std::fabs(a.y - b.y) > kTolerance) return;
  }
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (const SDL_Vertex& vertex : vertices) {
    left = std::min(left, vertex.position.x);
    right = std::max(right, vertex.position.x);
    top = std::min(top, vertex.position.y);
    bottom = std::max(bottom, vertex.position.y);
  }
  // The blit truncates its rectangle's position and size one by one, so two quads that share an
  // edge at a fraction of a pixel (the slices of a sliced image) can leave a row of pixels between
  // them. Rounded edges land on the same pixel from both sides; a quad keeps at least one pixel.
  const auto snap = [](float& low, float& high) {
    const float roundedLow = std::round(low);
    float roundedHigh = std::round(high);
    if (roundedHigh <= roundedLow && high > low) roundedHigh = roundedLow + 1.0f;
    low = roundedLow;
    high = roundedHigh;
  };
  snap(left, right);
  snap(top, bottom);
  for (SDL_Vertex& vertex : vertices) {
    vertex.position.x = vertex.position.x - left < right - vertex.position.x ? left : right;
    vertex.position.y = vertex.position.y - top < bottom - vertex.position.y ? top : bottom;
  }
}

RectI Intersect(RectI a, RectI b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + std::max(a.w, 0), b.x + std::max(b.w, 0));
  const int bottom = std::min(a.y + std::max(a.h, 0), b.y + std::max(b.h, 0));
  return RectI{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void UseSmoothBlending(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontSearch fonts)
    : renderer_(renderer), fonts_(std::make_unique<FontCache>(std::move(fonts))) {
  // Untextured geometry blends with the renderer's draw mode, not a texture's.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, record] : textures_) SDL_DestroyTexture(record.texture);
  textures_.clear();
  fonts_.reset();
}

SizeI SdlRenderer::OutputSize() const {
  SizeI size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) return SizeI{};
  return size;
}

void SdlRenderer::BeginFrame(Rgba clearColor) {
  ++frame_;
  textCache_.EvictUnusedSince(frame_ - 1, evicted_);
  for (TextureId id : evicted_) Release(id);
  evicted_.clear();

  if (!clips_.empty() && !warnedUnbalancedClip_) {
    base::Log::Warning("a frame ended with {} clip(s) still pushed; clearing them", clips_.size());
    warnedUnbalancedClip_ = true;
  }
  clips_.clear();
  clipEmpty_ = false;
  kept_.clear = clearColor;
  kept_.output = OutputSize();
  kept_.quads.clear();
  kept_.clips.clear();
  keptSubmitted_ = false;
}

bool SdlRenderer::Frame::SameAs(const Frame& other) const {
  if (!(clear == other.clear && output == other.output && clips == other.clips)) return false;
  if (quads.size() != other.quads.size()) return false;
  // Bit for bit: a quad is floats and an id without padding, and -0 against 0 costs only a redraw.
  return quads.empty() || std::memcmp(quads.data(), other.quads.data(), quads.size() * sizeof(Quad)) == 0;
}

bool SdlRenderer::SubmitFrame(bool evenIfUnchanged) {
  if (keptSubmitted_) return true;
  if (!evenIfUnchanged && anySubmitted_ && kept_.SameAs(submitted_)) return false;
  SubmitPending();
  return true;
}

void SdlRenderer::SubmitPending() {
  if (keptSubmitted_) return;
  keptSubmitted_ = true;
  anySubmitted_ = true;
  submissions_ = 0;
  SDL_Color clear = ToColor(kept_.clear);
  const std::size_t hidden = CoveredByBackdrop(clear);
  const RectI whole{0, 0, kept_.output.width, kept_.output.height};
  const std::uint32_t clearKey = (std::uint32_t{clear.r} << 24) | (std::uint32_t{clear.g} << 16) |
                                 (std::uint32_t{clear.b} << 8) | std::uint32_t{clear.a};
  changed_.clear();
  if (keepsOutput_ && outputHolds_ && outputHeld_ == kept_.output && outputClear_ == clearKey) {
    // Only where this frame's quads differ from those the output holds.
    submitted_.Clipped(before_);
    kept_.Clipped(after_);
    changed_ = damage_.Between(before_, after_, kept_.output);
    for (const RectI& region : changed_) DrawRegion(region, clear, hidden);
    SDL_RenderSetClipRect(renderer_, nullptr);
    submitted_ = kept_;  // the kept frame stays until BeginFrame: a screenshot may submit it again
    return;
  }
  changed_.push_back(whole);
  outputHolds_ = keepsOutput_;
  outputHeld_ = kept_.output;
  outputClear_ = clearKey;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  const std::span<const Quad> quads(kept_.quads);
  std::size_t from = hidden;
  for (const ClipChange& change : kept_.clips) {
    Draw(quads.subspan(from, change.firstQuad - from));
    from = change.firstQuad;
    if (change.clipped) {
      const SDL_Rect rect{change.rect.x, change.rect.y, change.rect.w, change.rect.h};
      SDL_RenderSetClipRect(renderer_, &rect);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
  Draw(quads.subspan(from));
  SDL_RenderSetClipRect(renderer_, nullptr);
  submitted_ = kept_;  // the kept frame stays until BeginFrame: a screenshot may submit it again
}

void SdlRenderer::SetKeepsOutput(bool on) {
  keepsOutput_ = on;
  outputHolds_ = false;
}

void SdlRenderer::Frame::Clipped(std::vector<ClippedQuad>& out) const {
  out.clear();
  out.reserve(quads.size());
  std::size_t change = 0;
  bool clipped = false;
  RectI clip;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    while (change < clips.size() && clips[change].firstQuad <= i) {
      clipped = clips[change].clipped;
      clip = clips[change].rect;
      ++change;
    }
    out.push_back(ClippedQuad{&quads[i], clipped, clip});
  }
}

void SdlRenderer::DrawRegion(const RectI& region, SDL_Color clear, std::size_t first) {
  if (region.w <= 0 || region.h <= 0) return;
  const SDL_Rect rect{region.x, region.y, region.w, region.h};
  SDL_RenderSetClipRect(renderer_, &rect);
  // The clear of the whole output, here: the colour as it is, not blended.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderFillRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const std::span<const Quad> quads(kept_.quads);
  std::size_t from = first;
  bool clipped = false;
  RectI clip;
  for (const ClipChange& change : kept_.clips) {
    if (change.firstQuad > from) DrawClipped(quads.subspan(from, change.firstQuad - from), clipped, clip, region);
    from = std::max(from, change.firstQuad);
    clipped = change.clipped;
    clip = change.rect;
  }
  DrawClipped(quads.subspan(from), clipped, clip, region);
}

void SdlRenderer::DrawClipped(std::span<const Quad> quads, bool clipped, const RectI& clip, const RectI& region) {
  if (quads.empty()) return;
  const RectI inside = clipped ? Intersect(clip, region) : region;
  if (inside.w <= 0 || inside.h <= 0) return;
  const SDL_Rect rect{inside.x, inside.y, inside.w, inside.h};
  SDL_RenderSetClipRect(renderer_, &rect);
  // Only what can touch the region; the rest would be clipped away whole.
  regionQuads_.clear();
  for (const Quad& quad : quads) {
    const RectI reach = FrameDamage::Reach(ClippedQuad{&quad, true, inside}, kept_.output);
    if (reach.w > 0 && reach.h > 0) regionQuads_.push_back(quad);
  }
  Draw(regionQuads_);
}

std::size_t SdlRenderer::CoveredByBackdrop(SDL_Color& clear) const {
  // A screen's backdrop is often an opaque, untextured quad over the whole output: it paints each
  // pixel exactly its colour, so clearing to that colour instead and drawing only what follows it
  // gives the same pixels for one full-screen fill less (a third of a frame's pixels, in software).
  const SizeI size = kept_.output;
  const std::size_t unclipped = kept_.clips.empty() ? kept_.quads.size() : kept_.clips.front().firstQuad;
  std::size_t hidden = 0;
  for (std::size_t i = 0; i < std::min(unclipped, kBackdropSearch); ++i) {
    const Quad& quad = kept_.quads[i];
    if (quad.texture != kNoTexture || ToColor(quad.color).a != 255) continue;
    SDL_Vertex vertices[4];
    for (int v = 0; v < 4; ++v) vertices[v].position = SDL_FPoint{quad.corners[v].x, quad.corners[v].y};
    SnapAxisAligned(vertices);
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    bool axisAligned = true;
    for (int v = 0; v < 4; ++v) {
      const SDL_FPoint& a = vertices[v].position;
      const SDL_FPoint& b = vertices[(v + 1) % 4].position;
      axisAligned = axisAligned && (a.x == b.x || a.y == b.y);
      left = std::min(left, a.x);
      right = std::max(right, a.x);
      top = std::min(top, a.y);
      bottom = std::max(bottom, a.y);
    }
    if (!axisAligned || left > 0.0f || top > 0.0f || right < static_cast<float>(size.width) ||
        bottom < static_cast<float>(size.height)) {
      continue;
    }
    clear = ToColor(quad.color);
    hidden = i + 1;
  }
  return hidden;
}

void SdlRenderer::Draw(std::span<const Quad> quads) {
  if (quads.empty()) return;
  batcher_.Group(quads, batching_);
  // Both triangles of a quad share the top-left to bottom-right diagonal: the shape SDL's software
  // renderer recognises as a rectangle. Indices count from each batch's first vertex.
  const std::size_t most = quads.size();
  if (indices_.size() < most * 6) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (std::size_t q = indices_.size() / 6; q < most; ++q) {
      for (int k : kIndices) indices_.push_back(static_cast<int>(q * 4) + k);
    }
  }
  vertices_.resize(most * 4);
  const std::vector<std::uint32_t>& order = batcher_.Order();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Quad& quad = quads[order[i]];
    const SDL_Color color = ToColor(quad.color);
    SDL_Vertex(&vertices)[4] = *reinterpret_cast<SDL_Vertex(*)[4]>(&vertices_[i * 4]);
    for (int v = 0; v < 4; ++v) {
      vertices[v].position = SDL_FPoint{quad.corners[v].x, quad.corners[v].y};
      vertices[v].color = color;
      vertices[v].tex_coord = SDL_FPoint{quad.uv[v].x, quad.uv[v].y};
    }
    SnapAxisAligned(vertices);
  }
  for (const QuadBatcher::Batch& batch : batcher_.Batches()) {
    SDL_Texture* texture = nullptr;
    if (batch.texture != kNoTexture) {
      auto found = textures_.find(batch.texture);
      if (found == textures_.end()) continue;  // destroyed since it was drawn: nothing to show
      texture = found->second.texture;
    }
    SDL_RenderGeometry(renderer_, texture, &vertices_[batch.first * 4], static_cast<int>(batch.count * 4),
                       indices_.data(), static_cast<int>(batch.count * 6));
    ++submissions_;
  }
}

TextureId SdlRenderer::Adopt(SDL_Texture* texture, SizeI size, bool text) {
  const TextureId id = nextTexture_++;
  textures_[id] = TextureRecord{texture, size, text};
  return id;
}

void SdlRenderer::Release(TextureId texture) {
  auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  SDL_DestroyTexture(found->second.texture);
  textures_.erase(found);
}

TextureId SdlRenderer::CreateTexture(const PixelImage& image) {
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    base::Log::Error("cannot make a texture from a {}x{} picture with {} bytes", image.width, image.height,
                     image.rgba.size());
    return kNoTexture;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (texture == nullptr) {
    base::Log::Error("cannot make a {}x{} texture: {}", image.width, image.height, SDL_GetError());
    return kNoTexture;
  }
  const PixelImage bled = BleedIntoTransparent(image);
  if (SDL_UpdateTexture(texture, nullptr, bled.rgba.data(), image.width * 4) != 0) {
    base::Log::Error("cannot fill a {}x{} texture: {}", image.width, image.height, SDL_GetError());
    SDL_DestroyTexture(texture);
    return kNoTexture;
  }
  UseSmoothBlending(texture);
  return Adopt(texture, SizeI{image.width, image.height}, false);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  auto found = textures_.find(texture);
  if (found == textures_.end() || found->second.text) return;
  Release(texture);
}

SizeI SdlRenderer::TextureSize(TextureId texture) const {
  auto found = textures_.find(texture);
  return found != textures_.end() ? found->second.size : SizeI{};
}

void SdlRenderer::DrawQuad(const Quad& quad) {
  if (clipEmpty_) return;
  if (quad.texture != kNoTexture && !textures_.contains(quad.texture)) return;  // destroyed or never made
  if (ToColor(quad.color).a == 0) return;
  kept_.quads.push_back(quad);
  keptSubmitted_ = false;
}

TextMetrics SdlRenderer::MeasureText(std::string_view utf8, int pixelSize, bool bold) {
  TTF_Font* font = fonts_->Get(pixelSize, bold);
  if (font == nullptr) return TextMetrics{};
  TextMetrics metrics;
  metrics.height = TTF_FontHeight(font);
  metrics.ascent = TTF_FontAscent(font);
  if (!utf8.empty()) {
    const std::string text(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0) metrics.width = width;
  }
  return metrics;
}

TextureId SdlRenderer::TextTexture(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty() || pixelSize <= 0) return kNoTexture;
  if (const auto cached = textCache_.Find(utf8, pixelSize, bold, frame_)) return *cached;
  // Failures are cached too, as kNoTexture, so a text that cannot be drawn is not retried every frame.
  const TextureId texture = RenderText(utf8, pixelSize, bold);
  textCache_.Insert(utf8, pixelSize, bold, texture, frame_);
  return texture;
}

TextureId SdlRenderer::RenderText(std::string_view utf8, int pixelSize, bool bold) {
  TTF_Font* font = fonts_->Get(pixelSize, bold);
  if (font == nullptr) return kNoTexture;
  const std::string text(utf8);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return kNoTexture;  // e.g. only characters without width
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const SizeI size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    base::Log::Warning("cannot make a {}x{} texture for text of {} bytes: {}", size.width, size.height, text.size(),
                       SDL_GetError());
    return kNoTexture;
  }
  UseSmoothBlending(texture);
  return Adopt(texture, size, true);
}

void SdlRenderer::PushClip(RectI rect) {
  clips_.push_back(clips_.empty() ? Intersect(rect, rect) : Intersect(clips_.back(), rect));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (clips_.empty()) {
    if (!warnedUnbalancedClip_) base::Log::Warning("PopClip without a matching PushClip");
    warnedUnbalancedClip_ = true;
    return;
  }
  clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  const ClipChange change{kept_.quads.size(), !clips_.empty(), clips_.empty() ? RectI{} : clips_.back()};
  // SDL versions and drivers disagree on an empty clip rectangle (some read it as "no clipping"),
  // so an empty clip is ours to enforce: draw calls are dropped while it is on top.
  clipEmpty_ = change.clipped && (change.rect.w <= 0 || change.rect.h <= 0);
  if (clipEmpty_) return;
  // A change no quad saw is replaced, and one back to the clip in force is dropped: clips pushed
  // round nothing leave no trace, so equal pictures stay equal frames.
  while (!kept_.clips.empty() && kept_.clips.back().firstQuad == change.firstQuad) kept_.clips.pop_back();
  const ClipChange inForce = kept_.clips.empty() ? ClipChange{} : kept_.clips.back();
  if (inForce.clipped == change.clipped && (!change.clipped || inForce.rect == change.rect)) return;
  kept_.clips.push_back(change);
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
  SubmitPending();
  PixelImage image;
  if (!ReadPixels(image, error)) return false;
  return SavePng(image, path, error);
}

bool SdlRenderer::ReadPixels(PixelImage& image, std::string& error) {
  const SizeI size = OutputSize();
  if (size.width <= 0 || size.height <= 0) {
    error = "cannot take a screenshot: the output has no size";
    return false;
  }
  image = PixelImage(size.width, size.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.width * 4) != 0) {
    error = std::string("cannot read the frame back: ") + SDL_GetError();
    return false;
  }
  // The screen is opaque whatever a window's back buffer keeps in its alpha channel.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return true;
}

}  // namespace platform
