#pragma once
// platform::Renderer over an SDL_Renderer. The window backend (accelerated, or software as a
// fallback) and the headless backend (software, into a memory surface) draw through this one class,
// so a headless screenshot shows what the window shows.
//
// A frame is kept, not drawn, until SubmitFrame (or a screenshot) hands it to SDL: the clear colour,
// the quads and where the clip changes. Then the quads of each clip go through SDL_RenderGeometry in
// batches of one texture (QuadBatcher), two triangles a quad. A kept frame equal to the last one
// submitted (same quads, clips, colour and output size; texture ids are never reused and textures
// never change, so equal frames are equal pixels) need not be drawn again: the window backend then
// leaves the picture it shows.
//
// When the output keeps its pixels from one frame to the next (a window presented a rectangle at a
// time, SetKeepsOutput), a frame that differs is drawn again only in the rectangles where its quads
// differ from the last frame's (FrameDamage), each cleared and clipped: the pixels are those of
// drawing the whole frame, and ChangedLastFrame says which rectangles to present.
//
// Textures are straight-alpha RGBA with ordinary alpha blending and smooth scaling; text is
// SDL_ttf, rendered white and tinted by the quad.

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/font_search.hpp"
#include "platform/render/frame_damage.hpp"
#include "platform/render/quad_batcher.hpp"
#include "platform/render/sdl_libraries.hpp"
#include "platform/render/text_texture_cache.hpp"
#include "platform/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;

namespace platform {

class FontCache;

class SdlRenderer : public Renderer {
 public:
  /// Draws into `renderer`, which the caller owns and keeps alive for the life of this object.
  explicit SdlRenderer(SDL_Renderer* renderer, FontSearch fonts = FontSearch::FromEnvironment());
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  [[nodiscard]] SizeI OutputSize() const override;
  void BeginFrame(Rgba clearColor) override;

  TextureId CreateTexture(const PixelImage& image) override;
  /// Text textures belong to the renderer's cache; destroying one of them is ignored.
  void DestroyTexture(TextureId texture) override;
  [[nodiscard]] SizeI TextureSize(TextureId texture) const override;

  void DrawQuad(const Quad& quad) override;

  TextMetrics MeasureText(std::string_view utf8, int pixelSize, bool bold) override;
  TextureId TextTexture(std::string_view utf8, int pixelSize, bool bold) override;

  void PushClip(RectI rect) override;
  void PopClip() override;

  bool SubmitFrame(bool evenIfUnchanged) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  /// For tests and the on-screen statistics.
  [[nodiscard]] std::size_t CachedTextCount() const { return textCache_.Size(); }
  [[nodiscard]] std::size_t TextureCount() const { return textures_.size(); }
  /// What the output holds now, as drawn by the last submission (a kept frame not yet submitted
  /// is not in it). False, with the reason in `error`, when it cannot be read.
  bool ReadPixels(PixelImage& image, std::string& error);
  /// Off, every quad is its own geometry submission (to compare the pixels of both ways).
  void SetBatching(bool on) { batching_ = on; }
  /// Geometry submissions of the last frame handed to SDL.
  [[nodiscard]] std::size_t SubmissionsLastFrame() const { return submissions_; }
  /// The output keeps what was drawn into it until it is drawn again (nothing else writes to it), so
  /// a frame is drawn only where it differs from the last. Only for a renderer that clips exactly:
  /// SDL's software renderer rounds clipped, scaled copies differently.
  void SetKeepsOutput(bool on);
  [[nodiscard]] bool KeepsOutput() const { return keepsOutput_; }
  /// The output's pixels are gone (a new size, SDL's targets reset): the next frame is drawn whole.
  void ForgetShownPixels() { outputHolds_ = false; }
  /// The rectangles of the output the last frame handed to SDL drew (all of it when drawn whole).
  [[nodiscard]] const std::vector<RectI>& ChangedLastFrame() const { return changed_; }

 protected:
  [[nodiscard]] SDL_Renderer* NativeRenderer() const { return renderer_; }
  /// Draws the kept frame into SDL's renderer unless that happened already.
  void SubmitPending();

 private:
  struct TextureRecord {
    SDL_Texture* texture = nullptr;
    SizeI size;
    bool text = false;
  };

  TextureId Adopt(SDL_Texture* texture, SizeI size, bool text);
  void Release(TextureId texture);
  TextureId RenderText(std::string_view utf8, int pixelSize, bool bold);
  void ApplyClip();
  void Draw(std::span<const Quad> quads);
  /// The kept frame's quads from `first` on, drawn again inside `region` only (cleared to `clear`).
  void DrawRegion(const RectI& region, SDL_Color clear, std::size_t first);
  void DrawClipped(std::span<const Quad> quads, bool clipped, const RectI& clip, const RectI& region);
  /// How many of the first quads an opaque backdrop over the whole output hides (it is one of
  /// them); `clear` becomes its colour.
  std::size_t CoveredByBackdrop(SDL_Color& clear) const;
  static constexpr std::size_t kBackdropSearch = 16;

  /// Where the clip changes: from quad `firstQuad` on, draw inside `rect` (or anywhere).
  struct ClipChange {
    std::size_t firstQuad = 0;
    bool clipped = false;
    RectI rect;
    friend bool operator==(const ClipChange&, const ClipChange&) = default;
  };
  struct Frame {
    Rgba clear;
    SizeI output;
    std::vector<Quad> quads;
    std::vector<ClipChange> clips;
    [[nodiscard]] bool SameAs(const Frame& other) const;
    /// Every quad with the clip it is drawn under.
    void Clipped(std::vector<ClippedQuad>& out) const;
  };

  SdlLibraries libraries_;  // first member: outlives the fonts and textures below
  SDL_Renderer* renderer_;
  std::unique_ptr<FontCache> fonts_;
  std::unordered_map<TextureId, TextureRecord> textures_;
  TextureId nextTexture_ = 1;
  TextTextureCache textCache_;
  std::vector<TextureId> evicted_;
  std::uint64_t frame_ = 0;
  std::vector<RectI> clips_;
  bool clipEmpty_ = false;
  Frame kept_;       // drawn since BeginFrame
  Frame submitted_;  // the last frame handed to SDL
  bool keptSubmitted_ = false;
  bool anySubmitted_ = false;
  bool batching_ = true;
  QuadBatcher batcher_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::size_t submissions_ = 0;
  bool warnedUnbalancedClip_ = false;
  bool keepsOutput_ = false;
  bool outputHolds_ = false;  // the output holds the submitted frame (its size, cleared to outputClear_)
  SizeI outputHeld_;
  std::uint32_t outputClear_ = 0;
  FrameDamage damage_;
  std::vector<ClippedQuad> before_;
  std::vector<ClippedQuad> after_;
  std::vector<Quad> regionQuads_;
  std::vector<RectI> changed_;
};

}  // namespace platform
