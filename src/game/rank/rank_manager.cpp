/*
 * Whatever is shown about the rank is worked out afresh from the stored index: CurrentRank reads
 * it and limits it to the table, and names, pictures and texts follow from there. Awake settles
 * totalIQRanks, the bound the lookups check, so it has to run before them. Start then fills the
 * displays, builds the list rows and sets the badge bobbing. At a milestone _CheckForRankChange
 * stores the new rank first and redraws afterwards, since the redraw reads the preference back.
 */
#include "game/rank/rank_manager.hpp"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_rect.hpp"
#include "game/flow/game_manager.hpp"
#include "game/rank/casual_rank_up.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

using engine::tween::Ease;
using engine::tween::LoopType;

void RankManager::Awake() {
  SingletonComponent::Awake();
  // Fixed at creation so the rank check and the next-rank rule hold even before the first frame.
  totalIQRanks = static_cast<int>(IQ_Sprites.size());
  // IQ_Sprites has to be filled by now, as a later change of its length does not reach
  // totalIQRanks. The shortest of the three lists wins: 25 pictures, 24 names and 25 numbers give
  // 24 ranks.
  const int table = static_cast<int>(std::min(IQ_Texts.size(), IQ_LevelNumbers.size()));
  if (table < totalIQRanks) {
    engine::Log::Error(
        "[RankManager] The rank table has {} names and {} level numbers for {} rank pictures; {} ranks "
        "are used",
        IQ_Texts.size(), IQ_LevelNumbers.size(), totalIQRanks, table);
    totalIQRanks = table;
  }
  rankImages_.Provide(*this);
}

// A view that started earlier has its handles filled in by now; a later one makes the first and
// last of these calls itself, so either order shows the rank.
void RankManager::Start() {
  SetIQ_Image_Text();
  SpawnRanks();
  IQ_Image_Current_Anim();
}

int RankManager::StoredRank() const { return engine::Preferences::GetInt(kRankPref, 0); }

int RankManager::CurrentRank() const {
  const int stored = StoredRank();
  // With an empty table the upper limit below would be -1, and std::clamp is undefined when its
  // limits are reversed. The preference itself is left alone: with 25 ranks a stored 40 merely
  // reads as 24.
  if (totalIQRanks <= 0) return 0;
  if (stored < 0 || stored >= totalIQRanks) {
    engine::Log::Warning("[RankManager] The stored rank {} is outside the table of {} ranks", stored, totalIQRanks);
    return std::clamp(stored, 0, totalIQRanks - 1);
  }
  return stored;
}

int RankManager::NextRank(int rank) const { return rank + 1 < totalIQRanks - 1 ? rank + 1 : rank; }

std::string RankManager::RankName(int rank) const {
  return rank >= 0 && rank < totalIQRanks ? IQ_Texts[static_cast<std::size_t>(rank)] : std::string();
}

std::shared_ptr<engine::ui::Sprite> RankManager::RankSprite(int rank) const {
  if (rank < 0 || rank >= totalIQRanks) return nullptr;
  if (RankBadgeArtist* artist = badgeArtist.Get()) artist->PaintNow(rank);
  return IQ_Sprites[static_cast<std::size_t>(rank)];
}

int RankManager::RankLevelNumber(int rank) const {
  return rank >= 0 && rank < totalIQRanks ? IQ_LevelNumbers[static_cast<std::size_t>(rank)] : 0;
}

// From rank 0 the next is 1, whose number is 40. At rank 23 of 25 NextRank returns 23 again, so
// the text names that rank's own 1200.
std::string RankManager::NextRankText(int rank) const {
  return fmt::format("Beat {} Levels", RankLevelNumber(NextRank(rank)));
}

bool RankManager::IsMilestone(int levelNumber) {
  return std::find(kMilestones.begin(), kMilestones.end(), levelNumber) != kMilestones.end();
}

void RankManager::SetIQ_Image_Text() {
  const int rank = CurrentRank();
  if (engine::ui::Image* image = currentIQImage.Get()) image->SetSprite(RankSprite(rank));
  if (engine::ui::Label* text = currentIQText.Get()) text->SetText(RankName(rank));
  if (engine::ui::Image* image = nextIQImage.Get()) image->SetSprite(RankSprite(NextRank(rank)));
  if (engine::ui::Label* text = nextIQText.Get()) text->SetText(NextRankText(rank));
}

void RankManager::SpawnRanks() {
  engine::SceneObject* parent = container.Get();
  if (parent == nullptr || !iQRankTemplate) return;
  rankRows.clear();
  for (int id = 0; id < totalIQRanks; ++id) {
    engine::SceneObject* row = parent->AddChild(iQRankTemplate.Build());
    IQSpawner* spawner = row != nullptr ? row->GetComponent<IQSpawner>() : nullptr;
    if (spawner == nullptr) {
      engine::Log::Error("[RankManager] The rank row template has no IQSpawner");
      return;
    }
    // The list reads as a ladder: the highest rank on top, the first at the bottom, which is where
    // the rank list's scroller puts rank 0.
    row->SetAsFirstSibling();
    InitializedRankData(*spawner, id);
    // The position in rankRows is the rank, although the siblings run the other way; UpdateRanks
    // counts on it.
    rankRows.emplace_back(spawner);
  }
  currentIQRank = rankRows.empty() ? nullptr : rankRows[static_cast<std::size_t>(CurrentRank())].Get();
}

// Works both ways: with current false it switches the green box and background off again, which is
// how the former rank loses its highlight.
void RankManager::StyleReached(IQSpawner& row, bool current) const {
  auto show = [](const engine::Handle<engine::SceneObject>& part, bool on) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(on);
  };
  show(row.greenBox, current);
  show(row.greenLine, true);
  show(row.whiteLine, false);
  show(row.bg, current);
  if (engine::ui::Image* icon = row.iQIcon.Get()) icon->SetColor(reachedColor);
  if (engine::ui::Label* text = row.iQText.Get()) text->SetColor(reachedColor);
}

void RankManager::InitializedRankData(IQSpawner& row, int id) {
  if (engine::ui::Label* text = row.iQText.Get()) text->SetText(RankName(id));
  // The list paints its badges when it opens (all of them at once), not here at start-up.
  if (engine::ui::Image* icon = row.iQIcon.Get()) icon->SetSprite(IQ_Sprites[static_cast<std::size_t>(id)]);
  if (engine::ui::Label* levels = row.levelNumber.Get())
    levels->SetText(fmt::format("Levels\n{}", RankLevelNumber(id)));
  const int rank = CurrentRank();
  if (rank < id) return;  // unreached: the template's look
  StyleReached(row, id == rank);
}

// Goes over the rows from the first up to the rank, not just the new one, so the former current
// row is restyled too. Rows above need nothing, because NextRank does not go down.
void RankManager::UpdateRanks() {
  Set_RankPopup();
  const int rank = CurrentRank();
  for (int id = 0; id <= rank && id < static_cast<int>(rankRows.size()); ++id) {
    IQSpawner* row = rankRows[static_cast<std::size_t>(id)].Get();
    if (row == nullptr) continue;
    StyleReached(*row, id == rank);
    if (id == rank) currentIQRank = row;
  }
}

void RankManager::Set_RankPopup() {
  const int rank = CurrentRank();
  for (auto* text : {IQRankPopup_Text.Get(), IQRankPopup_TextCasual.Get()}) {
    if (text != nullptr) text->SetText(RankName(rank));
  }
  for (auto* image : {IQRankPopup_Image.Get(), IQRankPopup_ImageCasual.Get()}) {
    if (image != nullptr) image->SetSprite(RankSprite(rank));
  }
}

void RankManager::SetIQPref() { engine::Preferences::SetInt(kRankPref, NextRank(CurrentRank())); }

// Expects one call per count, as a repeated milestone would raise the rank and add a hint again.
// Starting from rank 0 with 25 ranks, the call with 40 stores 1 and the one with 1200 stores 23;
// 1240 leaves it at 23. The number must match exactly: 41 does nothing.
void RankManager::_CheckForRankChange(int levelNumber) {
  if (!IsMilestone(levelNumber)) return;
  SetIQPref();
  UpdateRanks();
  SetIQ_Image_Text();
  // Every milestone gives its hint, also once the rank can rise no further.
  if (GameManager* game = GameManager::Instance()) {
    if (game->HintAmount < INT_MAX) ++game->HintAmount;
    game->UpdateHintAmountText();
  }
  const std::string sentence = fmt::format("You have beaten {} levels!", levelNumber);
  for (auto* text : {beatLevelText.Get(), beatLevelTextCasual.Get()}) {
    if (text != nullptr) text->SetText(sentence);
  }
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  const engine::SceneObject* classic = game != nullptr ? game->classicCanvas.Get() : nullptr;
  if (classic != nullptr && classic->ActiveInHierarchy()) {
    Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kRankupPopup);
  } else {
    CasualRankUps::Get().ShowRankUpPopup();
  }
}

void RankManager::IQ_Image_Current_Anim() {
  engine::ui::Image* image = currentIQImage.Get();
  // Start and RankView::Start both end up here; remembering the image keeps a second call from
  // starting another tween on it, which would take a half-risen position as its rest.
  if (image == nullptr || image == bobbing_.Get()) return;
  bobbing_ = image;
  auto* rect = image->Object().GetComponent<engine::ui::LayoutRect>();
  if (rect == nullptr) return;
  // The tween has no end of its own, so it holds handles: once the rect is gone, nothing is
  // written. From a rest at y 0 the badge rises to 10 in 1.25 s and returns in the next 1.25 s.
  engine::Handle<engine::ui::LayoutRect> target = rect;
  const engine::ui::Vec2 rest = rect->AnchoredPosition();
  engine::tween::Manager()
      .Jump(
          rect->Id(), [target, rest] { return target ? target->AnchoredPosition() : rest; },
          [target](const engine::ui::Vec2& at) {
            if (target) target->SetAnchoredPosition(at);
          },
          engine::ui::Vec2{rest.x, rest.y + 10.0f}, 0.01f, 1, 1.25f)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo)
      // A few pixels in 1.25 s: at rest, a frame for each whole pixel it moves, not sixty a second.
      .SetVisibleStep([target] { return target ? engine::ui::Canvas::PixelStepOf(target->Object()) : 0.0f; });
}

void RankManager::MainScreenAnimations() {
  for (const auto& part : {IQ_Bg, progressionBtn, playBtn, timeBtn, dailyBtn, weeklyBtn}) {
    engine::SceneObject* object = part.Get();
    if (object == nullptr) continue;
    engine::Handle<engine::SceneObject> target = object;
    // Set to zero at once, or the part would stand at its old size through the 0.15 s delay. It
    // settles at full size after 0.4 s, having gone slightly past it as OutBack does.
    object->SetLocalScale(engine::Vec3{0.0f, 0.0f, 0.0f});
    engine::tween::Manager()
        .To(
            object->Id(),
            [target] {
              return target ? target->LocalScale() : engine::Vec3{1.0f, 1.0f, 1.0f};
            },
            [target](const engine::Vec3& scale) {
              if (target) target->SetLocalScale(scale);
            },
            engine::Vec3{1.0f, 1.0f, 1.0f}, 0.25f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.15f);
  }
}

}  // namespace Korb::Pintara
