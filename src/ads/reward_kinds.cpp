/*
 * Sorts a placement string into a reward kind, a shape index and an analytics name. Exact
 * placement names are tried first, then the "shape_" prefix with its number, then the "_Hints"
 * ending; the first match wins, and what is left becomes Unknown under its own name.
 */
#include "ads/reward_kinds.hpp"

#include <cctype>

#include "game/services/ads_facade.hpp"

namespace ads {
namespace {

namespace Placements = Korb::Pintara::RewardedPlacements;

// The text must be longer than the ending, so a bare "_Hints" does not count as a hints placement.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// "shape_3" -> 3; -1 when it is not "shape_" and digits.
int ShapeIndexOf(std::string_view placement) {
  constexpr std::string_view prefix = "shape_";
  if (placement.size() <= prefix.size() || placement.substr(0, prefix.size()) != prefix) return -1;
  int index = 0;
  for (const char c : placement.substr(prefix.size())) {
    // The bound is tested before multiplying, so index is at most 100000 here and the result at
    // most 1000009, well within an int.
    if (std::isdigit(static_cast<unsigned char>(c)) == 0 || index > 100000) return -1;
    index = index * 10 + (c - '0');
  }
  return index;
}

}  // namespace

RewardOfPlacement ClassifyPlacement(std::string_view placement) {
  const std::string name(placement);
  if (placement == Placements::kTimeReward) return {RewardKind::Time, -1, name};
  if (placement == Placements::kSkipLevelCasual) return {RewardKind::SkipLevelCasual, -1, name};
  if (placement == Placements::kCasualHint) return {RewardKind::CasualHint, -1, name};
  if (placement == Placements::kSkipLevelClassic) return {RewardKind::SkipLevelClassic, -1, name};
  if (placement == Placements::kDoubleHintGift) return {RewardKind::DoubleHintGift, -1, name};
  if (placement == Placements::kDoubleHintRank) return {RewardKind::DoubleHintRank, -1, name};
  // All shapes share one analytics name; the index travels in buttonId, so "shape_3" gives Shape,
  // 3, "ShapeUnlock".
  if (const int shape = ShapeIndexOf(placement); shape >= 0) return {RewardKind::Shape, shape, "ShapeUnlock"};
  if (EndsWith(placement, "_Hints")) return {RewardKind::Hints, -1, name};
  return {RewardKind::Unknown, -1, name};
}

}  // namespace ads
