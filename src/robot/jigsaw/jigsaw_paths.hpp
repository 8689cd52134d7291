#pragma once
// Where the jigsaw's robot strategies find what they tap and read.

namespace robot::jigsaw {

inline constexpr const char* kHomeEntry = "Canvas/MainScreen/Column/Entries/Jigsaw";
inline constexpr const char* kPuzzle = "Canvas/JigsawScreen/Jigsaw/Column/PictureRow/PictureArea/LevelContainer/Puzzle";
inline constexpr const char* kLevelPopup = "Canvas/JigsawLevelPopup";
inline constexpr const char* kLevelContinue = "Canvas/JigsawLevelPopup/Panel/Continue";
inline constexpr const char* kPicturePopup = "Canvas/JigsawPicturePopup";
inline constexpr const char* kPictureContinue = "Canvas/JigsawPicturePopup/Panel/Continue";
inline constexpr const char* kWaitPopup = "Canvas/JigsawWaitPopup";
inline constexpr const char* kPlayNow = "Canvas/JigsawWaitPopup/Panel/PlayNow";

/// The jigsaw's screen id.
inline constexpr const char* kScreen = "jigsaw";
/// The preferences the jigsaw keeps its place in (its report lines carry them).
inline constexpr const char* kPictureKey = "JigsawLevelCount";
inline constexpr const char* kPiecesOffKey = "BrokenPeicesCount";
/// Pieces a picture is cut into.
inline constexpr int kPieces = 9;

}  // namespace robot::jigsaw
