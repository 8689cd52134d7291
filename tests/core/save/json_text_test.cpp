// The save file's JSON text: what ConvertToJsonString writes for every kind of value, the strings it
// cannot write unescaped, and the pull reader that reads it back — checked against nlohmann on the
// question every save file depends on: is this text JSON or not.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/json_pull_reader.hpp"
#include "core/save/json_text_writer.hpp"
#include "core/util/utilities_json.hpp"

namespace {

using Korb::JsonPullReader;
using Korb::SaveData;
namespace Utilities = Korb::Utilities;

// One row of the table below: a value and the two texts it must give. The name becomes the test's
// suffix, so it has to be unique and free of spaces and punctuation.
struct Written {
  const char* name;
  SaveData value;
  const char* plain;    // addQuoteEscapes false
  const char* escaped;  // addQuoteEscapes true
};

class ConvertToJsonStringTest : public ::testing::TestWithParam<Written> {};

// Both forms come from the same value and differ only by a backslash before each quote mark, so {}
// and [] read the same in both columns.
TEST_P(ConvertToJsonStringTest, WritesTheValueOnOneLineInMemberOrder) {
  EXPECT_EQ(Utilities::ConvertToJsonString(GetParam().value, false), GetParam().plain);
  EXPECT_EQ(Utilities::ConvertToJsonString(GetParam().value, true), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConvertToJsonStringTest,
    ::testing::Values(Written{"EmptyObject", SaveData::object(), "{}", "{}"},
                      Written{"EmptyList", SaveData::array(), "[]", "[]"},
                      Written{"Sound", SaveData{{"is_music_on", true}, {"is_sound_effects_on", false}},
                              R"({"is_music_on":true,"is_sound_effects_on":false})",
                              R"({\"is_music_on\":true,\"is_sound_effects_on\":false})"},
                      // Insertion order, not alphabetical.
                      Written{"MemberOrder", SaveData{{"z", 1}, {"a", -2}, {"m", 2147483647}},
                              R"({"z":1,"a":-2,"m":2147483647})", R"({\"z\":1,\"a\":-2,\"m\":2147483647})"},
                      Written{"Nested",
                              SaveData{{"lines", SaveData::array({SaveData::array({0, 1, 0, 2}), SaveData::array()})}},
                              R"({"lines":[[0,1,0,2],[]]})", R"({\"lines\":[[0,1,0,2],[]]})"},
                      Written{"TextAsItIs", SaveData{{"id", "d03_017"}, {"when", "2027-01-04 09:30"}},
                              R"({"id":"d03_017","when":"2027-01-04 09:30"})",
                              R"({\"id\":\"d03_017\",\"when\":\"2027-01-04 09:30\"})"},
                      Written{"Null", SaveData{{"placed_line_segments", nullptr}}, R"({"placed_line_segments":null})",
                              R"({\"placed_line_segments\":null})"}),
    [](const auto& tested) { return tested.param.name; });

TEST(JsonTextWriterTest, NamesTheFirstStringThatWouldNotReadBack) {
  // The control character is built with an explicit length of 1; the four strings cover each of
  // the three things the message names, the control character twice.
  for (const std::string& bad : std::vector<std::string>{"a\"b", "back\\slash", "line\nfeed", std::string("\x01", 1)}) {
    Korb::JsonTextWriter out;
    // The bad string stands between a good one and a later bad one. Finding it in Problem() shows
    // that the later a"c did not replace the first report.
    out.Value(SaveData{{"ok", "fine"}, {"id", bad}, {"later", "a\"c"}});
    EXPECT_NE(out.Problem().find("holds a quote mark, a backslash or a control character"), std::string::npos) << bad;
    EXPECT_NE(out.Problem().find(bad), std::string::npos) << out.Problem();
    EXPECT_EQ(out.Text(), R"({"ok":"fine","id":")" + bad + R"(","later":"a"c"})");  // still written as it is
  }
  Korb::JsonTextWriter key;
  // Member names go through the same check as values.
  key.Value(SaveData{{"a\"b", 1}});
  EXPECT_FALSE(key.Problem().empty());
  Korb::JsonTextWriter plain;
  // Bytes of non-ASCII letters are negative where char is signed, so a plain "less than a space"
  // test would wrongly take them for control characters.
  plain.Value(SaveData{{"id", "main_0001"}, {"name", "Ünïcode ✓"}});
  EXPECT_EQ(plain.Problem(), "");
}

// The shortcuts large sections use write what Value() writes, also into a reused buffer.
TEST(JsonTextWriterTest, ArraysInOneGoMatchTheValueByValueForm) {
  // The numbers sit where the digit count changes (9 and 10, 99 and 100) and at both ends of int.
  // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus is applied.
  const std::vector<int> numbers = {0, 9, 10, 99, 100, -1, 2147483647, -2147483647 - 1};
  const std::vector<std::pair<int, int>> pairs = {{0, 13}, {13, 0}, {7, 120}};
  // The buffer starts with "xxx", and later rounds start with the text of the round before.
  // Anything the writer left in it would show up in the comparison.
  std::string buffer(3, 'x');
  for (int round = 0; round < 3; ++round) {
    // The buffer is moved into the writer and comes back through Take(); without that assignment
    // the next round would start from a moved-from string.
    Korb::JsonTextWriter out(false, std::move(buffer));
    out.BeginObject();
    out.Key("n");
    out.IntArray(numbers.data(), numbers.size());
    out.Key("p");
    out.FlatPairArray(pairs, [](const std::pair<int, int>& p) { return p; });
    out.Key("e");
    // No elements and a null pointer must still write [], without reading through the pointer.
    out.IntArray(nullptr, 0);
    out.EndObject();
    buffer = out.Take();
    EXPECT_EQ(buffer, Utilities::ConvertToJsonString(
                          SaveData{{"n", numbers}, {"p", {0, 13, 13, 0, 7, 120}}, {"e", SaveData::array()}}, false));
  }
}

// ---------------------------------------------------------------------------------------------
// The pull reader

TEST(JsonPullReaderTest, ReadsWhatItIsAskedForAndChecksWhatItSkips) {
  JsonPullReader in(
      "\xEF\xBB\xBF { \"n\" : -12 , \"f\": 7.9, \"big\": 1e20, \"s\": \"a\\\"b\\u00e9\\ud83d\\ude00\", "
      "\"t\": true, \"list\": [1, 20 ,300,[4]], \"skip\": {\"x\": [null, false, 1.5e-3, \"\\/\"]}, \"k\\u0041\": 0 "
      "}\n");
  ASSERT_TRUE(in.EnterObject());
  std::string_view key;
  std::vector<std::string> keys;
  int n = 0;
  int f = 0;
  int big = 0;
  std::string s;
  bool t = false;
  std::vector<int> list;
  // Each branch consumes exactly one value, which leaves the reader at the comma or closing brace
  // that NextMember expects. The names are copied because a string_view does not own its
  // characters.
  while (in.NextMember(key)) {
    keys.emplace_back(key);
    if (key == "n") {
      n = in.ReadInt();
    } else if (key == "f") {
      f = in.ReadInt();
    } else if (key == "big") {
      big = in.ReadInt();
    } else if (key == "s") {
      s = in.ReadString();
    } else if (key == "t") {
      t = in.ReadBool();
    } else if (key == "list") {
      in.ReadIntArray(list);
    } else {
      in.Skip();
    }
  }
  EXPECT_TRUE(in.Finish()) << in.Error();
  EXPECT_EQ(keys, (std::vector<std::string>{"n", "f", "big", "s", "t", "list", "skip", "kA"}));
  EXPECT_EQ(n, -12);
  EXPECT_EQ(f, 7);             // truncated toward zero
  EXPECT_EQ(big, 2147483647);  // clamped
  EXPECT_EQ(s, "a\"b\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_TRUE(t);
  EXPECT_EQ(list, (std::vector<int>{1, 20, 300, 0}));  // an element that is no number reads as 0
}

// A wrong kind is no error, so Finish() still succeeds. Each refused read must step over the whole
// value: if ReadInt stopped inside {"a":[1,2]}, the next NextElement would not land on "text".
TEST(JsonPullReaderTest, AValueOfAnotherKindReadsAsTheDefaultAndIsSkipped) {
  JsonPullReader in(R"([{"a":[1,2]}, "text", 5, [1], null])");
  ASSERT_TRUE(in.EnterArray());
  ASSERT_TRUE(in.NextElement());
  EXPECT_EQ(in.ReadInt(-1), -1);
  ASSERT_TRUE(in.NextElement());
  EXPECT_EQ(in.ReadInt(-1), -1);
  ASSERT_TRUE(in.NextElement());
  EXPECT_EQ(in.ReadString("none"), "none");
  ASSERT_TRUE(in.NextElement());
  EXPECT_FALSE(in.EnterObject());
  ASSERT_TRUE(in.NextElement());
  std::vector<int> none;
  EXPECT_FALSE(in.ReadIntArray(none));
  EXPECT_FALSE(in.NextElement());
  EXPECT_TRUE(in.Finish()) << in.Error();
}

// One broken text and a fragment of the message it must cause; only a fragment, so the rest of the
// wording can change without touching the table.
struct Faulty {
  const char* name;
  std::string text;
  const char* error;  // part of the message
};

class JsonPullReaderFaultTest : public ::testing::TestWithParam<Faulty> {};

// Skipped or read, a fault stops the reader with its place and reason.
TEST_P(JsonPullReaderFaultTest, RefusesTheTextWithItsPlace) {
  JsonPullReader skipped(GetParam().text);
  skipped.Skip();
  // Finish() has to be part of the check: for "{} {}" Skip() consumes the first object without a
  // fault, and only Finish() finds the second.
  EXPECT_FALSE(skipped.Finish());
  EXPECT_NE(skipped.Error().find(GetParam().error), std::string::npos) << skipped.Error();
  // Searching backwards from position 0 can match only at the start, so this tests that the
  // message begins with its place.
  EXPECT_EQ(skipped.Error().rfind("line ", 0), 0u) << skipped.Error();
  // Guards the table itself: a row that is valid JSON would otherwise demand that the reader be
  // stricter than the format.
  EXPECT_FALSE(nlohmann::json::accept(GetParam().text)) << "nlohmann takes it";
}

// Some messages follow from where the reader notices the fault. In [01] the 0 is already a
// complete number, so the 1 stands where a comma belongs. C3 28 lacks a continuation byte, and C0
// AF spells a slash in two bytes where one is required.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonPullReaderFaultTest,
    ::testing::Values(
        Faulty{"Empty", "", "ends where a value belongs"}, Faulty{"TrailingComma", "[1,2,]", "']'"},
        Faulty{"TrailingCommaInObject", R"({"a":1,})", "name"}, Faulty{"LeadingZero", "[01]", "expected ','"},
        Faulty{"Unclosed", R"({"game":{"a":[1,2)", "expected ','"}, Faulty{"CutShort", R"({"game":{"a":)", "ends"},
        Faulty{"UnclosedString", R"(["abc)", "not closed"}, Faulty{"BadEscape", R"(["\x"])", "escape"},
        Faulty{"LoneSurrogate", R"(["\udc00"])", "surrogate"}, Faulty{"HalfSurrogate", R"(["\ud83d x"])", "surrogate"},
        Faulty{"ControlCharacter", std::string("[\"a\tb\"]"), "control character"},
        Faulty{"NotUtf8", "[\"\xC3\x28\"]", "UTF-8"}, Faulty{"Overlong", "[\"\xC0\xAF\"]", "UTF-8"},
        Faulty{"TextAfter", "{} {}", "more text"}, Faulty{"Word", "[nul]", "unexpected word"},
        Faulty{"BareFraction", "[1.]", "decimal point"}, Faulty{"Minus", "[-]", "digit"}),
    [](const auto& tested) { return tested.param.name; });

// Walking nesting has a limit, as the engine's reader has, so no file can exhaust the stack.
TEST(JsonPullReaderTest, RefusesNestingDeeperThanTheLimit) {
  // Exactly 512 open brackets must pass and 513 must not, which pins the limit from both sides.
  const std::string deepest = std::string(512, '[') + std::string(512, ']');
  const std::string deeper = '[' + deepest + ']';
  JsonPullReader fits(deepest);
  fits.Skip();
  EXPECT_TRUE(fits.Finish()) << fits.Error();
  JsonPullReader refused(deeper);
  refused.Skip();
  EXPECT_FALSE(refused.Finish());
  EXPECT_NE(refused.Error().find("deeper than 512"), std::string::npos) << refused.Error();
  // Stepping in by hand counts the same way.
  JsonPullReader stepped(deeper);
  // The condition does all the work: each turn enters one array and moves to the one inside it,
  // until the 513th EnterArray is refused.
  while (stepped.EnterArray() && stepped.NextElement()) {
  }
  EXPECT_NE(stepped.Error().find("deeper than 512"), std::string::npos) << stepped.Error();
}

// Random damage to a save file's text: the reader and nlohmann agree on every result, so a file the
// save manager takes is one every JSON reader takes.
TEST(JsonPullReaderTest, AgreesWithNlohmannOnDamagedSaveFiles) {
  const std::string good =
      R"({"game":{"num_stars_earned":[],"last_completed":[{"pack_id":"p1","last_completed_level":12}],)"
      R"("level_statuses":[{"pack_id":"p1","level_statuses":"0_1_1_0"}],"level_save_datas":[{"placed_line_)"
      R"(segments":[[0,0,0,1,1,1],[2,3,2,4]],"num_moves":10,"hints":[1],"id":"main_0012"}],"star_amount":0,)"
      R"("hint_amount":5,"num_levels_till_ad":0,"f":-1.5e+3,"u":"\u00e9\n"}})";
  // If the undamaged text were not JSON, nearly every round would agree on a refusal and prove
  // little.
  ASSERT_TRUE(nlohmann::json::accept(good));
  // Mostly characters that mean something to a JSON parser, plus a control character and bytes
  // that form broken UTF-8 when they land alone.
  const std::string alphabet = "{}[]\",:0123456789-.eE \\ntrufalse\x01\xC3\xA9\x80";
  // A fixed seed, with plain remainders instead of library distributions, gives the same damage on
  // every run and platform, so a failing round can be repeated.
  std::mt19937 random(20270104);
  int refused = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = good;
    for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
      // The text cannot run empty, which would make this a remainder by zero: three edits remove
      // at most 12 characters of several hundred.
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = alphabet[random() % alphabet.size()];
          break;
        case 1:
          text.insert(at, 1, alphabet[random() % alphabet.size()]);
          break;
        default:
          // erase() stops at the end of the text when fewer than the asked one to four characters
          // are left.
          text.erase(at, 1 + random() % 4);
      }
    }
    JsonPullReader in(text);
    in.Skip();
    const bool taken = in.Finish();
    // Stops at the first disagreement and prints the damaged text, which is enough to replay the
    // case alone.
    ASSERT_EQ(taken, nlohmann::json::accept(text)) << text << "\n" << in.Error();
    refused += taken ? 0 : 1;
  }
  EXPECT_GT(refused, 10000);  // most damage is caught, so the comparison means something
}

}  // namespace
