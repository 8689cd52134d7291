// The sound manager: one audio source per playback, gone when it ends or is stopped; music and
// effects switched separately; the switches saved, restored and defaulted; the game's sound
// service playing through it.

#include <gtest/gtest.h>

#include <string>

#include "core/services/feedback_services.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/json/json.hpp"
#include "support/audio_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::SoundManager;
using SoundType = SoundManager::SoundType;
using testing_support::AudioFixture;

// Plays flat clips through a manager on a scene object and checks three things: the child objects
// that carry the audio sources, the manager's lists of playing and looping sources, and the
// recorded output samples. The fixture fills in the sounds before the first frame, because that
// frame starts the looping music. One-shot and looping playbacks are kept in separate lists. The
// save tests use a bare manager without a scene, and the restore test carries a saved section from
// one manager to the next.
class SoundManagerTest : public AudioFixture {
 protected:
  SoundManagerTest() {
    object_ = ActiveScene().CreateObject("SoundManager");
    manager_ = &object_->AddComponent<SoundManager>();
    // The id "tap" appears twice on purpose. The two entries differ in volume, 0.5 and 1.0, which
    // shows which one a lookup took.
    manager_->soundInfos = {
        {"tap", Flat("tap", 4800), SoundType::SoundEffect, false, 0.5f},  // 0.1 s
        {"music", Flat("music", 48000), SoundType::Music, true, 0.3f},
        {"tap", Flat("second tap", 4800), SoundType::SoundEffect, false, 1.0f},  // never found
    };
  }

  /// The children "sound_<id>" not yet destroyed.
  [[nodiscard]] int Sources(const std::string& id) const {
    int count = 0;
    for (const auto& child : object_->Children()) {
      // A destroyed child stays in the list until the frame ends, so those already marked are
      // skipped. That lets a test check right after a Stop, without running a frame.
      if (child->Name() == "sound_" + id && !child->IsDestroyPending() && !child->IsDestroyed()) ++count;
    }
    return count;
  }
  [[nodiscard]] bool MusicLoops() const {
    for (const auto& playing : manager_->LoopingAudioSources()) {
      // The source is tested before it is used, since an entry may no longer have one.
      if (playing.soundInfo.id == "music" && playing.audioSource && playing.audioSource->IsPlaying()) return true;
    }
    return false;
  }

  // Both point to things the scene owns. A test that destroys the object must point them at new
  // ones before using them again.
  engine::SceneObject* object_ = nullptr;
  SoundManager* manager_ = nullptr;
};

TEST_F(SoundManagerTest, EveryPlaybackHasItsOwnSourceWhichGoesWhenTheSoundEnds) {
  RunFrames(1);
  manager_->Play("tap");
  manager_->Play("tap");
  EXPECT_EQ(Sources("tap"), 2) << "a second Play plays a second copy";
  EXPECT_EQ(manager_->PlayingAudioSources().size(), 2u);
  EXPECT_EQ(manager_->PlayingAudioSources()[0].audioSource->Volume(), 0.5f) << "the first match's volume";
  // At 60 frames per second five frames are about 0.083 s, still inside the 0.1 s clip, and two
  // more make about 0.117 s, past its end.
  RunFrames(5);
  EXPECT_EQ(Sources("tap"), 2);
  RunFrames(2);  // 0.1 s: both over
  EXPECT_EQ(Sources("tap"), 0);
  EXPECT_TRUE(manager_->PlayingAudioSources().empty());
  RunFrames(1);
  // ChildCount() also counts children waiting to be destroyed, unlike Sources(), so this is
  // checked one frame later.
  EXPECT_EQ(object_->ChildCount(), 1u) << "only the music's source is left";
}

TEST_F(SoundManagerTest, StoppingAnIdOrATypeDestroysJustThoseSources) {
  RunFrames(1);  // the music starts looping
  manager_->Play("tap");
  // A one-shot copy of the music next to the looping one, so that stopping the type has to clear
  // both lists.
  manager_->Play("music", false, 0.0f);
  manager_->Play("tap", true, 0.0f);
  manager_->Stop("tap");
  EXPECT_EQ(Sources("tap"), 0) << "looping or not";
  EXPECT_EQ(Sources("music"), 2);
  manager_->Stop(SoundType::Music);
  EXPECT_EQ(Sources("music"), 0);
  EXPECT_TRUE(manager_->PlayingAudioSources().empty());
  EXPECT_TRUE(manager_->LoopingAudioSources().empty());
  // The sources go at once in the manager's lists, but the children and the fading voices need
  // frames to disappear.
  RunFrames(2);
  EXPECT_EQ(object_->ChildCount(), 0u);
  EXPECT_EQ(audio_->SoundingVoices(), 0u) << "and their voices have faded out";
}

TEST_F(SoundManagerTest, AFirstStartHasBothOnAndTheMusicLoopsFromTheFirstFrame) {
  EXPECT_TRUE(manager_->IsMusicOn());
  EXPECT_TRUE(manager_->IsSoundEffectsOn());
  RunFrames(1);
  EXPECT_TRUE(MusicLoops());
  // The music clip is 48000 samples, or 1 s, and 200 frames are about 3.3 s, so the loop has to
  // have wrapped around.
  RunFrames(200);  // past the end of the clip
  EXPECT_TRUE(MusicLoops());
  EXPECT_EQ(Sources("music"), 1);
}

TEST_F(SoundManagerTest, MusicAndEffectsAreSwitchedSeparately) {
  RunFrames(1);
  // Taken with only the music's source there, so an effect that made a child despite being
  // switched off would raise the count.
  const std::size_t musicSource = object_->ChildCount();
  manager_->SetSoundTypeOnOff(SoundType::SoundEffect, false);
  manager_->Play("tap");
  EXPECT_EQ(Sources("tap"), 0) << "effects off: silently nothing";
  EXPECT_TRUE(MusicLoops()) << "the music plays on";
  EXPECT_EQ(object_->ChildCount(), musicSource);

  manager_->SetSoundTypeOnOff(SoundType::Music, false);
  EXPECT_FALSE(MusicLoops()) << "stops at once";
  manager_->SetSoundTypeOnOff(SoundType::SoundEffect, true);
  EXPECT_FALSE(MusicLoops()) << "effects on does not bring the music back";
  manager_->Play("tap");
  EXPECT_EQ(Sources("tap"), 1);

  // Noted before the music is switched on, so that the recording can be read at a known distance
  // from the restart.
  const std::int64_t restarted = NowSample();
  manager_->SetSoundTypeOnOff(SoundType::Music, true);
  EXPECT_TRUE(MusicLoops());
  EXPECT_EQ(Sources("music"), 1) << "a new source, from the beginning";
  // Switching on what is already on must change nothing, whereas PlayAllSounds below starts the
  // looping sounds regardless.
  manager_->SetSoundTypeOnOff(SoundType::Music, true);
  EXPECT_EQ(Sources("music"), 1) << "on while on: no second copy";
  manager_->PlayAllSounds();
  EXPECT_EQ(Sources("music"), 2) << "PlayAllSounds while the music loops plays a second copy";
  RunFrames(1);
  EXPECT_GT(audio_->Recording().at(static_cast<std::size_t>(restarted) + 400), 0);
}

TEST_F(SoundManagerTest, AnUnknownIdIsAnErrorLineAndNothingPlays) {
  testing_support::LogCapture log;
  RunFrames(1);
  manager_->Play("boom");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SoundManager] There is no Sound Info with the given id: boom"));
  // The one child is the music's source, so the failed call left no empty source behind.
  EXPECT_EQ(object_->ChildCount(), 1u);
}

TEST_F(SoundManagerTest, TheGamesSoundServicePlaysThroughTheRegisteredManager) {
  // Given the same sounds as the first manager, so it could play the tap if the call reached it.
  auto& duplicate = ActiveScene().CreateObject("duplicate")->AddComponent<SoundManager>();
  duplicate.soundInfos = manager_->soundInfos;
  RunFrames(1);
  Korb::SoundPlayers::Get().Play("tap");
  EXPECT_EQ(Sources("tap"), 1);
  EXPECT_TRUE(duplicate.PlayingAudioSources().empty()) << "a second manager does not take the calls";
  engine::Destroy(object_);
  RunFrames(1);
  // The duplicate is still alive here, yet it does not become the provider when the first manager
  // goes.
  EXPECT_FALSE(Korb::SoundPlayers::HasProvider()) << "a destroyed manager is no longer handed out";
}

// Minimised: the music holds where it is and goes on when the app is back; an effect in progress
// is over; music switched on meanwhile waits for the app too.
TEST_F(SoundManagerTest, InTheBackgroundTheMusicHoldsAndEffectsStop) {
  using Type = platform::InputEvent::Type;
  RunFrames(1);
  manager_->Play("tap");
  // The event is only queued here; the next frame handles it.
  backend_->Inject(platform::InputEvent{.type = Type::Pause});
  RunFrames(1);
  // Read after the frame that handled the pause, so the samples from here on belong to the
  // background.
  const std::int64_t paused = NowSample();
  EXPECT_EQ(Sources("tap"), 0);
  EXPECT_TRUE(manager_->PlayingAudioSources().empty());
  ASSERT_TRUE(MusicLoops()) << "paused, not stopped";
  EXPECT_TRUE(manager_->LoopingAudioSources()[0].audioSource->IsPaused());
  // Off destroys the held source and on makes a new one, which must also wait although it never
  // received the pause itself.
  manager_->SetSoundTypeOnOff(SoundType::Music, false);
  manager_->SetSoundTypeOnOff(SoundType::Music, true);  // a new copy, started in the background
  RunFrames(30);
  // Thirty frames are 24000 samples at 48000 per second, so position 1000 has been recorded by
  // now.
  EXPECT_EQ(audio_->Recording().at(static_cast<std::size_t>(paused) + 1000), 0) << "silent in the background";

  backend_->Inject(platform::InputEvent{.type = Type::Resume});
  RunFrames(1);
  const std::int64_t resumed = NowSample();
  // Exactly one loop: the copy made in the background replaced the old one instead of joining it.
  ASSERT_EQ(manager_->LoopingAudioSources().size(), 1u);
  EXPECT_FALSE(manager_->LoopingAudioSources()[0].audioSource->IsPaused());
  RunFrames(3);
  // The expected sample is 0.5 * 0.3 * 32767, about 4915, where 0.3 is the music's volume and
  // 32767 the 16-bit maximum. Offset 1600 is two frames after the resume, inside the three just
  // run.
  EXPECT_NEAR(audio_->Recording().at(static_cast<std::size_t>(resumed) + 1600), 0.5 * 0.3 * 32767, 2.0)
      << "the music is heard again";
}

TEST(SoundManagerSaveTest, TheSectionIsTheTwoSwitchesInOrder) {
  SoundManager manager;
  EXPECT_EQ(manager.SaveId(), "sound_manager");
  // Comparing the dumped text fixes the order of the members as well as their values.
  EXPECT_EQ(manager.Save().dump(), R"({"is_music_on":true,"is_sound_effects_on":true})");
  manager.SetSoundTypeOnOff(SoundType::SoundEffect, false);
  EXPECT_EQ(manager.Save().dump(), R"({"is_music_on":true,"is_sound_effects_on":false})");
}

TEST(SoundManagerSaveTest, LoadingReadsTheSwitchesBackAndAnythingElseStartsOn) {
  // Each row gives a section, the expected result of LoadSave, the two switches afterwards and a
  // warning if one is due. A member that is missing or not a boolean reads as off, but a section
  // that is missing or not an object leaves both switches on.
  const struct {
    const char* section;  // nullptr: no section
    bool loaded;
    bool music;
    bool effects;
    const char* warning;
  } cases[] = {
      {R"({"is_music_on":false,"is_sound_effects_on":true})", true, false, true, nullptr},
      {R"({"is_sound_effects_on":true})", true, false, true, nullptr},  // a missing member reads as off
      {R"({"is_music_on":"yes","is_sound_effects_on":1})", true, false, false, nullptr},
      {nullptr, false, true, true, nullptr},
      {"[true, false]", false, true, true, "is not an object"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    SoundManager manager;
    // For the row without a section both switches are first turned off, so finding them on shows
    // that LoadSave reset them even though it returned false.
    manager.SetSoundTypeOnOff(SoundType::Music, !c.music);  // so that every case changes something
    manager.SetSoundTypeOnOff(SoundType::SoundEffect, !c.effects);
    // A default-made node stands for a save without this section.
    const engine::json::Node section =
        c.section != nullptr ? engine::json::Node::Parse(c.section) : engine::json::Node();
    EXPECT_EQ(manager.LoadSave(section), c.loaded) << (c.section ? c.section : "none");
    EXPECT_EQ(manager.IsMusicOn(), c.music) << (c.section ? c.section : "none");
    EXPECT_EQ(manager.IsSoundEffectsOn(), c.effects) << (c.section ? c.section : "none");
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
  }
}

// The switches as the saved section left them: what was off stays off after the restart.
TEST_F(SoundManagerTest, ARestoredSectionKeepsTheMusicOffFromTheFirstFrame) {
  RunFrames(1);
  manager_->SetSoundTypeOnOff(SoundType::Music, false);
  const engine::json::Node saved = engine::json::Node::FromJson(manager_->Save());
  // A copy, because the manager that holds the list is destroyed in the next lines.
  const auto infos = manager_->soundInfos;
  engine::Destroy(object_);
  // Lets the old manager go completely before its successor is added.
  RunFrames(1);

  object_ = ActiveScene().CreateObject("SoundManager");
  manager_ = &object_->AddComponent<SoundManager>();
  manager_->soundInfos = infos;
  // The section must be loaded before the first frame, since that frame starts the music unless it
  // is switched off.
  EXPECT_TRUE(manager_->LoadSave(saved));
  RunFrames(2);
  EXPECT_FALSE(manager_->IsMusicOn());
  EXPECT_TRUE(manager_->LoopingAudioSources().empty()) << "the music did not start";
  // The effects were on when the section was saved, so only the music stays silent.
  manager_->Play("tap");
  EXPECT_EQ(Sources("tap"), 1) << "the effects are on";
}

}  // namespace
