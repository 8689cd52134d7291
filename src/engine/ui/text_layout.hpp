#pragma once
// Breaks coloured text into lines: at "\n", and, when a width is given, greedily between words (a
// word wider than a whole line is broken between characters). Measures in whatever unit `measure`
// returns; labels measure in output pixels at the size the text is drawn.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rich_text.hpp"

namespace engine::ui {

struct TextPiece {
  std::string text;
  bool hasColor = false;
  platform::Rgba color;
  float x = 0.0f;  // from the line's left end
  float width = 0.0f;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0.0f;  // without trailing spaces
  [[nodiscard]] std::string Text() const {
    std::string out;
    for (const TextPiece& piece : pieces) out += piece.text;
    return out;
  }
};

using MeasureText = std::function<float(std::string_view)>;

/// `maxWidth` <= 0: no wrapping, only the line breaks of the text.
[[nodiscard]] std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, float maxWidth,
                                               const MeasureText& measure);

}  // namespace engine::ui
