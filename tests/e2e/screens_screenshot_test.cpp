// Every screen and popup drawn headless on the phones and tablet the game is
// made for, and under a simulated notch and home bar: what the player reads or taps stays inside
// the safe part of the screen, nothing on a screen overlaps, and every button is at least a
// finger's 120 units. Set LUMORA_SCREENSHOT_DIR to keep the pictures (scripts/screenshots.sh does).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "casual/flow/game_manger_special.hpp"
#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/world2d/camera2d.hpp"
#include "game/flow/game_manager.hpp"
#include "jigsaw/jigsaw_puzzle.hpp"
#include "platform/safe_area.hpp"
#include "robot/casual/casual_level_strategy.hpp"
#include "support/temp_folder.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/ui_ids.hpp"

namespace {

// Walks the running game through its screens at several screen sizes and measures what it finds.
// Each test starts one session with a Phone's size and insets, reaches a screen by taps or direct
// calls, waits for it to settle, then hands a list of Parts to Check. Check takes the picture,
// asks the session for each part's rectangle and holds it against the safe area, the finger size
// and the other parts in the list. The session's state carries over from step to step, so the
// order of steps within a test matters: a screen can be checked only once the steps before it have
// led there.
struct Phone {
  const char* name;
  // In screen pixels. The session is started with it, and Check derives the canvas scale from it,
  // so both work from the same figure.
  platform::SizeI size;
  // Given both to the session and to SafeRect in Check, so the layout under test and the
  // measurement use the same margins.
  platform::SafeAreaInsets insets;
};

struct Part {
  // Borrowed, not copied: a path put together at run time needs a named string that lives until
  // Check returns.
  const char* path;
  bool button;  // must be finger-sized
};

// Slack in screen pixels for rounding. It is generous both ways: a part may stick out of the safe
// area by this much, and two parts may share this much before they count as overlapping.
constexpr float kEdge = 0.5f;

// Each of the four sides is tested on its own with kEdge to spare. With a safe area 1080 wide
// starting at 0, a part ending at 1080.5 still passes and one ending at 1081 fails.
bool Inside(const platform::RectF& inner, const platform::RectI& outer) {
  return inner.x >= static_cast<float>(outer.x) - kEdge && inner.y >= static_cast<float>(outer.y) - kEdge &&
         inner.x + inner.w <= static_cast<float>(outer.x + outer.w) + kEdge &&
         inner.y + inner.h <= static_cast<float>(outer.y + outer.h) + kEdge;
}

// Two rectangles overlap only if they share more than kEdge on both axes, so neighbours that touch
// are fine. If a ends at x 100, a b starting at 99.6 gives 100.1 < 100, which is no overlap; one
// starting at 99 gives 99.5 < 100, which is an overlap if the heights meet too. A part lying
// within another counts as overlapping, which is why nested parts need a Check of their own.
bool Overlap(const platform::RectF& a, const platform::RectF& b) {
  return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h && b.y + kEdge < a.y + a.h;
}

// GoogleTest builds a new fixture for each test and phone, so no folder or session is carried from
// one run to the next.
class ScreensScreenshotTest : public ::testing::TestWithParam<Phone> {
 protected:
  ScreensScreenshotTest() {
    // An unset variable and an empty one count alike: both send the pictures to the fixture's
    // temporary folder.
    const char* keep = std::getenv("LUMORA_SCREENSHOT_DIR");
    folder_ = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : temp_.Path();
  }

  // The parts of one screen: inside the safe area, apart from each other, buttons finger-sized.
  // `screen` names the picture; parts nested in parts already checked come without one.
  void Check(e2e::GameSession& game, const char* screen, const std::vector<Part>& parts) {
    // Adds the screen's name to each failure reported below, since the same lines run for many
    // screens.
    SCOPED_TRACE(screen != nullptr ? screen : "nested parts");
    const Phone& phone = GetParam();
    if (screen != nullptr) {
      // A picture that fails is reported, but the parts are still measured. The phone's name comes
      // first in the file name, as in phone_1080x1920_game.png, so that runs sharing one folder do
      // not overwrite each other's pictures.
      EXPECT_TRUE(game.Screenshot(folder_ / (std::string(phone.name) + "_" + screen + ".png")));
    }
    const platform::RectI safe = platform::SafeRect(phone.size, phone.insets);
    // The canvas keeps a 9:16 column: its scale is the smaller of the two fits.
    const float scale =
        std::min(static_cast<float>(phone.size.width) / 1080.0f, static_cast<float>(phone.size.height) / 1920.0f);
    // Holds the parts already measured, with their paths so that a failure can name both sides of
    // an overlap.
    std::vector<std::pair<const char*, platform::RectF>> rects;
    for (const Part& part : parts) {
      const auto rect = game.ScreenRect(part.path);
      // Guards the dereferences below. A fatal failure here leaves only Check: the remaining parts
      // go unmeasured, and the test itself carries on with its next step.
      ASSERT_TRUE(rect.has_value()) << part.path << " is not shown";
      EXPECT_TRUE(Inside(*rect, safe)) << part.path << " at " << rect->x << "," << rect->y << " " << rect->w << "x"
                                       << rect->h << " leaves the safe screen";
      if (part.button) {
        // The rectangle is in pixels, the limit in canvas units, so the shorter side is divided by
        // the scale first. On 720x1280 the scale is 0.667, so 80 pixels make 120 units; on
        // 1536x2048 the height decides, the scale is 1.067 and 128 pixels are needed.
        EXPECT_GE(std::min(rect->w, rect->h) / scale, 120.0f - 0.5f) << part.path << " is smaller than a finger";
      }
      // Compares with the earlier parts only, which covers each pair once whatever the order of
      // the list.
      for (const auto& [other, otherRect] : rects) {
        EXPECT_FALSE(Overlap(*rect, otherRect)) << part.path << " overlaps " << other;
      }
      // Added after the comparison, or the part would be found overlapping itself.
      rects.emplace_back(part.path, *rect);
    }
  }

  testing_support::TempFolder temp_{"lumora-screens"};
  std::filesystem::path folder_;
};

// One session goes through the ordinary screens in a single walk: level, home, casual mode,
// settings, calendar, coloured boards, hint popups, bundles, pack. A step added in the middle has
// to leave the game on the screen the next step expects.
TEST_P(ScreensScreenshotTest, EveryScreenFitsTheSafeScreenWithFingerSizedButtons) {
  const Phone& phone = GetParam();
  e2e::GameSession game({.size = phone.size, .safeArea = phone.insets, .drawn = true});
  game.Wait(1.4);  // a first start: level 1
  Check(game, "game",
        {{"Canvas/TopBar/Bar/Back", true},
         {"Canvas/TopBar/Bar/Header", false},
         {"Canvas/TopBar/Bar/Stars", false},
         {"Canvas/GameScreen/Title", false},
         {"Canvas/GameScreen/Counters", false},
         {"Canvas/GameScreen/BoardArea/Board/GridContainer", false},
         {"Canvas/GameScreen/Previous", true},
         {"Canvas/GameScreen/Undo", true},
         {"Canvas/GameScreen/Reset", true},
         {"Canvas/GameScreen/Hint", true}});

  game.SolveLevel();
  game.Wait(2.5);  // the popup at rest, every staged button in
  Check(game, "level_complete", {{"Canvas/LevelCompletePopup/Panel", false}});
  // The buttons lie within the panel just checked, so they go in a second list; in the same list
  // each would overlap the panel. Without a name, no second picture is taken.
  Check(game, nullptr,
        {{"Canvas/LevelCompletePopup/Panel/Buttons/Share", true},
         {"Canvas/LevelCompletePopup/Panel/Buttons/Replay", true},
         {"Canvas/LevelCompletePopup/Panel/Buttons/Next", true}});
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  game.Wait(0.4);

  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");
  Check(game, "main",
        {{"Canvas/MainScreen/Settings", true},
         {"Canvas/TopBar/Bar/Stars", false},
         {"Canvas/MainScreen/Column/Logo", false},
         {"Canvas/MainScreen/Column/Tagline", false},
         {"Canvas/MainScreen/Column/RankSlot", false},
         {"Canvas/MainScreen/Column/LevelCard", false},
         {"Canvas/MainScreen/Column/Entries/Levels", true},
         {"Canvas/MainScreen/Column/Entries/FreePlay", true},
         {"Canvas/MainScreen/Column/Entries/Daily", true},
         {"Canvas/MainScreen/Column/Entries/Weekly", true},
         {"Canvas/MainScreen/Column/Entries/TimeTrial", true},
         {"Canvas/MainScreen/Column/Entries/Casual", true},
         {"Canvas/MainScreen/Column/Streaks", false}});
  // Play lies inside LevelCard, which the list above already holds.
  Check(game, nullptr, {{"Canvas/MainScreen/Column/LevelCard/Play", true}});

  // The casual mode: level 1, its hint, and its completion popup.
  game.Tap("Canvas/MainScreen/Column/Entries/Casual");
  game.Wait(0.6);
  // The tap's own result is not looked at, so this is where a missed tap shows up. Being fatal, it
  // keeps the test from measuring the wrong screen.
  ASSERT_EQ(game.Screen(), "casual");
  Check(game, "casual",
        {{"Canvas/TopBar/Bar/Back", true},
         {"Canvas/TopBar/Bar/Header", false},
         {"Canvas/CasualScreen/Title", false},
         {"Canvas/CasualScreen/Caption", false},
         {"Canvas/CasualScreen/PlayArea", false},
         {"Canvas/CasualScreen/Skip", true},
         {"Canvas/CasualScreen/Hint", true}});
  auto* flow = engine::FindObjectOfType<Korb::Casual::GameMangerSpecial>();
  ASSERT_NE(flow, nullptr);
  // Called directly, so the test needs no video to get the hint.
  flow->ShowHint();  // what a watched video pays for
  game.Wait(1.5);    // the hand half-way along its stroke
  Check(game, "casual_hint", {{"Canvas/CasualScreen/PlayArea", false}});
  // Draws each stroke of the level's own solution. The points go through the main camera to become
  // a finger's path on this phone's screen, so the same loop works at each size.
  for (const Korb::Casual::CasualStroke& stroke : flow->CurrentLevelData()->solution) {
    game.DragThrough(robot::casual::FingerPath(stroke.points, *engine::world2d::Camera2D::Main()));
  }
  game.Wait(2.0);  // the popup at rest, its buttons in
  Check(game, "casual_complete", {{"Canvas/CasualLevelComplete/Panel", false}});
  Check(game, nullptr,
        {{"Canvas/CasualLevelComplete/Panel/Buttons/Share", true},
         {"Canvas/CasualLevelComplete/Panel/Buttons/Classic", true},
         {"Canvas/CasualLevelComplete/Panel/Buttons/Next", true}});
  ASSERT_TRUE(game.TapWhenReady("Canvas/CasualLevelComplete/Panel/Buttons/Classic"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Settings"));
  game.Wait(0.5);
  Check(game, "settings", {{"Canvas/Popup_settings/Panel", false}});
  Check(game, nullptr,
        {{"Canvas/Popup_settings/Panel/Close", true},
         {"Canvas/Popup_settings/Panel/Music", true},
         {"Canvas/Popup_settings/Panel/Sound", true},
         {"Canvas/Popup_settings/Panel/Vibration", true},
         {"Canvas/Popup_settings/Panel/Colour-blind aid", true},
         {"Canvas/Popup_settings/Panel/Shapes", true},
         {"Canvas/Popup_settings/Panel/Privacy", true}});
  ASSERT_TRUE(game.Tap("Canvas/Popup_settings/Panel/Colour-blind aid"));  // on, for the board below
  ASSERT_TRUE(game.Tap("Canvas/Popup_settings/Panel/Close"));
  game.Wait(0.5);

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/DailyReward"));
  game.Wait(0.5);
  Check(game, "calendar", {{"Canvas/Popup_login_calendar/Panel", false}});
  Check(game, nullptr,
        {{"Canvas/Popup_login_calendar/Panel/Close", true},
         {"Canvas/Popup_login_calendar/Panel/Day1", true},
         {"Canvas/Popup_login_calendar/Panel/Day4", true},
         {"Canvas/Popup_login_calendar/Panel/Day5", true},
         {"Canvas/Popup_login_calendar/Panel/Day7", true},
         {"Canvas/Popup_login_calendar/Panel/Claim", true}});
  // Claiming must leave the calendar open: the check below needs the panel on show, and the test
  // closes it by its own button.
  ASSERT_TRUE(game.Tap("Canvas/Popup_login_calendar/Panel/Claim"));
  game.Wait(0.6);
  Check(game, "calendar_claimed", {{"Canvas/Popup_login_calendar/Panel", false}});
  ASSERT_TRUE(game.Tap("Canvas/Popup_login_calendar/Panel/Close"));
  game.Wait(0.5);

  // The next level with the colour-blind aid: its palette and a symbol on each pair's dots.
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  // Lines are picked by their index in the solution. With 0 and 2 drawn and 1 left out, the
  // picture shows joined and unjoined pairs together.
  game.DrawSolutionLine(0);
  game.DrawSolutionLine(2);
  Check(game, "game_colour_blind", {{"Canvas/GameScreen/BoardArea/Board/GridContainer", false}});
  // The largest board, its sixteen pairs each with a symbol of its own (a level of the testing pack).
  auto* manager = Korb::Pintara::GameManager::Instance();
  manager->Testing(9);
  game.Wait(0.4);
  for (std::size_t line = 0; line < 16; line += 2) game.DrawSolutionLine(line);
  Check(game, "game_colour_blind_14x14", {{"Canvas/GameScreen/BoardArea/Board/GridContainer", false}});

  // With no hint left, the bulb offers a video and the calendar.
  manager->HintAmount = 0;
  // The amount was written straight into the field, so the number on the screen has to be brought
  // up to date by this call.
  manager->UpdateHintAmountText();
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Hint"));
  game.Wait(0.5);
  Check(game, "not_enough_hints", {{"Canvas/Popup_not_enough_hints/Panel", false}});
  Check(game, nullptr,
        {{"Canvas/Popup_not_enough_hints/Panel/Close", true},
         {"Canvas/Popup_not_enough_hints/Panel/Video", true},
         {"Canvas/Popup_not_enough_hints/Panel/Calendar", true}});
  ASSERT_TRUE(game.Tap("Canvas/Popup_not_enough_hints/Panel/Close"));
  game.Wait(0.5);
  // (A board whose pairs are all joined with a cell left empty opens it; the hint e2e test draws one.)
  Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kFillCell);
  game.Wait(0.5);
  Check(game, "fill_cell", {{"Canvas/Popup_fill_cell/Panel", false}});
  Check(game, nullptr, {{"Canvas/Popup_fill_cell/Panel/Close", true}, {"Canvas/Popup_fill_cell/Panel/Done", true}});
  ASSERT_TRUE(game.Tap("Canvas/Popup_fill_cell/Panel/Done"));
  game.Wait(0.5);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");

  game.Tap("Canvas/MainScreen/Column/Entries/FreePlay");
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "bundles");
  Check(game, "bundles",
        {{"Canvas/TopBar/Bar/Back", true},
         {"Canvas/TopBar/Bar/Header", false},
         {"Canvas/BundlesScreen/BundleHeader/Left", true},
         {"Canvas/BundlesScreen/BundleHeader/BundleName", false},
         {"Canvas/BundlesScreen/BundleHeader/Right", true},
         {"Canvas/BundlesScreen/PackList", false}});

  // The pack is found by the label the player reads, so renaming it breaks this step. The result
  // is null if no such text is in the list, hence the check before it is dereferenced.
  engine::SceneObject* pack = game.FindText("Canvas/BundlesScreen/PackList", "First Steps");
  ASSERT_NE(pack, nullptr);
  game.TapAt(*pack);
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "pack_levels");
  Check(game, "pack_levels",
        {{"Canvas/TopBar/Bar/Back", true},
         {"Canvas/LevelListScreen/PackName", false},
         {"Canvas/LevelListScreen/Hint", false},
         {"Canvas/LevelListScreen/LevelList", false}});
}

// A session of its own, which starts in level 1 again and therefore has to go back to the home
// screen first.
TEST_P(ScreensScreenshotTest, TheChallengeScreensAndPopupsFitToo) {
  const Phone& phone = GetParam();
  e2e::GameSession game({.size = phone.size, .safeArea = phone.insets, .drawn = true});
  game.Wait(1.4);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/Daily"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "challenges");
  Check(game, "challenges",
        {{"Canvas/TopBar/Bar/Back", true},
         {"Canvas/TopBar/Bar/Header", false},
         {"Canvas/ChallengesScreen/Column/Week", false},
         {"Canvas/ChallengesScreen/Column/Open", false},
         {"Canvas/ChallengesScreen/Column/Today", false},
         {"Canvas/ChallengesScreen/Column/Weekly", false}});
  Check(game, nullptr,
        {{"Canvas/ChallengesScreen/Column/Today/Play", true},
         {"Canvas/ChallengesScreen/Column/Today/New", false},
         {"Canvas/ChallengesScreen/Column/Open/Badge", false},
         {"Canvas/ChallengesScreen/Column/Weekly/Play", true}});
  game.PressBack();
  game.Wait(0.6);

  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/TimeTrial"));
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "timetrial");
  std::vector<Part> choices{{"Canvas/TopBar/Bar/Back", true}, {"Canvas/TimeTrialScreen/Column/Intro", false}};
  // The list of parts keeps pointers into these strings, so this vector is filled once, left
  // unchanged and kept alive until the check is done.
  const std::vector<std::string> paths{"Canvas/TimeTrialScreen/Column/Time0", "Canvas/TimeTrialScreen/Column/Time1",
                                       "Canvas/TimeTrialScreen/Column/Time2", "Canvas/TimeTrialScreen/Column/Time3",
                                       "Canvas/TimeTrialScreen/Column/Time4"};
  for (const std::string& path : paths) choices.push_back({path.c_str(), true});
  Check(game, "timetrial", choices);

  ASSERT_TRUE(game.Tap("Canvas/TimeTrialScreen/Column/Time2"));
  game.Wait(0.6);
  engine::SceneObject* level = game.FindText("Canvas/LevelListScreen/LevelList", "1");
  ASSERT_NE(level, nullptr);
  game.TapAt(*level);
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "game");
  // The whole time counter has to be finger-sized because it is listed as a button. The pill
  // inside it is checked separately and only for its place, so it may be smaller.
  Check(game, "timetrial_game",
        {{"Canvas/TopBar/Bar/Back", true},
         {"Canvas/TopBar/Bar/Header", false},
         {"Canvas/GameScreen/TimeCounter", true},
         {"Canvas/GameScreen/BoardArea/Board/GridContainer", false}});
  Check(game, nullptr, {{"Canvas/GameScreen/TimeCounter/Pill", false}, {"Canvas/GameScreen/Counters", false}});

  // Each entry holds the popup's id, its root object and the button that closes it. The id serves
  // as the picture's name too.
  for (const auto& [id, root, button] :
       {std::tuple{"not_enough_time", "Canvas/Popup_not_enough_time", "Canvas/Popup_not_enough_time/Panel/GiveUp"},
        std::tuple{"daily_level_reward", "Canvas/Popup_daily_level_reward",
                   "Canvas/Popup_daily_level_reward/Panel/Collect"},
        std::tuple{"weekly_level_reward", "Canvas/Popup_weekly_level_reward",
                   "Canvas/Popup_weekly_level_reward/Panel/Collect"}}) {
    // Opened by id, so neither a run-out clock nor a finished challenge is needed to see these
    // popups.
    Korb::PopupOpeners::Get().ShowPopup(id);
    game.Wait(0.6);
    const std::string panel = std::string(root) + "/Panel";
    Check(game, id, {{panel.c_str(), false}});
    // The id is a plain character pointer; wrapping it in a string compares the text and not the
    // address.
    if (std::string(id) == "not_enough_time") {
      Check(game, nullptr, {{"Canvas/Popup_not_enough_time/Panel/MoreTime", true}, {button, true}});
    } else {
      // Named strings, because the parts below only point at their characters; a temporary would
      // be gone before Check read it.
      const std::string streak = panel + "/Streak";
      const std::string total = panel + "/Total";
      Check(game, nullptr, {{streak.c_str(), false}, {total.c_str(), false}, {button, true}});
    }
    // Closes this popup before the next turn opens another, so that no two are on the screen at
    // once.
    ASSERT_TRUE(game.TapWhenReady(button));
    game.Wait(0.6);
  }
}

// The jigsaw with no piece off, four off, the last one off (the finished picture over it) and the
// count-down to the next picture.
TEST_P(ScreensScreenshotTest, TheJigsawFitsTheSafeScreenAtEveryStage) {
  const Phone& phone = GetParam();
  e2e::GameSession game({.size = phone.size, .safeArea = phone.insets, .drawn = true});
  game.Wait(1.4);
  game.SolveLevel();
  game.Wait(0.2);
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  game.Wait(0.4);
  game.PressBack();
  game.Wait(0.6);
  ASSERT_EQ(game.Screen(), "main");
  Check(game, "main_with_jigsaw",
        {{"Canvas/MainScreen/Column/Entries/Levels", true},
         {"Canvas/MainScreen/Column/Entries/FreePlay", true},
         {"Canvas/MainScreen/Column/Entries/Jigsaw", true},
         {"Canvas/MainScreen/Column/Streaks", false}});

  // By its path the fill bar is a child of the picture area, yet both stand in one list. It must
  // therefore be laid out beyond the area's rectangle, or the overlap check fails.
  const std::vector<Part> parts{
      {"Canvas/TopBar/Bar/Back", true},
      {"Canvas/JigsawScreen/Jigsaw/Column/Title", false},
      {"Canvas/JigsawScreen/Jigsaw/Column/Number", false},
      {"Canvas/JigsawScreen/Jigsaw/Column/PictureRow/PictureArea", false},
      {"Canvas/JigsawScreen/Jigsaw/Column/PictureRow/PictureArea/LevelContainer/Puzzle/FillBar", false},
      {"Canvas/JigsawScreen/Jigsaw/Column/Help", false}};
  // Stands for the number of pieces already off. At 0 and 4 the screen is checked and left again;
  // at 8 the loop ends with the jigsaw still open, because the next step taps the piece at index
  // 8, the ninth and last.
  for (int off : {0, 4, 8}) {
    // Written while the home screen is up, so that the jigsaw finds the count when it opens. This
    // spares playing a level for each piece.
    engine::Preferences::SetInt("BrokenPeicesCount", off);
    ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/Jigsaw"));
    game.Wait(0.8);
    ASSERT_EQ(game.Screen(), "jigsaw");
    if (off < 8) {
      Check(game, off == 0 ? "jigsaw_0" : "jigsaw_4", parts);
      game.PressBack();
      game.Wait(0.8);
    }
  }
  // The last piece: its level, the panel after it, the piece flying off and the finished picture.
  ASSERT_TRUE(game.TapAt(*Korb::Pintara::JigsawPuzzle::Instance()->jigsawPeices[8].Get()));
  game.Wait(0.6);
  // Tapping the piece led into its level. Solving that brings up the jigsaw's own panel, not the
  // ordinary level-complete popup.
  game.SolveLevel();
  game.Wait(0.8);
  Check(game, "jigsaw_level_solved", {{"Canvas/JigsawLevelPopup/Panel", false}});
  ASSERT_TRUE(game.TapWhenReady("Canvas/JigsawLevelPopup/Panel/Continue"));
  game.Wait(0.9);
  // Taken without Check: the piece is in mid-flight, so there is no settled layout to measure.
  EXPECT_TRUE(game.Screenshot(folder_ / (std::string(phone.name) + "_jigsaw_piece_flying.png")));
  game.Wait(1.2);
  Check(game, "jigsaw_9", {{"Canvas/JigsawPicturePopup/Panel", false}});
  ASSERT_TRUE(game.TapWhenReady("Canvas/JigsawPicturePopup/Panel/Continue"));
  game.Wait(0.8);
  // The same entry that opened the jigsaw before now brings up the count-down, since the picture
  // is finished.
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/Jigsaw"));
  game.Wait(0.8);
  Check(game, "jigsaw_wait", {{"Canvas/JigsawWaitPopup/Panel", false}});
  Check(game, nullptr, {{"Canvas/JigsawWaitPopup/Panel/PlayNow", true}, {"Canvas/JigsawWaitPopup/Panel/Ok", true}});
}

// Runs each of the three tests on each of the six phones, eighteen runs in all. The phone's name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Phones, ScreensScreenshotTest,
                         ::testing::Values(Phone{"phone_1080x1920", {1080, 1920}, {}},
                                           Phone{"small_720x1280", {720, 1280}, {}},
                                           Phone{"tall_1080x2400", {1080, 2400}, {}},
                                           Phone{"tablet_1536x2048", {1536, 2048}, {}},
                                           Phone{"notch_1080x1920", {1080, 1920}, {0, 90, 0, 60}},
                                           Phone{"notch_tall_1080x2400", {1080, 2400}, {0, 90, 0, 60}}),
                         [](const ::testing::TestParamInfo<Phone>& param) { return std::string(param.param.name); });

}  // namespace
