// Closing the game and starting it again puts the player back where they were: PLAY on the home
// screen opens the same level, its half-drawn board with its moves and its hints, the hint
// balance, the completed levels.

#include <gtest/gtest.h>

#include "board/game_grid.hpp"
#include "core/sound/sound_manager.hpp"
#include "e2e/game_session.hpp"
#include "game/flow/game_manager.hpp"

namespace {

struct BoardSeen {
  std::string level;
  std::string moves;
  std::string lines;
  std::string fill;
  std::string hints;
  std::vector<std::vector<Korb::Pintara::CellPos>> cells;
  friend bool operator==(const BoardSeen&, const BoardSeen&) = default;
};

BoardSeen Seen(const e2e::GameSession& game) {
  return {game.LevelId(),
          game.Text("Canvas/GameScreen/MOVESValue"),
          game.Text("Canvas/GameScreen/LINESValue"),
          game.Text("Canvas/GameScreen/FILLValue"),
          game.Text("Canvas/GameScreen/HINTSValue"),
          game.Board().GetPlacedLineSegmentCellPositions()};
}

TEST(RestartTest, TheHalfDrawnBoardMovesAndHintsComeBack) {
  e2e::GameSession game;
  game.Wait(1.4);
  game.SolveLevel();
  game.Wait(0.2);
  ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
  game.Wait(0.4);  // the popup fades out
  game.DrawSolutionLine(2);
  game.DrawSolutionLine(0);
  game.DrawSolutionLine(0);                              // the same line again: no further move
  Korb::Pintara::GameManager::Instance()->GiveHints(2);  // as a reward would
  const BoardSeen before = Seen(game);
  EXPECT_EQ(before.moves, "2");
  EXPECT_EQ(before.hints, "7");
  EXPECT_TRUE(game.Board().IsUndoInteractable());

  game.Restart();  // closes the game as a window close does, then starts it again
  game.Frames(2);
  EXPECT_EQ(game.Screen(), "main");
  EXPECT_EQ(game.Text("Canvas/MainScreen/Column/LevelCard/Level"), "LEVEL 2");
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));  // plays on where the player left
  game.Wait(0.4);
  EXPECT_EQ(Seen(game), before);
  EXPECT_FALSE(game.Board().IsUndoInteractable());  // the undo step lives only as long as the run
  EXPECT_FALSE(game.IsShown("Canvas/FakeLoading"));
  EXPECT_EQ(game.PrefInt("ProgressionCount"), 1);

  // Finishing the restored board counts from where it was.
  game.SolveLevel();
  game.Wait(0.2);
  EXPECT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
  EXPECT_TRUE(Korb::Pintara::GameManager::Instance()->IsLevelCompleted(*game.Board().currentLevelData));
}

}  // namespace

namespace {

// The sound switches live in the save file's "sound_manager" section, beside the game's.
TEST(RestartTest, TheMusicAndEffectSwitchesComeBack) {
  e2e::GameSession game;
  game.Frames(2);
  Korb::SoundManager* sound = Korb::SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsMusicOn());
  sound->SetSoundTypeOnOff(Korb::SoundManager::SoundType::Music, false);  // as the settings switch will

  game.Restart();
  game.Frames(2);
  sound = Korb::SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->IsMusicOn());
  EXPECT_TRUE(sound->IsSoundEffectsOn());
  const nlohmann::json saved = game.SaveFile();
  ASSERT_TRUE(saved.contains("sound_manager")) << game.SaveFileText();
  EXPECT_EQ(saved["sound_manager"], nlohmann::json::parse(R"({"is_music_on":false,"is_sound_effects_on":true})"));
  EXPECT_TRUE(saved.contains("game"));
}

}  // namespace
