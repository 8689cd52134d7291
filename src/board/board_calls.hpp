#pragma once
// The board's calls into parts of the game that sit above it: popups, sound, haptics, the ad facade,
// the game manager's packs and the jigsaw. Each has one definition in board_calls.cpp, so the
// subsystem that provides it replaces exactly one place.

#include <string_view>

namespace Korb::Pintara::BoardCalls {

void ShowPopup(std::string_view popupId);
void PlaySound(std::string_view soundId);
void VibrateLight();
void VibrateSuccess();
void RequestNativeRateUs();
/// The preference "TotalLevels": how many distinct levels the player has played.
[[nodiscard]] int TotalLevelsPlayed();
[[nodiscard]] bool IsMainPackActive();
[[nodiscard]] bool IsJigsawPackActive();
/// The jigsaw screen takes over after a jigsaw level was solved.
void ReportJigsawLevelSolved();
/// Sends "ActiveLevelCompleted" with the move count on the game event bus.
void SendLevelCompleted(int numMoves);

}  // namespace Korb::Pintara::BoardCalls
