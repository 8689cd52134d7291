/*
 * Turns colour markup into runs of text in three passes over one token list. The first cuts the
 * string into text and well-formed tags, the second pairs closing tags with opening ones, and the
 * third walks the tokens with a stack of colours and appends text to the spans. Tags without a
 * partner go through the same append as ordinary text, so no input is rejected or lost.
 */
#include "engine/ui/rich_text.hpp"

#include <cctype>
#include <cstdint>

namespace engine::ui {
namespace {

struct NamedColor {
  std::string_view name;
  // Red is in the highest byte and alpha in the lowest.
  std::uint32_t rgba;
};

// The names our texts use, with the values players know from the usual rich-text palettes.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

// Scales each byte to 0..1: 0xffa500ff gives red 1, green 165 / 255 = 0.647, blue 0 and alpha 1.
platform::Rgba FromPacked(std::uint32_t rgba) {
  return platform::Rgba{static_cast<float>((rgba >> 24) & 0xff) / 255.0f,
                        static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
                        static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes of UTF-8 text.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// One piece of the markup: text, an opening colour tag or a closing tag.
struct Token {
  enum class Kind : std::uint8_t { Text, Open, Close };
  Kind kind = Kind::Text;
  // A view into the caller's markup; the text is copied when it is appended to a span.
  std::string_view source;
  platform::Rgba color;
  bool matched = false;
};

/// Reads a tag at the start of `rest` (which begins with '<'); its length, or 0 when it is no tag of ours.
std::size_t ReadTag(std::string_view rest, Token& token) {
  const std::size_t close = rest.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view inside = rest.substr(1, close - 1);
  if (EqualsIgnoringCase(inside, "/color")) {
    token.kind = Token::Kind::Close;
    return close + 1;
  }
  constexpr std::string_view kOpen = "color=";
  // The size test also turns down "color=" with no value after it.
  if (inside.size() <= kOpen.size() || !EqualsIgnoringCase(inside.substr(0, kOpen.size()), kOpen)) return 0;
  std::string_view value = inside.substr(kOpen.size());
  // The length check keeps a lone quote from counting as its own partner. Both ends must be the
  // same quote character.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!ParseColorValue(value, token.color)) return 0;
  token.kind = Token::Kind::Open;
  return close + 1;
}

// Extends the last span when the colour is the same, so an unpaired tag and the text around it end
// up in one run. A null colour stands for the label's own.
void Append(std::vector<TextSpan>& spans, std::string_view text, const platform::Rgba* color) {
  if (text.empty()) return;
  const bool hasColor = color != nullptr;
  if (!spans.empty() && spans.back().hasColor == hasColor && (!hasColor || spans.back().color == *color)) {
    spans.back().text.append(text);
    return;
  }
  TextSpan span;
  span.text = std::string(text);
  span.hasColor = hasColor;
  if (hasColor) span.color = *color;
  spans.push_back(std::move(span));
}

}  // namespace

bool ParseColorValue(std::string_view value, platform::Rgba& out) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    std::uint32_t packed = 0;
    for (char c : hex) {
      const int digit = HexDigit(c);
      if (digit < 0) return false;
      packed = (packed << 4) | static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha, so an opaque one is added: #102030 becomes 0x102030ff. On failure
    // out is left untouched.
    if (hex.size() == 6) packed = (packed << 8) | 0xffu;
    out = FromPacked(packed);
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoringCase(value, named.name)) {
      out = FromPacked(named.rgba);
      return true;
    }
  }
  return false;
}

std::vector<TextSpan> ParseRichText(std::string_view markup) {
  // Tokenise, then pair the tags like brackets; whatever stays unpaired is text.
  std::vector<Token> tokens;
  std::size_t textStart = 0;
  std::size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] != '<') {
      ++i;
      continue;
    }
    Token tag;
    const std::size_t length = ReadTag(markup.substr(i), tag);
    // Steps over just the '<', not up to the next '>', so a real tag further on is still found: in
    // "a <b <color=red>" the second '<' gets its own try.
    if (length == 0) {
      ++i;
      continue;
    }
    if (i > textStart) tokens.push_back(Token{Token::Kind::Text, markup.substr(textStart, i - textStart), {}, true});
    tag.source = markup.substr(i, length);
    tokens.push_back(tag);
    i += length;
    textStart = i;
  }
  if (textStart < markup.size()) tokens.push_back(Token{Token::Kind::Text, markup.substr(textStart), {}, true});

  // Indices of opening tags still waiting; a closing tag takes the latest. In
  // "<color=red>a<color=blue>b</color>" blue is paired and red is not, which gives "<color=red>a"
  // in the label's colour and then "b" in blue.
  std::vector<std::size_t> open;
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    if (tokens[t].kind == Token::Kind::Open) {
      open.push_back(t);
    } else if (tokens[t].kind == Token::Kind::Close && !open.empty()) {
      tokens[t].matched = true;
      tokens[open.back()].matched = true;
      open.pop_back();
    }
  }

  std::vector<TextSpan> spans;
  std::vector<platform::Rgba> colors;
  for (const Token& token : tokens) {
    // Fetched anew for each token, because a push may move the stack's storage. An inner colour
    // replaces the outer one until its tag closes.
    const platform::Rgba* current = colors.empty() ? nullptr : &colors.back();
    if (token.kind == Token::Kind::Text || !token.matched) {
      Append(spans, token.source, current);
    } else if (token.kind == Token::Kind::Open) {
      colors.push_back(token.color);
    } else {
      // The stack cannot be empty here: a matched closing tag has its opening tag earlier in the
      // list, and that one pushed a colour.
      colors.pop_back();
    }
  }
  return spans;
}

}  // namespace engine::ui
