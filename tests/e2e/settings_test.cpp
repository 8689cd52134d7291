// The settings popup as a player uses it: the gear on the home screen opens it (and stops the
// time-trial clock), the privacy link opens, a tap on a row flips its switch, and what the switches say is what the
// player hears or feels, now and after the game is closed and started again. Buttons click once per tap and not with
// the effects off. Minimised, the game falls silent and the music goes on when it is back, and what the player switched
// is in the preferences file itself, as a power cut would leave it. The colour-blind aid switch is kept and changes the
// next board; the "Dot shapes" row leads to the shapes screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/color_blind_aid.hpp"
#include "board/game_grid.hpp"
#include "core/services/platform_service_locators.hpp"
#include "core/settings/constant_s.hpp"
#include "core/sound/sound_manager.hpp"
#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/settings/settings_popup_view.hpp"
#include "support/preferences_file_alone.hpp"
#include "ui/popups/popup.hpp"
#include "ui/services/time_trial_clock.hpp"
#include "ui/widgets/toggle_slider.hpp"

namespace {

constexpr const char* kGear = "Canvas/MainScreen/Settings";
constexpr const char* kPlay = "Canvas/MainScreen/Column/LevelCard/Play";
constexpr const char* kPopup = "Canvas/Popup_settings";
constexpr const char* kMusic = "Canvas/Popup_settings/Panel/Music";
constexpr const char* kSound = "Canvas/Popup_settings/Panel/Sound";
constexpr const char* kVibration = "Canvas/Popup_settings/Panel/Vibration";
constexpr const char* kClose = "Canvas/Popup_settings/Panel/Close";
constexpr const char* kColorBlind = "Canvas/Popup_settings/Panel/Colour-blind aid";

// The loudest sample heard over the next `seconds`, from `skip` seconds on (letting the game run).
int LoudestOver(e2e::GameSession& game, double seconds, double skip = 0.0) {
  game.Wait(skip);
  const std::int64_t from = game.NowSample();
  game.Wait(seconds);
  const auto& heard = game.Heard();
  int loudest = 0;
  for (auto i = static_cast<std::size_t>(from); i < heard.size(); ++i) loudest = std::max(loudest, std::abs(heard[i]));
  return loudest;
}

bool IsOn(const char* row) {
  engine::SceneObject* object = engine::FindObject(std::string(row) + "/Switch");
  auto* toggle = object != nullptr ? object->GetComponent<Korb::ToggleSlider>() : nullptr;
  return toggle != nullptr && toggle->IsOn();
}

Korb::Popup::State PopupState() {
  engine::SceneObject* object = engine::FindObject(kPopup);
  if (object == nullptr) return Korb::Popup::State::Hidden;
  return object->GetComponent<Korb::Popup>()->GetState();
}

int Playing(const char* id) {
  int count = 0;
  for (const auto& playing : Korb::SoundManager::Instance()->PlayingAudioSources()) {
    count += playing.soundInfo.id == id ? 1 : 0;
  }
  return count;
}

// The gear is on the home screen; from the board the back key leads there.
void GoHome(e2e::GameSession& game) {
  if (game.Screen() == "main") return;
  game.PressBack();
  game.Wait(0.5);
  ASSERT_EQ(game.Screen(), "main");
}

void BackToTheBoard(e2e::GameSession& game) {
  ASSERT_TRUE(game.Tap(kPlay));
  game.Wait(0.5);
  ASSERT_EQ(game.Screen(), "game");
}

void OpenSettings(e2e::GameSession& game) {
  GoHome(game);
  ASSERT_TRUE(game.Tap(kGear));
  game.Wait(0.4);
  ASSERT_EQ(PopupState(), Korb::Popup::State::Shown);
}

TEST(SettingsTest, TheSwitchesSayWhatIsHeardAndComeBackAfterARestart) {
  e2e::GameSession game;
  game.Listen();
  game.Wait(1.4);  // a first start: into level 1
  EXPECT_GT(LoudestOver(game, 0.5), 1000) << "the music plays from the start";

  OpenSettings(game);
  EXPECT_TRUE(IsOn(kMusic));
  EXPECT_TRUE(IsOn(kSound));
  EXPECT_TRUE(IsOn(kVibration));
  ASSERT_TRUE(game.Tap(kMusic));
  EXPECT_FALSE(IsOn(kMusic));
  EXPECT_EQ(PopupState(), Korb::Popup::State::Shown) << "the popup stays open";
  EXPECT_EQ(LoudestOver(game, 0.5, 0.15), 0) << "the music stopped at once (the click is over)";
  ASSERT_TRUE(game.Tap(kSound));
  ASSERT_TRUE(game.Tap(kVibration));
  EXPECT_FALSE(IsOn(kSound));
  EXPECT_FALSE(IsOn(kVibration));
  EXPECT_EQ(game.PrefInt(Constant_s::kIsMusic), 0);
  EXPECT_EQ(game.PrefInt(Constant_s::kIsSound), 0);
  EXPECT_EQ(game.PrefInt(Constant_s::kIsVibration), 0);
  ASSERT_TRUE(game.Tap(kClose));
  game.Wait(0.4);
  EXPECT_EQ(PopupState(), Korb::Popup::State::Hidden);
  BackToTheBoard(game);
  game.DrawSolutionLine(0);
  EXPECT_EQ(LoudestOver(game, 0.2), 0) << "no click, no tile sound";

  game.Restart();
  EXPECT_EQ(LoudestOver(game, 1.2), 0) << "silent from the first frame";
  const nlohmann::json saved = game.SaveFile();
  EXPECT_EQ(saved["sound_manager"], (nlohmann::json{{"is_music_on", false}, {"is_sound_effects_on", false}}));
  OpenSettings(game);
  EXPECT_FALSE(IsOn(kMusic));
  EXPECT_FALSE(IsOn(kSound));
  EXPECT_FALSE(IsOn(kVibration));

  // On again: the music starts over, the click is heard again.
  ASSERT_TRUE(game.Tap(kMusic));
  ASSERT_TRUE(game.Tap(kSound));
  EXPECT_EQ(Playing("btn-click"), 1) << "the sound switch's own click, once the effects are on";
  EXPECT_GT(LoudestOver(game, 0.5), 1000);
  ASSERT_EQ(Korb::SoundManager::Instance()->LoopingAudioSources().size(), 1u);
  EXPECT_EQ(game.PrefInt(Constant_s::kIsMusic), 1);
  EXPECT_EQ(game.PrefInt(Constant_s::kIsSound), 1);
}

TEST(SettingsTest, AButtonClicksOncePerTapAndNotWithTheEffectsOff) {
  e2e::GameSession game;
  game.Wait(1.4);  // a first start: into level 1
  GoHome(game);
  ASSERT_TRUE(game.Tap(kGear));
  EXPECT_EQ(Playing("btn-click"), 1);
  game.Wait(0.4);
  ASSERT_TRUE(game.Tap(kClose));
  EXPECT_EQ(Playing("btn-click"), 1) << "the gear's click is over; the close button's";
  game.Wait(0.4);
  BackToTheBoard(game);
  game.DrawSolutionLine(0);
  game.Wait(0.2);
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Undo"));
  EXPECT_EQ(Playing("btn-click"), 1) << "the game screen's buttons click too";
  game.Wait(0.2);

  OpenSettings(game);
  ASSERT_TRUE(game.Tap(kSound));
  game.Wait(0.2);
  ASSERT_TRUE(game.Tap(kClose));
  EXPECT_EQ(Playing("btn-click"), 0);
  game.Wait(0.4);
  BackToTheBoard(game);
  EXPECT_EQ(Playing("btn-click"), 0) << "PLAY is silent too";
  game.DrawSolutionLine(0);
  ASSERT_TRUE(game.Tap("Canvas/GameScreen/Undo"));
  EXPECT_EQ(Playing("btn-click"), 0);
}

class RecordingClock final : public Korb::ITimeTrialClock {
 public:
  void TimerPause() override { ++pauses; }
  void ResumeAfterSettings() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

TEST(SettingsTest, OpeningItFromTheGearStopsTheTimeTrialClockAndThePrivacyLinkOpens) {
  e2e::GameSession game;
  game.Wait(1.4);  // a first start: into level 1
  RecordingClock clock;
  Korb::TimeTrialClockRegistration registration;
  registration.Provide(clock);
  GoHome(game);
  ASSERT_TRUE(game.Tap(kGear));
  EXPECT_EQ(clock.pauses, 1);
  EXPECT_EQ(PopupState(), Korb::Popup::State::Showing);
  game.Wait(0.4);
  ASSERT_TRUE(game.Tap("Canvas/Popup_settings/Panel/Privacy"));
  EXPECT_EQ(game.Backend().OpenedUrls(), std::vector<std::string>{Korb::Mosskey::kPrivacyPolicyUrl});
  EXPECT_EQ(PopupState(), Korb::Popup::State::Shown) << "the popup stays for the player's return";
}

class RecordingHaptics final : public platform::HapticPlayer {
 public:
  [[nodiscard]] std::string Name() const override { return "test"; }
  void SetLevel(float /*level*/) override {}
  void Play(platform::HapticPreset /*preset*/) override { ++taps; }
  int taps = 0;
};

// The player feels the choice: vibration switched on taps once; off, the board's taps stop.
TEST(SettingsTest, VibrationSwitchedOnTapsOnceAndSwitchedOffStaysStill) {
  RecordingHaptics haptics;
  e2e::GameSession game;
  game.Services().Replace<platform::HapticPlayer>(haptics);
  game.Wait(1.4);  // a first start: into level 1
  OpenSettings(game);
  ASSERT_TRUE(game.Tap(kVibration));
  EXPECT_EQ(haptics.taps, 0) << "off";
  ASSERT_TRUE(game.Tap(kClose));
  game.Wait(0.4);
  BackToTheBoard(game);
  game.DrawSolutionLine(0);
  EXPECT_EQ(haptics.taps, 0) << "the finger lifting from the board";
  OpenSettings(game);
  ASSERT_TRUE(game.Tap(kVibration));
  EXPECT_EQ(haptics.taps, 1);
}

TEST(SettingsTest, MinimisedTheGameIsSilentAndTheMusicGoesOnAfter) {
  e2e::GameSession game;
  game.Listen();
  game.Wait(1.4);  // a first start: into level 1
  Korb::SoundManager* sounds = Korb::SoundManager::Instance();
  ASSERT_EQ(sounds->LoopingAudioSources().size(), 1u);
  engine::AudioSource* music = sounds->LoopingAudioSources()[0].audioSource.Get();
  game.Pause();
  EXPECT_EQ(LoudestOver(game, 1.0, 0.05), 0);
  EXPECT_TRUE(music->IsPaused());
  game.Resume();
  EXPECT_GT(LoudestOver(game, 0.5), 1000);
  ASSERT_EQ(sounds->LoopingAudioSources().size(), 1u);
  EXPECT_EQ(sounds->LoopingAudioSources()[0].audioSource.Get(), music) << "the same playback, held and resumed";
  EXPECT_FALSE(music->IsPaused());
}

// A phone may lose power while the game is in the background: what the player switched is in the
// preferences database file itself by then, not only in the log that follows it.
TEST(SettingsTest, TheSwitchesAreInThePreferencesFileItselfOnceTheGameIsInTheBackground) {
  e2e::GameSession game;
  game.Wait(1.4);  // a first start: into level 1
  OpenSettings(game);
  for (const char* row : {kMusic, kSound, kVibration}) ASSERT_TRUE(game.Tap(row));
  game.Pause();
  const testing_support::PreferencesFileAlone alone(game.DataFolder() / engine::Preferences::kFileName);
  for (const std::string_view key : {Constant_s::kIsMusic, Constant_s::kIsSound, Constant_s::kIsVibration}) {
    EXPECT_EQ(alone.Store().GetInt(key, -1), 0) << key;
  }
}

TEST(SettingsTest, TheColourBlindAidIsKeptAndDrawsTheNextBoard) {
  e2e::GameSession game;
  game.Wait(1.4);
  EXPECT_FALSE(game.Board().colorBlindAid) << "off until the player turns it on";
  OpenSettings(game);
  EXPECT_FALSE(IsOn(kColorBlind));
  ASSERT_TRUE(game.Tap(kColorBlind));
  EXPECT_TRUE(IsOn(kColorBlind));
  EXPECT_EQ(game.PrefInt(Korb::Pintara::ColorBlindAid::kPrefKey), 1);
  ASSERT_TRUE(game.Tap(kClose));
  game.Wait(0.4);
  BackToTheBoard(game);
  EXPECT_TRUE(game.Board().colorBlindAid);
  EXPECT_EQ(game.Board().GetLineColor(0), game.Board().colorBlindLineColors.at(0));

  game.Restart();
  game.Frames(2);
  OpenSettings(game);
  EXPECT_TRUE(IsOn(kColorBlind)) << "kept across a restart";
}

TEST(SettingsTest, TheDotShapesRowLeadsToTheShapesScreenAndBack) {
  e2e::GameSession game;
  game.Wait(1.4);
  OpenSettings(game);
  ASSERT_TRUE(game.Tap("Canvas/Popup_settings/Panel/Shapes"));
  game.Wait(0.6);
  EXPECT_EQ(PopupState(), Korb::Popup::State::Hidden);
  EXPECT_EQ(game.Screen(), "shapes");
  game.PressBack();
  game.Wait(0.6);
  EXPECT_EQ(game.Screen(), "main");
}

}  // namespace
