#pragma once
// A text label: text with colour markup (see rich_text.hpp), a font size in canvas units, bold,
// alignment, word wrap inside the rectangle's width, "\n" line breaks, line spacing, and dropping
// the lines that do not fit. Text is rasterised by the renderer at the size it lands on screen
// (font size × canvas scale × the element's scale, rounded to whole pixels), so it stays crisp at
// any window size. The lines are laid out again only when the text, a setting, the pixel size or
// the wrap width changed. A colour tag replaces the label's colour for its text; its alpha
// multiplies the label's, so fades still work.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace engine::ui {

enum class TextAlignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Label : public Graphic {
 public:
  [[nodiscard]] const std::string& Text() const { return text_; }
  void SetText(std::string text);
  [[nodiscard]] float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  [[nodiscard]] bool Bold() const { return bold_; }
  void SetBold(bool bold);
  [[nodiscard]] TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { Change(alignment_, alignment); }
  /// Distance between lines as a multiple of the font's line height.
  [[nodiscard]] float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
  /// On (the default): lines break to fit the rectangle's width. Off: they run past its sides.
  [[nodiscard]] bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  /// On: lines that do not fit the rectangle's height are dropped. Off (the default): they show.
  [[nodiscard]] bool Truncate() const { return truncate_; }
  void SetTruncate(bool truncate) { Change(truncate_, truncate); }
  /// When off, markup is shown as typed.
  [[nodiscard]] bool RichText() const { return richText_; }
  void SetRichText(bool enabled);

  void Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) override;

  /// The lines of the last draw, and the pixel size they were laid out at (0 before any draw).
  [[nodiscard]] const std::vector<TextLine>& Lines() const { return lines_; }
  [[nodiscard]] int PixelSize() const { return layoutPixelSize_; }

 private:
  void Relayout(platform::Renderer& renderer, int pixelSize, float widthPixels);

  std::string text_;
  float fontSize_ = 40.0f;
  bool bold_ = false;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  float lineSpacing_ = 1.0f;
  bool wrap_ = true;
  bool truncate_ = false;
  bool richText_ = true;

  bool layoutDirty_ = true;
  int layoutPixelSize_ = 0;
  float layoutWidth_ = 0.0f;
  float lineHeight_ = 0.0f;
  std::vector<TextLine> lines_;
};

}  // namespace engine::ui
