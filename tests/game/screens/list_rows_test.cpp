// The rows of the menu lists as the player reads them: a pack shows its progress ("c / n" and the
// bar) or its lock (by stars: "Collect n " with a star), and a stars-locked pack opens as soon as
// the balance reaches its price; a level shows exactly one state, the first of star, completed,
// locked and playable, and every eighth level carries the gift.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "game/screens/level_list_item.hpp"
#include "game/screens/list_rows.hpp"
#include "game/screens/pack_list_item.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace {

using engine::SceneObject;
using game_testing::GameFlowTest;
using Korb::Pintara::PackUnlockType;

class ListRowsTest : public GameFlowTest {
 protected:
  SceneObject* AddRow(std::shared_ptr<SceneObject> row) {
    if (canvas_ == nullptr) canvas_ = ActiveScene().AddRoot(engine::ui::MakeCanvas("RowsCanvas"));
    return canvas_->AddChild(std::move(row));
  }
  static bool Shown(SceneObject& row, std::string_view path) {
    SceneObject* part = row.Find(path);
    return part != nullptr && part->ActiveSelf();
  }
  static std::string Text(SceneObject& row, std::string_view path) {
    SceneObject* part = row.Find(path);
    return part != nullptr ? part->GetComponent<engine::ui::Label>()->Text() : "<missing>";
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(ListRowsTest, APackShowsItsProgressOrItsLock) {
  struct Case {
    const char* name;
    PackUnlockType unlock;
    int price;
    int stars;
    int completed;  // levels 1..n done
    bool locked;
    std::string progress;
    std::string collect;
  };
  const std::vector<Case> cases = {
      {"open, 12 of 30 done", PackUnlockType::None, 0, 0, 12, false, "12 / 30", ""},
      {"open, none done", PackUnlockType::None, 0, 0, 0, false, "0 / 30", ""},
      {"one star short", PackUnlockType::Stars, 30, 29, 0, true, "", "Collect 30 "},
      {"the price reached", PackUnlockType::Stars, 30, 30, 3, false, "3 / 30", ""},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pack = MakePack(std::string("pack_") + std::to_string(&c - cases.data()), 30);
    pack->unlockType = c.unlock;
    pack->unlockStarsAmount = c.price;
    game->StarAmount = c.stars;
    for (int i = 0; i < c.completed; ++i) game->SetLevelComplete(*pack->LevelDatas()[static_cast<std::size_t>(i)], 1);
    SceneObject* row = AddRow(Korb::Pintara::views::MakePackRow());
    auto* item = row->GetComponent<Korb::Pintara::PackListItem>();
    item->Setup(*pack);
    RunFrames(2);  // the bar takes its width at the end of the frame
    EXPECT_EQ(Text(*row, "Name"), pack->packName);
    EXPECT_EQ(Shown(*row, "Locked"), c.locked);
    EXPECT_EQ(Shown(*row, "Locked/StarsLocked"), c.locked && c.unlock == PackUnlockType::Stars);
    EXPECT_EQ(Shown(*row, "Progress"), !c.locked);
    EXPECT_EQ(Shown(*row, "ProgressText"), !c.locked);
    if (!c.locked) {
      EXPECT_EQ(Text(*row, "ProgressText"), c.progress);
      const auto* bar = row->Find("Progress")->GetComponent<Korb::ProgressBar>();
      const float filled = engine::ui::RectOf(*row->Find("Progress/Fill")).Size().x;
      EXPECT_NEAR(filled, bar->WidthFor(static_cast<float>(c.completed) / 30.0f), 0.5f);
    } else {
      EXPECT_EQ(Text(*row, "Locked/StarsLocked/StarAmount"), c.collect);
    }
  }
}

TEST_F(ListRowsTest, ALevelShowsOneStateAndEveryEighthTheGift) {
  Build();
  const auto& levels = game->packInfosMain->LevelDatas();
  game->SetLevelComplete(*levels[0], 1);  // level 1 with its star
  game->SetLevelComplete(*levels[1], 0);  // level 2 without
  game->SetLevelComplete(*levels[7], 1);  // level 8, which opens level 9 and all below it
  struct Case {
    int number;
    const char* state;
    bool gift;
  };
  const std::vector<Case> cases = {{1, "Star", false}, {2, "Complete", false}, {3, "Play", false},  {8, "Star", true},
                                   {9, "Play", false}, {10, "Locked", false},  {16, "Locked", true}};
  SceneObject* row = AddRow(Korb::Pintara::views::MakeLevelRow());
  auto* item = row->GetComponent<Korb::Pintara::LevelListItem>();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.number));
    item->Setup(levels[static_cast<std::size_t>(c.number - 1)]);  // the same view, bound again
    EXPECT_EQ(Text(*row, "Number"), std::to_string(c.number));
    for (const char* state : {"Star", "Complete", "Locked", "Play"}) {
      EXPECT_EQ(Shown(*row, state), std::string(state) == c.state) << state;
    }
    EXPECT_EQ(Shown(*row, "Gift"), c.gift);
  }
}

}  // namespace
