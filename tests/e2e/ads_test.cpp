// The ads as a player meets them, over the simulated services: a fresh install's consent form, the
// start-up scene and then the game; twelve levels played by the robot with interstitials that keep
// their 30 s, banners that never lie over the board or a button, an audio ad on the even levels from
// the fourth (the game's music silent meanwhile), and a rewarded video for hints that pays one hint
// once; and with nothing filling and failures injected, a game that plays on while no load comes
// faster than the back-off allows, counted in ads.jsonl over five minutes of game time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/settings/constant_s.hpp"
#include "core/sound/sound_manager.hpp"
#include "e2e/game_session.hpp"
#include "engine/clock/date_time.hpp"
#include "engine/core/objects.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "robot/ads/ad_strategies.hpp"
#include "robot/autoplayer.hpp"
#include "robot/classic/classic_strategies.hpp"
#include "simulated/ads_record.hpp"
#include "simulated/json_lines_file.hpp"

namespace {

using Lines = std::vector<simulated::Json>;

Lines Record(const e2e::GameSession& game) {
  return simulated::JsonLinesFile::ReadAll(game.DataFolder() / simulated::kAdsRecordName);
}

Lines Where(const Lines& lines, const std::string& format, const std::string& event) {
  Lines found;
  for (const simulated::Json& line : lines) {
    if (line["format"] == format && line["event"] == event) found.push_back(line);
  }
  return found;
}

// Seconds on the game's clock (the one the gates read) of a record's "time".
double ClockSeconds(const simulated::Json& line) {
  std::string text = line["time"].get<std::string>();
  if (!text.empty() && text.back() == 'Z') text.pop_back();  // UTC, written "...Z"
  const auto parsed = engine::DateTime::TryParse(text);
  return parsed ? static_cast<double>(parsed->Ticks()) / 1e7 : std::nan("");
}

float Opacity(const engine::SceneObject& object) {
  float alpha = 1.0f;
  for (const engine::SceneObject* node = &object; node != nullptr; node = node->Parent()) {
    if (const auto* group = node->GetComponent<engine::ui::CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

bool Overlap(const platform::RectF& a, const platform::RectF& b) {
  constexpr float kEdge = 0.5f;
  return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h && b.y + kEdge < a.y + a.h;
}

// What lies under the banner now: the board and every shown button of the game's canvas.
std::vector<std::string> UnderTheBanner() {
  std::vector<std::string> under;
  engine::SceneObject* banner = engine::FindObject("SimulatedAds/Banner");
  if (banner == nullptr) return under;
  const auto strip = e2e::GameSession::ScreenRect(*banner);
  if (!strip) return under;
  std::vector<engine::SceneObject*> parts;
  if (engine::SceneObject* board = engine::FindObject("Canvas/GameScreen/BoardArea")) parts.push_back(board);
  if (engine::SceneObject* canvas = engine::FindObject("Canvas")) {
    std::vector<engine::ui::Button*> buttons;
    canvas->GetComponentsInChildren<engine::ui::Button>(buttons);
    for (engine::ui::Button* button : buttons) parts.push_back(&button->Object());
  }
  for (engine::SceneObject* part : parts) {
    if (!part->ActiveInHierarchy() || Opacity(*part) <= 0.0f) continue;
    const auto rect = e2e::GameSession::ScreenRect(*part);
    if (rect && rect->w > 0 && rect->h > 0 && Overlap(*rect, *strip)) under.push_back(part->Name());
  }
  return under;
}

// Autoplay's robot (the ads' strategies, then the classic game's) over the session's frames.
struct Robot {
  Robot(e2e::GameSession& game, int levels) : out(std::tmpfile()), player(game.Engine(), game.Backend(), levels, out) {
    robot::ads::AddAdStrategies(player.Strategies());
    robot::classic::AddClassicStrategies(player.Strategies());
  }
  ~Robot() { std::fclose(out); }
  Robot(const Robot&) = delete;
  Robot& operator=(const Robot&) = delete;
  std::FILE* out;
  robot::Autoplayer player;
};

TEST(AdsTest, AFreshInstallAsksForConsentThenLoadsAndPlaysTwelveLevelsWithItsAdsOnTheirRules) {
  e2e::GameSession game({}, {.launch = e2e::GameSession::Launch::FirstScene,
                             .ads = true,
                             .services = {"ads.seed=11", "ads.audio.fill_rate=1"}});
  // The first scene: the logo, and the consent form once the ads SDK has started.
  EXPECT_TRUE(game.IsShown("Canvas/First/Logo"));
  game.Wait(2.0);
  ASSERT_TRUE(game.IsShown("SimulatedAds/Consent"));
  EXPECT_FALSE(game.Screen().has_value()) << "no game yet";
  ASSERT_TRUE(game.TapWhenReady("SimulatedAds/Consent/Panel/Consent"));
  game.Frames(2);
  // The start-up scene: the loading screen for three seconds, then the game.
  ASSERT_TRUE(game.IsShown("Canvas/Loading/Progress"));
  game.Wait(2.8);
  EXPECT_TRUE(game.IsShown("Canvas/Loading"));
  game.Wait(0.3);
  EXPECT_FALSE(game.IsShown("Canvas/Loading"));
  ASSERT_TRUE(game.Screen().has_value());

  Constant_s::SetShowAudioAds(true);  // as the remote configuration would
  Robot robot(game, 12);
  std::vector<std::string> underTheBanner;
  int audioFramesWithBanner = 0;
  int audioFramesWithMusic = 0;
  int audioFrames = 0;
  const bool played = game.PlayUntil(
      [&] {
        robot.player.Frame();
        for (const std::string& part : UnderTheBanner()) underTheBanner.push_back(part);
        if (game.IsShown("SimulatedAds/AudioAd")) {
          ++audioFrames;
          audioFramesWithBanner += game.IsShown("SimulatedAds/Banner") ? 1 : 0;
          const auto* sounds = Korb::SoundManager::Exists() ? Korb::SoundManager::Instance() : nullptr;
          audioFramesWithMusic += sounds != nullptr && !sounds->LoopingAudioSources().empty() ? 1 : 0;
        }
      },
      [&] { return robot.player.Result()->solved == 12 || !robot.player.Result()->failure.empty(); }, 200000);
  ASSERT_TRUE(played);
  ASSERT_EQ(robot.player.Result()->solved, 12) << robot.player.Result()->failure;
  EXPECT_TRUE(underTheBanner.empty()) << underTheBanner.front() << " lay under the banner";
  game.Wait(5.0);  // the last audio ad, of the tenth level, may still be playing

  const Lines lines = Record(game);
  // The consent came first, and the mediation started with the player's answer.
  ASSERT_EQ(Where(lines, "consent", "answered").size(), 1U);
  const Lines started = Where(lines, "mediation", "initialize");
  ASSERT_EQ(started.size(), 1U);
  EXPECT_GT(started[0]["t"].get<double>(), Where(lines, "consent", "answered")[0]["t"].get<double>());
  EXPECT_EQ(started[0]["consent_given"], true);

  // Interstitials: none before 30 s of the wrapper's life, and 30 s from each close to the next.
  const Lines opened = Where(lines, "interstitial", "opened");
  const Lines closed = Where(lines, "interstitial", "closed");
  ASSERT_GE(opened.size(), 1U) << "twelve levels take well over 30 s";
  ASSERT_EQ(closed.size(), opened.size()) << "the robot closed every one";
  double since = ClockSeconds(started[0]);
  std::string gaps;
  for (std::size_t i = 0; i < opened.size(); ++i) {
    EXPECT_GE(ClockSeconds(opened[i]) - since, 30.0 - 1e-3) << "interstitial " << i + 1;
    gaps += (gaps.empty() ? "" : ", ") + std::to_string(ClockSeconds(opened[i]) - since).substr(0, 5);
    since = ClockSeconds(closed[i]);
  }
  std::printf("[ads] %zu interstitials in 12 levels, %s s after the wrapper's start or the last close\n", opened.size(),
              gaps.c_str());
  // Audio ads: when levels 4, 6, 8 and 10 were left, each with the banner and the music out of the way.
  EXPECT_EQ(Where(lines, "audio", "load").size(), 4U);
  EXPECT_EQ(Where(lines, "audio", "played").size(), 4U);
  EXPECT_GT(audioFrames, 0);
  EXPECT_EQ(audioFramesWithBanner, 0);
  EXPECT_EQ(audioFramesWithMusic, 0);
  const auto* sounds = Korb::SoundManager::Instance();
  EXPECT_FALSE(sounds->LoopingAudioSources().empty()) << "the music is back";

  // The next level with no hint left: the bulb opens "Out of hints", whose video, watched to its end,
  // pays one hint, once.
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  game.Wait(1.0);
  auto* gameManager = Korb::Pintara::GameManager::Instance();
  gameManager->HintAmount = 0;
  gameManager->UpdateHintAmountText();
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Hint"));
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_not_enough_hints"));
  ASSERT_TRUE(game.Tap("Canvas/Popup_not_enough_hints/Panel/Video"));
  ASSERT_TRUE(game.IsShown("SimulatedAds/Rewarded")) << "a video was ready";
  ASSERT_TRUE(game.TapWhenReady("SimulatedAds/Rewarded/Panel/Close", 10.0));
  game.Wait(2.0);
  EXPECT_EQ(gameManager->HintAmount, 1);
  EXPECT_EQ(game.Text("Canvas/GameScreen/HINTSValue"), "1");
  EXPECT_FALSE(game.IsShown("Canvas/Popup_not_enough_hints"));
  EXPECT_EQ(Where(Record(game), "rewarded", "rewarded").size(), 1U);
}

TEST(AdsTest, ARewardThatArrivesAfterTheCloseStillPaysTheHintOnce) {
  e2e::GameSession game({}, {.ads = true, .services = {"ads.rewarded.fill_rate=1", "ads.reward_after_close=true"}});
  game.Wait(3.0);  // level 1, and the mediation's first video loaded
  auto* gameManager = Korb::Pintara::GameManager::Instance();
  gameManager->HintAmount = 0;
  gameManager->UpdateHintAmountText();
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Hint"));
  game.Wait(0.5);
  ASSERT_TRUE(game.Tap("Canvas/Popup_not_enough_hints/Panel/Video"));
  ASSERT_TRUE(game.TapWhenReady("SimulatedAds/Rewarded/Panel/Close", 10.0));
  EXPECT_EQ(gameManager->HintAmount, 0) << "closed before the network reported the reward";
  game.Wait(2.0);
  EXPECT_EQ(gameManager->HintAmount, 1) << "the reward reported after the close paid its hint, once";
  EXPECT_EQ(Where(Record(game), "rewarded", "rewarded").size(), 1U);
}

TEST(AdsTest, OverFiveMinutesOfPlayInterstitialsKeepThirtySecondsFromTheLastClose) {
  e2e::GameSession game({}, {.ads = true, .services = {"ads.seed=5"}});
  Robot robot(game, 1000);
  const double start = engine::Time::GameTime();
  game.PlayUntil([&] { robot.player.Frame(); },
                 [&] { return engine::Time::GameTime() - start >= 300.0 || !robot.player.Result()->failure.empty(); },
                 200000);
  ASSERT_EQ(robot.player.Result()->failure, "");
  const Lines lines = Record(game);
  const Lines opened = Where(lines, "interstitial", "opened");
  const Lines closed = Where(lines, "interstitial", "closed");
  ASSERT_GE(opened.size(), 5U);
  ASSERT_GE(closed.size() + 1, opened.size());
  double shortest = 1e9;
  double since = ClockSeconds(Where(lines, "mediation", "initialize").at(0));
  for (std::size_t i = 0; i < opened.size(); ++i) {
    const double gap = ClockSeconds(opened[i]) - since;
    EXPECT_GE(gap, 30.0 - 1e-3) << "interstitial " << i + 1;
    shortest = std::min(shortest, gap);
    if (i < closed.size()) since = ClockSeconds(closed[i]);
  }
  std::printf("[ads] in 300 s of game time, %d levels: %zu interstitials, the shortest %.2f s after the last close\n",
              robot.player.Result()->solved, opened.size(), shortest);
}

// The loads of `format` in the record, and the seconds from each to the next.
std::vector<double> LoadGaps(const Lines& lines, const std::string& format, std::size_t& loads) {
  const Lines found = Where(lines, format, "load");
  loads = found.size();
  std::vector<double> gaps;
  for (std::size_t i = 1; i < found.size(); ++i) {
    gaps.push_back(found[i]["t"].get<double>() - found[i - 1]["t"].get<double>());
  }
  return gaps;
}

TEST(AdsTest, WithNothingFillingAndFailuresInjectedTheGamePlaysOnAndNoLoadComesFasterThanTheBackOff) {
  e2e::GameSession game(
      {}, {.ads = true,
           .services = {"ads.banner.fill_rate=0", "ads.interstitial.fill_rate=0", "ads.rewarded.fill_rate=0",
                        "ads.app_open.fill_rate=0", "ads.audio.fill_rate=0",
                        "ads.interstitial.fail_codes=[520, 508, 7]", "ads.banner.fail_codes=[510]"}});
  Constant_s::SetShowAudioAds(true);
  Robot robot(game, 1000);
  const double start = engine::Time::GameTime();
  game.PlayUntil([&] { robot.player.Frame(); },
                 [&] { return engine::Time::GameTime() - start >= 300.0 || !robot.player.Result()->failure.empty(); },
                 200000);
  EXPECT_EQ(robot.player.Result()->failure, "");
  EXPECT_GE(robot.player.Result()->solved, 20) << "the game plays on without ads";

  const Lines lines = Record(game);
  std::map<std::string, std::size_t> loads;
  for (const char* format : {"interstitial", "banner", "rewarded"}) {
    SCOPED_TRACE(format);
    const std::vector<double> gaps = LoadGaps(lines, format, loads[format]);
    // After the n-th failure in a row the next load waits 2^min(6, n) seconds (and the load before it
    // took its own seconds): nothing asks again sooner, however often the levels ask.
    for (std::size_t i = 0; i < gaps.size(); ++i) {
      EXPECT_GE(gaps[i], std::pow(2.0, std::min<double>(6.0, static_cast<double>(i + 1))) - 0.02) << "gap " << i;
    }
    EXPECT_LE(loads[format], 10U) << "about one a minute once the back-off is at its longest";
  }
  std::size_t appOpen = 0;
  (void)LoadGaps(lines, "app_open", appOpen);
  EXPECT_EQ(appOpen, 3U) << "the three units once, then nothing until the app comes back";
  std::size_t audio = 0;
  (void)LoadGaps(lines, "audio", audio);
  // The run ends on a solved level, left or not yet.
  const int solved = robot.player.Result()->solved;
  const auto evenFromTheFourth = [](int left) { return static_cast<std::size_t>(left / 2 - 1); };
  EXPECT_TRUE(audio == evenFromTheFourth(solved - 1) || audio == evenFromTheFourth(solved))
      << audio << " audio loads: one for each even level from the fourth that was left, no more";
  std::printf(
      "[ads] in 300 s of game time, %d levels: %zu interstitial, %zu banner, %zu rewarded, %zu app-open and "
      "%zu audio loads\n",
      robot.player.Result()->solved, loads["interstitial"], loads["banner"], loads["rewarded"], appOpen, audio);
}

}  // namespace
