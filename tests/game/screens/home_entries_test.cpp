// The home screen's mode entries as a player sees them: two are full rows with their captions; a
// third turns every entry into a tile, two to a row, left and right, with its title alone; a tap
// on any of them runs its action; and a feature that adds an entry to a scene without a home
// screen hears why.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/screens/home_entries.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"
#include "ui/screens/scene_parts.hpp"

namespace {

using engine::SceneObject;
using Korb::Pintara::HomeEntries;
namespace ui = engine::ui;

// Adds entries to a home area of fixed width and measures where their cards land. Add puts in a
// card whose tap writes its name to tapped_, and the static helpers read a card's size, edges and
// visible parts. A new entry can change the layout of those already there, so the tests keep the
// returned cards, run a frame and only then measure.
class HomeEntriesTest : public testing_support::EngineFixture {
 protected:
  HomeEntriesTest() {
    SceneObject* canvas = ActiveScene().AddRoot(ui::MakeCanvas("Canvas"));
    SceneObject* area = canvas->AddChild(ui::MakeRect("Entries"));
    // The expected tile widths in the tests are worked out from this 984, so change them together.
    ui::Pin(ui::RectOf(*area), {0.5f, 1}, {984, 600});
    // The entries report their total height through this element, which the tests reach as the
    // parent of a card.
    area->AddComponent<ui::LayoutElement>();
    entries_ = &area->AddComponent<HomeEntries>();
  }
  SceneObject& Add(const std::string& name) {
    // The name is captured by value because the tap comes after the string passed to Add is gone.
    return entries_->Add(
        {name, Korb::Theme::Icon::Grid, name, "what " + name + " is", [this, name] { tapped_.push_back(name); }});
  }
  static bool Shown(SceneObject& card, const char* part) { return card.Find(part)->ActiveSelf(); }
  static ui::Rectangle Placed(SceneObject& card) { return ui::RectOf(card).Rect(); }
  static float Left(SceneObject& card) { return ui::RectOf(card).GetWorldCorners()[0].x; }
  // Corner 0 gives the left edge and corner 1 the top. Heights grow upward, so a card in a lower
  // row has the smaller Top.
  static float Top(SceneObject& card) { return ui::RectOf(card).GetWorldCorners()[1].y; }

  HomeEntries* entries_ = nullptr;
  std::vector<std::string> tapped_;
};

TEST_F(HomeEntriesTest, TwoEntriesAreRowsAndAThirdMakesTilesTwoToARow) {
  SceneObject& levels = Add("Levels");
  SceneObject& bundles = Add("FreePlay");
  RunFrames(1);
  EXPECT_FLOAT_EQ(Placed(levels).width, 984.0f);
  EXPECT_FLOAT_EQ(Left(levels), Left(bundles));
  EXPECT_LT(Top(bundles), Top(levels)) << "one under the other";
  EXPECT_TRUE(Shown(levels, "Caption") && Shown(levels, "Chevron"));
  // Two rows and the single gap of 24 between them; tiles are set 16 apart instead.
  EXPECT_FLOAT_EQ(levels.Parent()->GetComponent<ui::LayoutElement>()->PreferredHeight(),
                  2 * HomeEntries::kRowHeight + 24);

  SceneObject& daily = Add("Daily");
  RunFrames(1);
  for (SceneObject* card : {&levels, &bundles, &daily}) {
    // One gap is taken off before halving: (984 - 16) / 2 is 484.
    EXPECT_FLOAT_EQ(Placed(*card).width, (984.0f - 16) / 2) << card->Name();
    EXPECT_FLOAT_EQ(Placed(*card).height, HomeEntries::kTileHeight) << card->Name();
    EXPECT_FALSE(Shown(*card, "Caption") || Shown(*card, "Chevron")) << card->Name();
  }
  EXPECT_FLOAT_EQ(levels.Parent()->GetComponent<ui::LayoutElement>()->PreferredHeight(),
                  2 * HomeEntries::kTileHeight + 16);
  EXPECT_FLOAT_EQ(Top(levels), Top(bundles)) << "side by side";
  EXPECT_GT(Left(bundles), Left(levels));
  EXPECT_FLOAT_EQ(Left(daily), Left(levels)) << "the third starts the second row";
  EXPECT_LT(Top(daily), Top(levels));

  // Tapped in another order than they were added, and after the change to tiles, to show that each
  // card kept its own action.
  for (SceneObject* card : {&daily, &levels}) card->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(tapped_, (std::vector<std::string>{"Daily", "Levels"}));
}

TEST_F(HomeEntriesTest, FromTheSeventhEntryTilesGoThreeToARowAsWideAsEachOther) {
  std::vector<SceneObject*> cards;
  for (const char* name : {"Levels", "FreePlay", "DailyReward", "Daily", "Weekly", "TimeTrial", "Jigsaw"}) {
    cards.push_back(&Add(name));
  }
  RunFrames(1);
  // Two gaps leave 952 for three tiles, about 317.33 each. That is no exact float, so widths and
  // distances are compared with a small tolerance.
  const float width = (984.0f - 2 * 16) / 3;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(cards[i]->Name());
    EXPECT_NEAR(Placed(*cards[i]).width, width, 1e-3f);
    EXPECT_FLOAT_EQ(Placed(*cards[i]).height, HomeEntries::kTileHeight);
    EXPECT_FALSE(Shown(*cards[i], "Caption") || Shown(*cards[i], "Chevron"));
    // The first card of a row is left out, because the card before it ends the row above.
    if (i % 3 != 0) {
      EXPECT_NEAR(Left(*cards[i]) - Left(*cards[i - 1]), width + 16, 1e-3f) << "one gap apart";
    }
  }
  EXPECT_FLOAT_EQ(Top(*cards[0]), Top(*cards[2]));
  EXPECT_LT(Top(*cards[3]), Top(*cards[0]));
  EXPECT_FLOAT_EQ(Left(*cards[6]), Left(*cards[0])) << "the seventh starts the third row";
  // Seven tiles at three to a row fill two rows and begin a third, which makes three heights and
  // two gaps.
  EXPECT_FLOAT_EQ(cards[0]->Parent()->GetComponent<ui::LayoutElement>()->PreferredHeight(),
                  3 * HomeEntries::kTileHeight + 2 * 16);
}

TEST_F(HomeEntriesTest, AnEntryForASceneWithoutAHomeScreenIsRefusedWithALine) {
  testing_support::LogCapture log;
  auto managers = SceneObject::Make("Managers");
  SceneObject* canvas = ActiveScene().AddRoot(ui::MakeCanvas("Other"));
  Korb::SceneParts parts{ActiveScene(),
                         *canvas,
                         *managers,
                         managers->AddComponent<Korb::ScreenManager>(),
                         managers->AddComponent<Korb::PopupManager>(),
                         ""};
  // This canvas has no HomeEntries to take the card, so the caller gets null and the log names the
  // entry. The missing action does not matter, as no card is made.
  EXPECT_EQ(Korb::Pintara::AddHomeEntry(parts, {"Jigsaw", Korb::Theme::Icon::Grid, "Jigsaw", "", nullptr}), nullptr);
  EXPECT_TRUE(log.Contains("No home screen to add the entry \"Jigsaw\""));
}

}  // namespace
