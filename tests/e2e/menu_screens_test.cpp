// The menus as a player walks them, by real taps and swipes: from the home screen into the free-play
// bundles, a pack, level 37 far down its list, the solve, and back to the list, which shows the
// level's new star where the player left it; the header bar titles each screen and shows its back
// button only away from home; the back key closes nothing the popup keeps, goes back, and quits on
// the home screen; the bundle arrows step one bundle at a time, stop at the ends and look off there;
// a switch lists only the new bundle's packs and drags scroll them; a locked pack or level takes no
// tap; a pack opened again keeps its list where the player left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/label.hpp"
#include "support/log_capture.hpp"

namespace {

constexpr const char* kHeader = "Canvas/TopBar/Bar/Header";
constexpr const char* kBack = "Canvas/TopBar/Bar/Back";
constexpr const char* kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
constexpr const char* kFreePlay = "Canvas/MainScreen/Column/Entries/FreePlay";
constexpr const char* kBundleName = "Canvas/BundlesScreen/BundleHeader/BundleName";
constexpr const char* kRightArrow = "Canvas/BundlesScreen/BundleHeader/Right";
constexpr const char* kPackList = "Canvas/BundlesScreen/PackList";
constexpr const char* kLevelList = "Canvas/LevelListScreen/LevelList";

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

// The names of the packs the bundles screen lists in its column, top to bottom: what the player
// sees scrolling through the list (rows waiting beside it for a bundle switch are not among them).
std::vector<std::string> PacksListed(const e2e::GameSession& game) {
  const auto view = game.ScreenRect(kPackList);
  engine::SceneObject* root = engine::FindObject(kPackList);
  if (!view || root == nullptr) return {};
  std::vector<engine::ui::Label*> labels;
  root->GetComponentsInChildren<engine::ui::Label>(labels);
  std::vector<std::pair<float, std::string>> rows;
  for (const engine::ui::Label* label : labels) {
    if (label->Object().Name() != "Name") continue;
    const auto row = e2e::GameSession::ScreenRect(*label->Object().Parent());
    if (row && row->x < view->x + view->w && row->x + row->w > view->x) rows.emplace_back(row->y, label->Text());
  }
  std::sort(rows.begin(), rows.end());
  std::vector<std::string> texts;
  for (auto& row : rows) texts.push_back(std::move(row.second));
  return texts;
}

// The number of the top level row wholly in view in the level list; "" when there is none.
std::string TopLevelInView(const e2e::GameSession& game) {
  const auto view = game.ScreenRect(kLevelList);
  engine::SceneObject* root = engine::FindObject(kLevelList);
  if (!view || root == nullptr) return {};
  std::vector<engine::ui::Label*> labels;
  root->GetComponentsInChildren<engine::ui::Label>(labels);
  float topY = view->y + view->h;
  std::string top;
  for (const engine::ui::Label* label : labels) {
    if (label->Object().Name() != "Number") continue;
    const auto row = e2e::GameSession::ScreenRect(*label->Object().Parent());
    if (row && row->y >= view->y && row->y + row->h <= view->y + view->h && row->y < topY) {
      topY = row->y;
      top = label->Text();
    }
  }
  return top;
}

// Whether the button at `path` is drawn dimmed, as a control that takes no tap is.
bool LooksOff(const char* path) {
  engine::SceneObject* object = engine::FindObject(path);
  const auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
  const auto* face = button != nullptr ? button->TargetGraphic() : nullptr;
  if (face == nullptr) {
    ADD_FAILURE() << path << " is no button with a face";
    return false;
  }
  const platform::Rgba off = button->colors.disabled;
  const float m = button->colors.multiplier;
  return face->TransitionTint() == platform::Rgba{off.r * m, off.g * m, off.b * m, off.a * m};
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
  EXPECT_TRUE(LooksOff(left)) << "nothing left of the first bundle";
  EXPECT_FALSE(LooksOff(right));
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
  EXPECT_TRUE(LooksOff(right)) << "and it looks off there";
  EXPECT_FALSE(LooksOff(left));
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

// A phone whose notch and home bar leave too little height for a bundle's five packs: the player
// scrolls to the last one.
constexpr e2e::GameSession::Window kShortSafeArea{{1080, 1920}, {0, 220, 0, 140}};

TEST(MenuScreensTest, ABundleSwitchListsOnlyTheNewBundlesPacksAndDragsScrollThem) {
  e2e::GameSession first;
  e2e::GameSession game(kShortSafeArea, PreparedPlayer(first));
  game.Frames(2);
  ASSERT_TRUE(game.Tap(kFreePlay));
  game.Wait(0.6);
  const std::vector<std::string> starter{"First Steps", "Warm Up", "Tall Boards", "Getting There", "Square Deal"};
  EXPECT_EQ(PacksListed(game), starter);

  // Two row containers take turns at a switch: the first switch scrolls one, the second the other.
  const std::vector<std::pair<const char*, std::vector<std::string>>> bundles{
      {"Seasoned", {"Nine Lives", "Perfect Ten", "Wide Open", "Eleven Up", "Dozen"}},
      {"Expert", {"Twelve Plus", "Lucky Thirteen", "Long Haul", "Fourteen", "Marathon"}}};
  for (const auto& [bundle, packs] : bundles) {
    ASSERT_TRUE(game.Tap(kRightArrow));
    game.Wait(0.7);
    ASSERT_EQ(game.Text(kBundleName), bundle);
    EXPECT_EQ(PacksListed(game), packs) << bundle << ": its packs and no others, in order";
    engine::SceneObject* top = game.FindText(kPackList, packs.front());
    engine::SceneObject* last = game.FindText(kPackList, packs.back());
    ASSERT_TRUE(top != nullptr && last != nullptr);
    const auto view = *game.ScreenRect(kPackList);
    const platform::RectF lastBefore = *e2e::GameSession::ScreenRect(*last->Parent());
    EXPECT_GT(lastBefore.y + lastBefore.h, view.y + view.h) << bundle << ": the last pack starts below the view";
    const float topBefore = e2e::GameSession::ScreenRect(*top->Parent())->y;
    const std::string beside =  // the container that slid out
        kPackList +
        std::string(game.ScreenRect(kPackList + std::string("/Packs"))->x > 0.0f ? "/PacksClone" : "/Packs");
    const float besideBefore = game.ScreenRect(beside)->y;

    game.Swipe({540, 1400}, {540, 1300});
    game.Wait(0.5);
    EXPECT_LT(e2e::GameSession::ScreenRect(*top->Parent())->y, topBefore - 90.0f)
        << bundle << ": the rows moved up with the finger";
    const platform::RectF lastAfter = *e2e::GameSession::ScreenRect(*last->Parent());
    EXPECT_LE(lastAfter.y + lastAfter.h, view.y + view.h + 0.5f) << bundle << ": the last pack is in view";
    EXPECT_FLOAT_EQ(game.ScreenRect(beside)->y, besideBefore) << bundle << ": the rows beside the view stay";
  }
}

TEST(MenuScreensTest, ALockedPackOrLevelTakesNoTap) {
  e2e::GameSession first;
  e2e::GameSession game(PreparedPlayer(first));
  game.Frames(2);
  ASSERT_TRUE(game.Tap(kFreePlay));
  game.Wait(0.6);
  engine::SceneObject* locked = game.FindText(kPackList, "Tall Boards");  // 30 stars open it
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->Parent()->Find("Locked")->ActiveSelf());
  ASSERT_TRUE(game.TapAt(*locked));
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "bundles") << "a star-locked pack stays shut";

  engine::SceneObject* open = game.FindText(kPackList, "Warm Up");  // nothing played in it yet
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(game.TapAt(*open));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "pack_levels");
  ASSERT_EQ(game.Text("Canvas/LevelListScreen/PackName"), "Warm Up");
  engine::SceneObject* second = game.FindText(kLevelList, "2");
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(second->Parent()->Find("Locked")->ActiveSelf());
  ASSERT_TRUE(game.TapAt(*second));
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "pack_levels") << "a locked level does not start";

  engine::SceneObject* firstLevel = game.FindText(kLevelList, "1");
  ASSERT_NE(firstLevel, nullptr);
  ASSERT_TRUE(game.TapAt(*firstLevel));
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "game") << "the open level next to it does";
  EXPECT_EQ(game.LevelId(), "s2_001");
}

TEST(MenuScreensTest, APackOpenedAgainKeepsItsListWhereThePlayerLeftIt) {
  e2e::GameSession first;
  e2e::GameSession game(PreparedPlayer(first));
  game.Frames(2);
  ASSERT_TRUE(game.Tap(kFreePlay));
  game.Wait(0.6);
  auto openPack = [&game](const char* name) {
    engine::SceneObject* pack = game.FindText(kPackList, name);
    ASSERT_NE(pack, nullptr) << name;
    ASSERT_TRUE(game.TapAt(*pack));
    game.Wait(0.6);
    ASSERT_EQ(game.Screen(), "pack_levels");
    ASSERT_EQ(game.Text("Canvas/LevelListScreen/PackName"), name);
  };
  openPack("First Steps");
  EXPECT_EQ(TopLevelInView(game), "1");
  for (int i = 0; i < 2; ++i) game.Swipe({540, 1750}, {540, 750});
  game.Wait(5.0);  // the lift flings the list on a little: it comes to rest
  const std::string scrolledTo = TopLevelInView(game);
  ASSERT_NE(scrolledTo, "1");
  ASSERT_NE(scrolledTo, "");

  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "bundles");
  openPack("First Steps");
  EXPECT_EQ(TopLevelInView(game), scrolledTo);

  game.PressBack();
  game.Wait(0.6);
  openPack("Warm Up");
  EXPECT_EQ(TopLevelInView(game), "1") << "another pack starts at its top";
}

}  // namespace
