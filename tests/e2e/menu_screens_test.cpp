// The menus as a player walks them, by real taps and swipes: from the home screen into the free-play
// bundles, a pack, level 37 far down its list, the solve, and back to the list, which shows the
// level's new star where the player left it; the header bar titles each screen and shows its back
// button only away from home; the back key closes nothing the popup keeps, goes back, and quits on
// the home screen; the bundle arrows step one bundle at a time and stop at the ends.

#include <gtest/gtest.h>

#include <fstream>

#include "e2e/game_session.hpp"
#include "engine/ui/label.hpp"
#include "support/log_capture.hpp"

namespace {

constexpr const char* kHeader = "Canvas/TopBar/Bar/Header";
constexpr const char* kBack = "Canvas/TopBar/Bar/Back";
constexpr const char* kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";

// A player who has played the first level and, in the pack "First Steps", the first 36.
std::filesystem::path PreparedPlayer(e2e::GameSession& game) {
  game.Wait(1.4);
  game.SolveLevel();
  game.Wait(0.2);
  game.TapWhenReady(kNext);
  game.Quit();
  nlohmann::json save = game.SaveFile();
  save["game"]["last_completed"].push_back({{"pack_id", "starter_1"}, {"last_completed_level", 35}});
  std::ofstream(game.SaveFilePath()) << save.dump();
  return game.DataFolder();
}

// The "c / n" of the pack row whose name label is `name`.
std::string ProgressOf(const engine::SceneObject& name) {
  const engine::SceneObject* progress = name.Parent()->Find("ProgressText");
  return progress != nullptr ? progress->GetComponent<engine::ui::Label>()->Text() : "<none>";
}

TEST(MenuScreensTest, HomeToBundlesToAPackToLevel37AndBackToTheList) {
  e2e::GameSession first;
  e2e::GameSession game(PreparedPlayer(first));
  game.Frames(2);
  ASSERT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text(kHeader), "");
  EXPECT_EQ(game.Opacity(kBack), 0.0f);
  game.Tap(kBack);  // invisible on the home screen, so it takes no tap
  EXPECT_EQ(game.Screen(), "main");
  // The gear opens the settings; the back key closes them before it would quit.
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Settings"));
  game.Wait(0.4);
  EXPECT_TRUE(game.IsShown("Canvas/Popup_settings"));
  game.PressBack();
  game.Wait(0.4);
  EXPECT_FALSE(game.IsShown("Canvas/Popup_settings"));
  EXPECT_EQ(game.Screen(), "main");

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/FreePlay"));
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "bundles");
  EXPECT_EQ(game.Text(kHeader), "FREE PLAY");
  EXPECT_EQ(game.Opacity(kBack), 1.0f);
  EXPECT_EQ(game.Text("Canvas/BundlesScreen/BundleHeader/BundleName"), "Starter");
  engine::SceneObject* pack = game.FindText("Canvas/BundlesScreen/PackList", "First Steps");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(ProgressOf(*pack), "36 / 150");

  ASSERT_TRUE(game.TapAt(*pack));
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "pack_levels");
  EXPECT_EQ(game.Text(kHeader), "");
  EXPECT_EQ(game.Text("Canvas/LevelListScreen/PackName"), "First Steps");

  // Five slow swipes up bring level 37 (a little under 6,000 units down the list) into view.
  const auto list = game.ScreenRect("Canvas/LevelListScreen/LevelList");
  ASSERT_TRUE(list.has_value());
  for (int i = 0; i < 5; ++i) game.Swipe({540, 1750}, {540, 750});
  game.Wait(0.5);
  engine::SceneObject* row = game.FindText("Canvas/LevelListScreen/LevelList", "37");
  ASSERT_NE(row, nullptr) << "level 37 has no row in view";
  const platform::RectF at = *e2e::GameSession::ScreenRect(*row->Parent());
  EXPECT_GE(at.y, list->y);
  EXPECT_LE(at.y + at.h, list->y + list->h);
  EXPECT_TRUE(row->Parent()->Find("Play")->ActiveSelf());

  ASSERT_TRUE(game.TapAt(*row));
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "game");
  EXPECT_EQ(game.LevelId(), "s1_037");
  EXPECT_EQ(game.Text(kHeader), "LEVEL 37");

  game.SolveLevel();
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
  game.PressBack();  // the level-complete popup keeps the back key: the player picks what comes next
  game.Wait(0.4);
  EXPECT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
  EXPECT_EQ(game.Screen(), "game");
  ASSERT_TRUE(game.TapWhenReady(kNext));
  game.Wait(0.4);
  EXPECT_EQ(game.LevelId(), "s1_038");
  game.Tap(kBack);
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "pack_levels");
  // The list is where the player left it, and level 37 wears its star now.
  engine::SceneObject* again = game.FindText("Canvas/LevelListScreen/LevelList", "37");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->Parent()->Find("Star")->ActiveSelf());
  EXPECT_FALSE(again->Parent()->Find("Play")->ActiveSelf());

  game.PressBack();
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "bundles");
  pack = game.FindText("Canvas/BundlesScreen/PackList", "First Steps");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(ProgressOf(*pack), "37 / 150");
  game.PressBack();
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Opacity(kBack), 0.0f);
  EXPECT_FALSE(game.Engine().QuitRequested());
  game.PressBack();  // on the home screen the back key quits
  EXPECT_TRUE(game.Engine().QuitRequested());
}

TEST(MenuScreensTest, TheBundleArrowsStepOneBundleAtATimeAndStopAtTheEnds) {
  e2e::GameSession first;
  e2e::GameSession game(PreparedPlayer(first));
  game.Frames(2);
  game.Tap("Canvas/MainScreen/Column/Entries/FreePlay");
  game.Wait(0.6);
  const char* name = "Canvas/BundlesScreen/BundleHeader/BundleName";
  const char* right = "Canvas/BundlesScreen/BundleHeader/Right";
  const char* left = "Canvas/BundlesScreen/BundleHeader/Left";
  game.Tap(left);  // off on the first bundle
  game.Wait(0.7);
  EXPECT_EQ(game.Text(name), "Starter");
  game.Tap(right);
  game.Tap(right);  // during the slide: ignored
  game.Wait(0.7);
  EXPECT_EQ(game.Text(name), "Seasoned");
  for (int i = 0; i < 3; ++i) {
    game.Tap(right);
    game.Wait(0.7);
  }
  EXPECT_EQ(game.Text(name), "Shapes") << "the last bundle; the arrow stops there";
  // The slide has brought the new rows to the middle; the old ones went out to the left.
  const auto packs = game.ScreenRect("Canvas/BundlesScreen/PackList/Packs");
  const auto clone = game.ScreenRect("Canvas/BundlesScreen/PackList/PacksClone");
  ASSERT_TRUE(packs && clone);
  EXPECT_NEAR(std::min(packs->x, clone->x), 48.0f - 1080.0f, 1.0f);
  EXPECT_NEAR(std::max(packs->x, clone->x), 48.0f, 1.0f);
  game.Tap(left);
  game.Wait(0.7);
  EXPECT_EQ(game.Text(name), "Expert");
  EXPECT_NEAR(std::max(game.ScreenRect("Canvas/BundlesScreen/PackList/Packs")->x,
                       game.ScreenRect("Canvas/BundlesScreen/PackList/PacksClone")->x),
              48.0f + 1080.0f, 1.0f)
      << "going left, the old rows leave to the right";
}

}  // namespace
