// A button's click sound: once per click through the sound manager, nothing with the effects off,
// and nothing at all (not even a log line) in a scene without a sound manager.

#include <gtest/gtest.h>

#include "core/sound/button_sound.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "support/audio_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::SoundManager;
using SoundType = SoundManager::SoundType;

// Clicks real buttons and counts what the sound manager then has playing. The helpers build a
// button with a sound attached and, where a test wants one, a manager that knows the two ids used.
// A button and the manager are not connected by the test: the click has to find the manager
// itself, which is why the second test can leave it out.
class ButtonSoundTest : public testing_support::AudioFixture {
 protected:
  // The scene owns the object once it is added as a root, so the returned reference is good only
  // while that object lives.
  engine::ui::Button& MakeSoundingButton(const char* soundId = Korb::ButtonSound::kClick) {
    engine::SceneObject* object = ActiveScene().AddRoot(engine::ui::MakeButton("Play", "PLAY"));
    Korb::AddButtonSound(*object, soundId);
    return *object->GetComponent<engine::ui::Button>();
  }
  SoundManager& MakeManager() {
    auto& manager = ActiveScene().CreateObject("Sound")->AddComponent<SoundManager>();
    manager.soundInfos = {{"btn-click", Flat("click", 2400), SoundType::SoundEffect, false, 0.5f},
                          {"gift-awarded", Flat("gift", 2400), SoundType::SoundEffect, false, 0.5f}};
    return manager;
  }
  // Counts one-shot playbacks by id, so two clicks in a row show as 2 and not as one restarted
  // sound.
  static int Playing(const SoundManager& manager, const char* id) {
    int count = 0;
    for (const auto& playing : manager.PlayingAudioSources()) count += playing.soundInfo.id == id ? 1 : 0;
    return count;
  }
};

TEST_F(ButtonSoundTest, EachClickPlaysItsSoundOnceAndNoneWithTheEffectsOff) {
  SoundManager& manager = MakeManager();
  engine::ui::Button& button = MakeSoundingButton();
  engine::ui::Button& gift = MakeSoundingButton("gift-awarded");
  RunFrames(1);
  button.Click();
  EXPECT_EQ(Playing(manager, "btn-click"), 1);
  button.Click();
  EXPECT_EQ(Playing(manager, "btn-click"), 2) << "a second click, a second copy";
  gift.Click();
  EXPECT_EQ(Playing(manager, "gift-awarded"), 1);
  RunFrames(10);  // the clicks are over
  // The list must be empty here, or the checks below could not tell an old click from a new one.
  ASSERT_TRUE(manager.PlayingAudioSources().empty());

  manager.SetSoundTypeOnOff(SoundType::SoundEffect, false);
  button.Click();
  EXPECT_TRUE(manager.PlayingAudioSources().empty());
  // The button is disabled before the effects come back on, so the silence after the next click is
  // due to the button alone.
  button.SetInteractable(false);
  manager.SetSoundTypeOnOff(SoundType::SoundEffect, true);
  button.Click();
  EXPECT_TRUE(manager.PlayingAudioSources().empty()) << "a button that does nothing makes no sound";
}

TEST_F(ButtonSoundTest, WithoutASoundManagerItStaysSilentAndWritesNothing) {
  // Capturing starts before the button is made, so a line written while the sound is attached
  // would count too.
  testing_support::LogCapture log;
  engine::ui::Button& button = MakeSoundingButton();
  RunFrames(1);
  button.Click();
  RunFrames(1);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(audio_->SoundingVoices(), 0u);

  // An object without a button is the case that does write: a warning that names the object.
  engine::SceneObject* plain = ActiveScene().CreateObject("NoButton");
  Korb::AddButtonSound(*plain);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ButtonSound] NoButton has no button to sound"));
}

}  // namespace
