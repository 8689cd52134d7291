#include "engine/ui/text_layout.hpp"

#include <cstdint>

namespace engine::ui {
namespace {

struct CodePoint {
  std::uint32_t begin = 0;  // byte offset in its span's text
  std::uint16_t length = 0;
  std::uint32_t span = 0;
  char first = 0;
};

class Breaker {
 public:
  Breaker(const std::vector<TextSpan>& spans, const MeasureText& measure) : spans_(spans), measure_(measure) {
    for (std::uint32_t s = 0; s < spans.size(); ++s) {
      const std::string& text = spans[s].text;
      for (std::uint32_t i = 0; i < text.size();) {
        std::uint32_t j = i + 1;
        while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;  // UTF-8 continuation
        points_.push_back(CodePoint{i, static_cast<std::uint16_t>(j - i), s, text[i]});
        i = j;
      }
    }
  }

  std::vector<TextLine> Run(float maxWidth) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= points_.size(); ++i) {
      if (i == points_.size() || points_[i].first == '\n') {
        Paragraph(start, i, maxWidth);
        start = i + 1;
      }
    }
    return std::move(lines_);
  }

 private:
  [[nodiscard]] bool IsSpace(std::size_t i) const { return points_[i].first == ' ' || points_[i].first == '\t'; }

  /// The pieces of [from, to): one per span it crosses.
  template <typename Visit>
  void Pieces(std::size_t from, std::size_t to, Visit&& visit) const {
    std::size_t i = from;
    while (i < to) {
      std::size_t j = i;
      while (j < to && points_[j].span == points_[i].span) ++j;
      const CodePoint& first = points_[i];
      const CodePoint& last = points_[j - 1];
      const std::string& text = spans_[first.span].text;
      visit(spans_[first.span], std::string_view(text).substr(first.begin, last.begin + last.length - first.begin));
      i = j;
    }
  }

  [[nodiscard]] float Width(std::size_t from, std::size_t to) const {
    float width = 0.0f;
    Pieces(from, to, [&](const TextSpan&, std::string_view text) { width += measure_(text); });
    return width;
  }

  void Emit(std::size_t from, std::size_t to) {
    while (to > from && IsSpace(to - 1)) --to;
    TextLine line;
    Pieces(from, to, [&](const TextSpan& span, std::string_view text) {
      TextPiece piece;
      piece.text = std::string(text);
      piece.hasColor = span.hasColor;
      piece.color = span.color;
      piece.x = line.width;
      piece.width = measure_(text);
      line.width += piece.width;
      line.pieces.push_back(std::move(piece));
    });
    lines_.push_back(std::move(line));
  }

  void Paragraph(std::size_t from, std::size_t to, float maxWidth) {
    if (maxWidth <= 0.0f) {
      Emit(from, to);
      return;
    }
    std::size_t lineStart = from;
    std::size_t breakEnd = 0;   // the line's end if broken at the last gap between words
    std::size_t breakNext = 0;  // where the next line starts then
    bool canBreak = false;
    std::size_t i = from;
    while (i < to) {
      if (IsSpace(i)) {
        std::size_t j = i;
        while (j < to && IsSpace(j)) ++j;
        if (i > lineStart) {
          breakEnd = i;
          breakNext = j;
          canBreak = true;
        }
        i = j;
        continue;
      }
      std::size_t wordEnd = i;
      while (wordEnd < to && !IsSpace(wordEnd)) ++wordEnd;
      if (Width(lineStart, wordEnd) <= maxWidth) {
        i = wordEnd;
        continue;
      }
      if (canBreak) {
        Emit(lineStart, breakEnd);
        lineStart = i = breakNext;
        canBreak = false;
        continue;
      }
      if (i > lineStart) {  // only spaces before the word: drop them rather than break inside them
        lineStart = i;
        continue;
      }
      // The word alone is too wide: as many characters as fit, at least one.
      std::size_t cut = lineStart + 1;
      while (cut < wordEnd && Width(lineStart, cut + 1) <= maxWidth) ++cut;
      Emit(lineStart, cut);
      lineStart = i = cut;
    }
    // The rest; an empty paragraph is an empty line, but a word that broke exactly at its end adds none.
    if (lineStart < to || lineStart == from) Emit(lineStart, to);
  }

  const std::vector<TextSpan>& spans_;
  const MeasureText& measure_;
  std::vector<CodePoint> points_;
  std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, float maxWidth, const MeasureText& measure) {
  return Breaker(spans, measure).Run(maxWidth);
}

}  // namespace engine::ui
