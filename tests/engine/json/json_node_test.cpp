/*
 * Checks how JSON text is read through Node: typed reads, navigation, member order, sharing of the
 * parsed document, and parse errors. The typed reads are driven by a table with a row for each
 * member of one document, and each row becomes a test of its own against a root that is parsed
 * once. The other tests parse small texts of their own. Throughout, a wrong type, a missing member
 * or bad text must lead to a null node or the caller's default and not to an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.hpp"

namespace {

using engine::json::Node;

// Several numbers lie just or far outside a C++ type, to show what a narrower read makes of them.
// 18446744073709551615 is the largest unsigned 64-bit value, so it is still an integer but too big
// for a signed one.
constexpr const char* kDocument = R"({
  "int": 42, "negative": -7, "fraction": 2.75, "negative fraction": -2.75,
  "beyond int": 1e20, "beyond int64": -1e30, "unsigned max": 18446744073709551615,
  "beyond float": 1e300, "text": "hello", "digits": "12", "yes": true, "no": false,
  "null": null, "array": [1, 2], "object": {"a": 1}
})";

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
// The expected result for a number that is too big for a float: it stops here and doesn't become
// infinity.
constexpr float kFloatMax = std::numeric_limits<float>::max();

// nullopt: the member is not of that type, so the read gives the default.
struct ReadCase {
  const char* key;
  const char* kinds;  // which Is* hold: N number, I integer, S string, B bool, A array, O object, 0 null
  // These columns hold what each read returns; an empty one makes the test expect whatever default
  // it passed in.
  std::optional<int> asInt;
  std::optional<std::int64_t> asLong;
  std::optional<float> asFloat;
  std::optional<double> asDouble;
  std::optional<bool> asBool;
  std::optional<std::string> asString;
};

// Numbers out of range are clamped to the nearest limit: 1e20 reads as kIntMax and kLongMax, -1e30
// as the two minimums. A number written with an exponent isn't an integer, even when its value is
// whole. The "missing" row matches the "null" row in every read, and only Has tells them apart.
const ReadCase kReads[] = {
    {"int", "NI", 42, 42, 42.0f, 42.0, {}, {}},
    {"negative", "NI", -7, -7, -7.0f, -7.0, {}, {}},
    {"fraction", "N", 2, 2, 2.75f, 2.75, {}, {}},  // truncates toward zero
    {"negative fraction", "N", -2, -2, -2.75f, -2.75, {}, {}},
    {"beyond int", "N", kIntMax, kLongMax, 1e20f, 1e20, {}, {}},
    {"beyond int64", "N", kIntMin, kLongMin, -1e30f, -1e30, {}, {}},
    {"unsigned max", "NI", kIntMax, kLongMax, 18446744073709551615.0f, 18446744073709551615.0, {}, {}},
    {"beyond float", "N", kIntMax, kLongMax, kFloatMax, 1e300, {}, {}},
    {"text", "S", {}, {}, {}, {}, {}, "hello"},
    {"digits", "S", {}, {}, {}, {}, {}, "12"},  // a string is never a number
    {"yes", "B", {}, {}, {}, {}, true, {}},     // nor is a bool
    {"no", "B", {}, {}, {}, {}, false, {}},
    {"null", "0", {}, {}, {}, {}, {}, {}},
    {"array", "A", {}, {}, {}, {}, {}, {}},
    {"object", "O", {}, {}, {}, {}, {}, {}},
    {"missing", "0", {}, {}, {}, {}, {}, {}},
};

class JsonReadTest : public ::testing::TestWithParam<ReadCase> {
 protected:
  static Node Root() {
    // Parsed on the first call and then shared by all rows. Returning it by value is cheap, as
    // copies of a node share the document.
    static const Node root = Node::Parse(kDocument);
    return root;
  }
};

TEST_P(JsonReadTest, TypedReadsAreLenient) {
  const ReadCase& c = GetParam();
  const Node node = Root()[c.key];
  const std::string kinds = c.kinds;
  auto has = [&](char kind) { return kinds.find(kind) != std::string::npos; };
  EXPECT_EQ(node.IsNumber(), has('N'));
  EXPECT_EQ(node.IsInteger(), has('I'));
  EXPECT_EQ(node.IsString(), has('S'));
  EXPECT_EQ(node.IsBool(), has('B'));
  EXPECT_EQ(node.IsArray(), has('A'));
  EXPECT_EQ(node.IsObject(), has('O'));
  EXPECT_EQ(node.IsNull(), has('0'));
  // A member whose value is null still counts as present.
  EXPECT_EQ(Root().Has(c.key), std::string(c.key) != "missing");

  // With a default given, and with the zero default.
  EXPECT_EQ(node.AsInt(-99), c.asInt.value_or(-99));
  EXPECT_EQ(node.AsInt(), c.asInt.value_or(0));
  // The defaults passed in, such as -99 and -9.5, match no value in the document, so a returned
  // default can't be mistaken for a real read.
  EXPECT_EQ(node.AsLong(-99), c.asLong.value_or(-99));
  EXPECT_EQ(node.AsFloat(-9.5f), c.asFloat.value_or(-9.5f));
  EXPECT_EQ(node.AsFloat(), c.asFloat.value_or(0.0f));
  EXPECT_EQ(node.AsDouble(-9.5), c.asDouble.value_or(-9.5));
  // Both defaults are needed for a bool: "no" differs from the default here, and "yes" differs
  // from the one in the next check.
  EXPECT_EQ(node.AsBool(true), c.asBool.value_or(true));
  EXPECT_EQ(node.AsBool(), c.asBool.value_or(false));
  EXPECT_EQ(node.AsString("dflt"), c.asString.value_or("dflt"));
  EXPECT_EQ(node.AsString(), c.asString.value_or(""));
}

INSTANTIATE_TEST_SUITE_P(Members, JsonReadTest, ::testing::ValuesIn(kReads), [](const auto& param) {
  std::string name = param.param.key;
  for (char& ch : name) {
    // Test names may hold only letters, digits and underscores, so "negative fraction" becomes
    // "negative_fraction".
    if (ch == ' ') ch = '_';
  }
  return name;
});

TEST(JsonNodeTest, NavigationThroughWrongTypesGivesNullNodes) {
  const Node root = Node::Parse(R"({"array": [10, 20, [30]], "object": {"a": {"b": 5}}, "n": 3})");
  EXPECT_EQ(root["object"]["a"]["b"].AsInt(), 5);
  EXPECT_EQ(root["array"][2][0].AsInt(), 30);
  // In turn: a key on an array, an index on an object, an index one past the end, the largest
  // possible index, a key and an index on a number, and a chain that goes on after a missing
  // member.
  const Node nulls[] = {root["array"]["a"],
                        root["object"][0],
                        root["array"][3],
                        root["array"][static_cast<std::size_t>(-1)],
                        root["n"]["x"],
                        root["n"][0],
                        root["missing"]["deeper"][1]["still"]};
  for (const Node& node : nulls) {
    EXPECT_TRUE(node.IsNull());
    EXPECT_EQ(node.Count(), 0u);
    EXPECT_FALSE(node.Has("a"));
    EXPECT_TRUE(node.Keys().empty());
    EXPECT_EQ(node.begin(), node.end());
  }
  EXPECT_EQ(root["array"].Count(), 3u);
  EXPECT_EQ(root["object"].Count(), 1u);
  EXPECT_EQ(root["n"].Count(), 0u);
  EXPECT_EQ(root["object"].begin(), root["object"].end());  // range-for walks arrays only

  std::vector<int> seen;
  for (const Node& element : root["array"]) seen.push_back(element.AsInt(-1));
  // The third element is itself an array, so it reads as the default of -1.
  EXPECT_EQ(seen, (std::vector<int>{10, 20, -1}));
}

TEST(JsonNodeTest, KeysAndMembersKeepDocumentOrder) {
  // The names are out of alphabetical order, so a parser that sorted its keys would fail here. The
  // values count up from 1, which ties each one to its position.
  const Node root = Node::Parse(R"({"zeta": 1, "alpha": 2, "mid": 3, "alpha2": 4})");
  const std::vector<std::string> expected = {"zeta", "alpha", "mid", "alpha2"};
  EXPECT_EQ(root.Keys(), expected);
  const auto members = root.Members();
  ASSERT_EQ(members.size(), expected.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i].first, expected[i]);
    EXPECT_EQ(members[i].second.AsInt(), static_cast<int>(i) + 1);
  }
}

// Nodes keep the document alive and share it instead of copying it.
TEST(JsonNodeTest, NodesShareTheDocument) {
  Node inner;
  const Node::Json* address = nullptr;
  {
    const Node root = Node::Parse(R"({"a": {"b": [1, 2, 3]}})");
    inner = root["a"]["b"];
    // Taken through a fresh lookup, not through inner, so equal addresses below mean that separate
    // nodes refer to the same stored value.
    address = &root["a"]["b"].Raw();
  }
  const Node copy = inner;
  // The root is out of scope by now; the copy still refers to the same value, and its elements can
  // still be read.
  EXPECT_EQ(&copy.Raw(), address);
  EXPECT_EQ(copy[2].AsInt(), 3);
  EXPECT_TRUE(Node().Raw().is_null());
}

TEST(JsonParseTest, InvalidTextGivesNullAndWhere) {
  struct Case {
    std::string text;
    std::string where;  // expected in the message
  };
  const Case cases[] = {
      {R"({"a": })", "line 1, column 7"},
      {"{\n  \"a\": 1,\n  \"b\": x\n}", "line 3, column 8"},
      {"", "line 1, column 1"},
      {"   \n  ", "line 2"},
      {"{} extra", "line 1, column 4"},
      {"[1, 2", "end of input"},
      {"{\"a\": NaN}", "line 1, column 7"},
      {"[\"\xFF\"]", "UTF-8"},
      {"\"unterminated", "line 1"},
      {"\xEF\xBB\xBF", "end of input"},  // a BOM alone is still empty
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const Node node = Node::Parse(c.text, &error);
    EXPECT_TRUE(node.IsNull());
    EXPECT_NE(error.find(c.where), std::string::npos) << error;
    // The JSON library's own message prefix must not show through to the reader.
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
    EXPECT_TRUE(Node::Parse(c.text).IsNull());  // no error wanted: still no throw
  }
}

TEST(JsonParseTest, AcceptsBomAndSurroundingWhiteSpace) {
  std::string error;
  const Node node = Node::Parse("\xEF\xBB\xBF \n\t{\"a\": [1]}\r\n  \t\n", &error);
  EXPECT_EQ(node["a"][0].AsInt(), 1) << error;
  // Success leaves the message empty, so a caller may test it as well as the node.
  EXPECT_TRUE(error.empty());
}

TEST(JsonParseTest, NestingDeeperThanTheLimitIsRejected) {
  // Wraps a 1 in the given number of levels: a depth of 2 with square brackets gives [[1]].
  auto nested = [](int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  std::string error;
  EXPECT_TRUE(Node::Parse(nested(Node::kMaxDepth, "[", "]"), &error).IsArray()) << error;
  EXPECT_TRUE(Node::Parse(nested(Node::kMaxDepth - 1, "{\"k\":", "}"), &error).IsObject()) << error;

  // One level too many, and a depth at which a parser that recursed without a limit would run out
  // of stack.
  for (const int depth : {Node::kMaxDepth + 1, 1'000'000}) {
    error.clear();
    EXPECT_TRUE(Node::Parse(nested(depth, "[", "]"), &error).IsNull());
    EXPECT_NE(error.find("deeper than 512"), std::string::npos) << error;
  }
  // Brackets inside strings, escaped quotes included, are text.
  const std::string brackets = "[\"\\\"" + std::string(2000, '[') + "\"]";
  // Two thousand brackets would be far over the limit if they counted, but they sit in one string
  // inside one array, so the text parses to a single element.
  EXPECT_EQ(Node::Parse(brackets, &error).Count(), 1u) << error;
}

}  // namespace
