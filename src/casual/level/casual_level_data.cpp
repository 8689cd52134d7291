/*
 * Turns the JSON text of a casual level into a CasualLevelData and back. ParseCasualLevel hands
 * the parsed tree to Read, whose helpers check types and ranges as they convert and throw at the
 * first broken rule; the exception's text, headed by the path of the offending value, becomes the
 * result's error. A second set of helpers builds the text for WriteCasualLevel, which puts out the
 * members the reader asks for but checks none of them, so a level built by hand must already keep
 * the reader's rules to be read back.
 */
#include "casual/level/casual_level_data.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "board/line_colors.hpp"
#include "engine/json/json.hpp"

namespace Korb::Casual {
namespace {

using engine::json::Node;

// Coordinates and sizes past this are not a phone-sized level but a broken file.
constexpr double kMaxCoordinate = 1000.0;

// Carries the first broken rule out of the nested readers. ParseCasualLevel catches this type
// alone, so other exceptions, such as a failed allocation, pass through to its caller.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(std::string_view where, std::string_view what) {
  throw Refusal(fmt::format("{}: {}", where, what));
}

// Arguments are built before the call even when the check passes, so this suits fixed messages;
// checks whose message needs formatting test first and call Refuse themselves.
void Expect(bool ok, std::string_view where, std::string_view what) {
  if (!ok) Refuse(where, what);
}

// Both limits are allowed values. The range is tested on the double, before narrowing, so what
// reaches the float is finite and of modest size.
float Number(const Node& node, std::string_view where, double min = -kMaxCoordinate, double max = kMaxCoordinate) {
  if (!node.IsNumber()) Refuse(where, "expected a number");
  const double value = node.AsDouble();
  if (!std::isfinite(value) || value < min || value > max)
    Refuse(where, fmt::format("{} is outside {} .. {}", value, min, max));
  return static_cast<float>(value);
}

Vec2 Point(const Node& node, std::string_view where) {
  Expect(node.IsArray() && node.Count() == 2, where, "expected [x, y]");
  return {Number(node[std::size_t{0}], where), Number(node[std::size_t{1}], where)};
}

// The length is counted in bytes. Refusing quotes and backslashes here is also what lets
// WriteCasualLevel put ids and names between quotes without escaping them.
std::string Text(const Node& node, std::string_view where, std::size_t maxLength) {
  if (!node.IsString()) Refuse(where, "expected a string");
  std::string text = node.AsString();
  if (text.empty() || text.size() > maxLength) Refuse(where, fmt::format("expected 1 to {} characters", maxLength));
  // Bytes from 0x80 up fail either way: where char is signed they are negative and below 0x20,
  // where it is unsigned they are above 0x7E.
  for (const char c : text) {
    // Names become object names and ids go into preferences and reports: printable ASCII only.
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\')
      Refuse(where, "only printable ASCII without quotes or backslashes");
  }
  return text;
}

// By value: its callers loop over it, often straight from a member lookup's temporary.
Node Array(const Node& node, std::string_view where, std::size_t maxCount) {
  Expect(node.IsArray(), where, "expected a list");
  // The cap is tested before the caller loops, so an oversized list is refused without converting
  // any entry.
  if (node.Count() > maxCount) Refuse(where, fmt::format("more than {} entries", maxCount));
  return node;
}

// Makes the later lookups of required members sure to find something. Unknown members are refused
// too, so a misspelt optional one, say "angel" for "angle", is reported instead of silently
// leaving the default.
void ExpectKeys(const Node& node, std::string_view where, std::initializer_list<std::string_view> required,
                std::initializer_list<std::string_view> optional = {}) {
  Expect(node.IsObject(), where, "expected an object");
  for (std::string_view key : required) {
    if (!node.Has(key)) Refuse(where, fmt::format("\"{}\" is missing", key));
  }
  for (const std::string& key : node.Keys()) {
    const auto known = [&](std::initializer_list<std::string_view> keys) {
      return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    if (!known(required) && !known(optional)) Refuse(where, fmt::format("unknown member \"{}\"", key));
  }
}

Bounds2D Box(const Node& node, std::string_view where) {
  Expect(node.IsArray() && node.Count() == 4, where, "expected [minX, minY, maxX, maxY]");
  const Bounds2D box{{Number(node[std::size_t{0}], where), Number(node[std::size_t{1}], where)},
                     {Number(node[std::size_t{2}], where), Number(node[std::size_t{3}], where)}};
  // Compared after narrowing to float, so two edges that round to the same float count as empty,
  // just like [0, 0, 0, 5], which has no width.
  if (!(box.min.x < box.max.x && box.min.y < box.max.y)) Refuse(where, "the box is empty");
  return box;
}

CasualBox ReadBox(const Node& node, const std::string& where) {
  ExpectKeys(node, where, {"center", "size"}, {"angle"});
  CasualBox box;
  box.center = Point(node["center"], where + ".center");
  box.size = Point(node["size"], where + ".size");
  if (!(box.size.x > 0.0f && box.size.y > 0.0f)) Refuse(where + ".size", "both sides must be above 0");
  // Without the member the angle stays at CasualBox's own default; BoxEntry relies on this when it
  // leaves out an angle of 0.
  if (node.Has("angle")) box.angle = Number(node["angle"], where + ".angle", -360.0, 360.0);
  return box;
}

// The index goes into the path, so a bad third wall reads "walls[2].size: both sides must be above
// 0".
std::vector<CasualBox> ReadBoxes(const Node& node, const std::string& where) {
  std::vector<CasualBox> boxes;
  std::size_t i = 0;
  for (const Node& entry : Array(node, where, CasualLevelData::kMaxShapes)) {
    boxes.push_back(ReadBox(entry, fmt::format("{}[{}]", where, i++)));
  }
  return boxes;
}

// Checks the stroke by itself only. Whether its pair exists is left to Read, which knows the names
// of all pairs.
CasualStroke ReadStroke(const Node& node, const std::string& where) {
  ExpectKeys(node, where, {"pair", "points"});
  CasualStroke stroke;
  stroke.pair = Text(node["pair"], where + ".pair", 32);
  std::size_t i = 0;
  for (const Node& point : Array(node["points"], where + ".points", CasualLevelData::kMaxStrokePoints)) {
    stroke.points.push_back(Point(point, fmt::format("{}.points[{}]", where, i++)));
  }
  if (stroke.points.size() < 2) Refuse(where + ".points", "a stroke needs at least two points");
  return stroke;
}

CasualPair ReadPair(const Node& node, const std::string& where) {
  ExpectKeys(node, where, {"name", "color", "a", "b", "radius", "visualRadius"});
  CasualPair pair;
  pair.name = Text(node["name"], where + ".name", 32);
  // "Collider" is what walls are called (the drawing passes over it) and "Line..." what lines are.
  if (pair.name == "Collider" || pair.name.rfind("Line", 0) == 0) Refuse(where + ".name", "that name is taken");
  // The type is tested first because AsString is meant for strings; ParseHexColor then writes its
  // result straight into pair.color.
  if (!node["color"].IsString() || !Korb::Pintara::ParseHexColor(node["color"].AsString(), pair.color)) {
    Refuse(where + ".color", "expected \"#RRGGBB\"");
  }
  pair.a = Point(node["a"], where + ".a");
  pair.b = Point(node["b"], where + ".b");
  pair.radius = Number(node["radius"], where + ".radius", 0.01, 10.0);
  pair.visualRadius = Number(node["visualRadius"], where + ".visualRadius", 0.01, 10.0);
  // Equal radii pass; the visible dot may fill its touch area but not reach beyond it.
  if (pair.visualRadius > pair.radius) Refuse(where + ".visualRadius", "larger than the touch radius");
  return pair;
}

CasualFan ReadFan(const Node& node, const std::string& where) {
  ExpectKeys(node, where, {"center", "length", "width", "arms", "speed"});
  CasualFan fan;
  fan.center = Point(node["center"], where + ".center");
  fan.length = Number(node["length"], where + ".length", 0.01, 100.0);
  fan.width = Number(node["width"], where + ".width", 0.01, 100.0);
  // The integer test comes first, so 2.5 is refused rather than cut down to 2 by AsInt.
  if (!node["arms"].IsInteger() || node["arms"].AsInt() < 1 || node["arms"].AsInt() > 4) {
    Refuse(where + ".arms", "expected a whole number from 1 to 4");
  }
  fan.arms = node["arms"].AsInt();
  // The sign is kept, and 0 is accepted as well.
  fan.speed = Number(node["speed"], where + ".speed", -3600.0, 3600.0);
  return fan;
}

// Reads the members in an order that matters in one place: the dots must come before the solution,
// hint and tutorial, because those strokes are checked against the pair names gathered from the
// dots.
CasualLevelData Read(const Node& root) {
  ExpectKeys(root, "level",
             {"format", "id", "name", "bounds", "ground", "lineWidth", "wallThickness", "boardBoundary", "dots",
              "walls", "blocks", "fans", "solution", "hint"},
             {"tutorial"});
  if (!root["format"].IsInteger() || root["format"].AsInt() != CasualLevelData::kFormat) {
    Refuse("format", fmt::format("expected {}", CasualLevelData::kFormat));
  }
  CasualLevelData level;
  level.id = Text(root["id"], "id", 64);
  level.name = Text(root["name"], "name", 64);
  level.bounds = Box(root["bounds"], "bounds");
  std::size_t i = 0;
  for (const Node& rect : Array(root["ground"], "ground", CasualLevelData::kMaxShapes)) {
    level.ground.push_back(Box(rect, fmt::format("ground[{}]", i++)));
  }
  level.lineWidth = Number(root["lineWidth"], "lineWidth", 0.01, 10.0);
  level.wallThickness = Number(root["wallThickness"], "wallThickness", 0.01, 10.0);
  Expect(root["boardBoundary"].IsBool(), "boardBoundary", "expected true or false");
  level.boardBoundary = root["boardBoundary"].AsBool();

  i = 0;
  std::set<std::string> names;
  for (const Node& dot : Array(root["dots"], "dots", CasualLevelData::kMaxPairs)) {
    const std::string where = fmt::format("dots[{}]", i++);
    CasualPair pair = ReadPair(dot, where);
    // insert reports false for a name already in the set. Unique names are what make FindPair and
    // SolutionFor unambiguous, since both stop at the first match.
    if (!names.insert(pair.name).second) Refuse(where + ".name", fmt::format("\"{}\" is there twice", pair.name));
    level.pairs.push_back(std::move(pair));
  }
  if (level.pairs.empty()) Refuse("dots", "a level needs at least one pair");

  level.walls = ReadBoxes(root["walls"], "walls");
  level.blocks = ReadBoxes(root["blocks"], "blocks");
  i = 0;
  for (const Node& fan : Array(root["fans"], "fans", CasualLevelData::kMaxShapes)) {
    level.fans.push_back(ReadFan(fan, fmt::format("fans[{}]", i++)));
  }

  i = 0;
  std::set<std::string> solved;
  for (const Node& stroke : Array(root["solution"], "solution", CasualLevelData::kMaxPairs)) {
    const std::string where = fmt::format("solution[{}]", i++);
    CasualStroke read = ReadStroke(stroke, where);
    if (names.count(read.pair) == 0) Refuse(where + ".pair", fmt::format("no pair is called \"{}\"", read.pair));
    // Also keeps the size comparison below valid, as each stroke that gets past here stands for a
    // different pair.
    if (!solved.insert(read.pair).second) Refuse(where + ".pair", fmt::format("\"{}\" is solved twice", read.pair));
    level.solution.push_back(std::move(read));
  }
  // Every name in solved was found in names first, so equal sizes mean equal sets. With pairs A
  // and B and a stroke for A only, 1 differs from 2 and the level is refused.
  if (solved.size() != names.size()) Refuse("solution", "every pair needs its solution stroke");

  level.hint = ReadStroke(root["hint"], "hint");
  if (names.count(level.hint.pair) == 0) Refuse("hint.pair", fmt::format("no pair is called \"{}\"", level.hint.pair));
  // The tutorial is the one optional member at the top level; when absent, level.tutorial is left
  // unset and the writer skips it.
  if (root.Has("tutorial")) {
    level.tutorial = ReadStroke(root["tutorial"], "tutorial");
    if (names.count(level.tutorial->pair) == 0) {
      Refuse("tutorial.pair", fmt::format("no pair is called \"{}\"", level.tutorial->pair));
    }
  }
  return level;
}

// Shortest text of a coordinate to four decimals ("1.5", "-0.125", "3"): stable across runs.
std::string Num(float value) {
  // Fixed notation keeps exponents out of the text. 1.5 becomes "1.5000" and is trimmed to "1.5";
  // digits past the fourth decimal are lost, so 1.23456 is written as "1.2346".
  std::string text = fmt::format("{:.4f}", static_cast<double>(value));
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The trimming of zeros stops at the point, so "100.0000" becomes "100." and then "100", with
  // the zeros of the whole part intact.
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A tiny negative such as -0.00001 prints as "-0.0000" and trims to "-0"; writing "0" keeps both
  // zeros alike in the output.
  if (text == "-0") text = "0";
  return text;
}

std::string PointText(Vec2 p) { return fmt::format("[{}, {}]", Num(p.x), Num(p.y)); }

std::string BoxText(const Bounds2D& box) {
  return fmt::format("[{}, {}, {}, {}]", Num(box.min.x), Num(box.min.y), Num(box.max.x), Num(box.max.y));
}

// Doubled braces in the format string print as single ones. The pair name goes in unescaped, which
// relies on the characters Text allows.
std::string StrokeText(const CasualStroke& stroke) {
  std::string points;
  for (std::size_t i = 0; i < stroke.points.size(); ++i) points += (i == 0 ? "" : ", ") + PointText(stroke.points[i]);
  return fmt::format("{{\"pair\": \"{}\", \"points\": [{}]}}", stroke.pair, points);
}

// Puts each entry on its own line, with a comma after all but the last because JSON allows no
// trailing comma. The callable turns one item into its text.
template <typename T, typename Each>
std::string List(const std::vector<T>& items, Each each) {
  if (items.empty()) return "[]";
  std::string text = "[\n";
  for (std::size_t i = 0; i < items.size(); ++i)
    text += "    " + each(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
  return text + "  ]";
}

std::string BoxEntry(const CasualBox& box) {
  std::string text = fmt::format("{{\"center\": {}, \"size\": {}", PointText(box.center), PointText(box.size));
  if (box.angle != 0.0f) text += fmt::format(", \"angle\": {}", Num(box.angle));
  return text + "}";
}

}  // namespace

// Half the diagonal of a length by width rectangle, which is how far its corners reach when it
// turns about its middle: length 4 and width 3 give hypot(2, 1.5) = 2.5.
float CasualFan::SweepRadius() const { return std::hypot(length * 0.5f, width * 0.5f); }

// The pointer leads into this level's own vector, so it holds only while the level lives and its
// pairs are not changed. An unknown name gives null.
const CasualPair* CasualLevelData::FindPair(std::string_view pairName) const {
  for (const CasualPair& pair : pairs) {
    if (pair.name == pairName) return &pair;
  }
  return nullptr;
}

// Null for a name without a stroke, which a level accepted by Read has for none of its pairs. The
// pointer is bound to the solution vector in the same way as FindPair's.
const CasualStroke* CasualLevelData::SolutionFor(std::string_view pairName) const {
  for (const CasualStroke& stroke : solution) {
    if (stroke.pair == pairName) return &stroke;
  }
  return nullptr;
}

CasualLevelParse ParseCasualLevel(std::string_view text) {
  CasualLevelParse result;
  std::string error;
  const Node root = Node::Parse(text, &error);
  // A null root covers two cases, told apart by the parser's message: with one the text was not
  // valid JSON, without one it is reported as empty.
  if (root.IsNull()) {
    result.error = error.empty() ? "the file is empty" : "not JSON: " + error;
    return result;
  }
  try {
    // Read builds its own level and returns it only when complete, so a refusal leaves
    // result.level as it was constructed, never half filled, and skips setting ok.
    result.level = Read(root);
    result.ok = true;
  } catch (const Refusal& refusal) {
    result.error = refusal.what();
  }
  return result;
}

// Members come out in a fixed order with rounded numbers, so the same level gives the same text
// each time. Rounding can move a coordinate slightly on the way through a file.
std::string WriteCasualLevel(const CasualLevelData& level) {
  std::string text = "{\n";
  text += fmt::format("  \"format\": {},\n", CasualLevelData::kFormat);
  text += fmt::format("  \"id\": \"{}\",\n", level.id);
  text += fmt::format("  \"name\": \"{}\",\n", level.name);
  text += fmt::format("  \"bounds\": {},\n", BoxText(level.bounds));
  text += fmt::format("  \"ground\": {},\n", List(level.ground, BoxText));
  text += fmt::format("  \"lineWidth\": {},\n", Num(level.lineWidth));
  text += fmt::format("  \"wallThickness\": {},\n", Num(level.wallThickness));
  text += fmt::format("  \"boardBoundary\": {},\n", level.boardBoundary ? "true" : "false");
  text += fmt::format("  \"dots\": {},\n", List(level.pairs, [](const CasualPair& pair) {
                        return fmt::format(
                            "{{\"name\": \"{}\", \"color\": \"{}\", \"radius\": {}, \"visualRadius\": {}, \"a\": {}, "
                            "\"b\": {}}}",
                            pair.name, HexColor(pair.color), Num(pair.radius), Num(pair.visualRadius),
                            PointText(pair.a), PointText(pair.b));
                      }));
  text += fmt::format("  \"walls\": {},\n", List(level.walls, BoxEntry));
  text += fmt::format("  \"blocks\": {},\n", List(level.blocks, BoxEntry));
  text += fmt::format("  \"fans\": {},\n", List(level.fans, [](const CasualFan& fan) {
                        return fmt::format(
                            "{{\"center\": {}, \"length\": {}, \"width\": {}, \"arms\": {}, \"speed\": {}}}",
                            PointText(fan.center), Num(fan.length), Num(fan.width), fan.arms, Num(fan.speed));
                      }));
  text += fmt::format("  \"solution\": {},\n", List(level.solution, StrokeText));
  text += fmt::format("  \"hint\": {}", StrokeText(level.hint));
  // The comma is written together with the tutorial, so a level without one ends on the hint with
  // no comma left over.
  if (level.tutorial) text += fmt::format(",\n  \"tutorial\": {}", StrokeText(*level.tutorial));
  return text + "\n}\n";
}

// Top, bottom, left and right walls, lying inside the bounds with their outer sides on the edges
// and overlapping at the corners. Bounds from (0, 0) to (10, 20) with thickness 1 put the top wall
// at (5, 19.5), sized 10 by 1, and the left one at (0.5, 10), sized 1 by 20.
std::vector<CasualBox> BoardBoundaryWalls(const Bounds2D& bounds, float thickness) {
  const Vec2 size = bounds.Size();
  const Vec2 center = bounds.Center();
  const float half = thickness * 0.5f;
  return {
      {{center.x, bounds.max.y - half}, {size.x, thickness}},
      {{center.x, bounds.min.y + half}, {size.x, thickness}},
      {{bounds.min.x + half, center.y}, {thickness, size.y}},
      {{bounds.max.x - half, center.y}, {thickness, size.y}},
  };
}

// Gives the "#RRGGBB" form that ReadPair expects; alpha is dropped. Channels are clamped so that
// each fits two digits, then rounded: 0.5 gives 127.5, which becomes 128, or "80".
std::string HexColor(platform::Rgba color) {
  const auto channel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

}  // namespace Korb::Casual
