#pragma once
// What a rewarded video is for, read from the placement its requester gave (see
// Korb::Pintara::RewardedPlacements): the kind of reward, the shape it unlocks, and the name analytics
// reports it under. A placement the game does not know is reported under its own name.

#include <string>
#include <string_view>

namespace ads {

enum class RewardKind : int {
  Unknown = -1,
  Hints = 0,
  Time = 1,
  Shape = 2,
  SkipLevelCasual = 3,
  CasualHint = 4,
  SkipLevelClassic = 5,
  DoubleHintGift = 6,
  DoubleHintRank = 7,
};

struct RewardOfPlacement {
  RewardKind kind = RewardKind::Unknown;
  /// The shape a Shape reward unlocks; -1 otherwise.
  int buttonId = -1;
  /// "main_Hints", "TimeReward", "ShapeUnlock", ...
  std::string analyticsName;
};

[[nodiscard]] RewardOfPlacement ClassifyPlacement(std::string_view placement);

}  // namespace ads
