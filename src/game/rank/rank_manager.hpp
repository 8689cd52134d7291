#pragma once
// The player's IQ rank: a title with a badge that rises when the count of distinct levels played
// reaches fixed milestones. The rank itself is one preference, "IQ" (the index into the table, 0
// when missing); this component holds the table, shows the current and next rank wherever the
// scene put a view for them, keeps the rank list's rows styled, and at a milestone raises the
// rank, grants one hint and opens the rank-up popup (or the casual mode's panel).
//
// The next rank after i is i + 1 while that is below totalIQRanks − 1, else i itself: with 25
// ranks the highest index reached is 23. The milestones are their own fixed list (40 up to 1240;
// 20 is not one), independent of the level numbers shown for each rank.
//
// A table shorter than the rank pictures, or an "IQ" outside the table (a hand-edited store), is
// one log line; the ranks shown are then limited to the table (and the stored rank to its range),
// so no display ever reads past the table.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "game/rank/iq_spawner.hpp"
#include "game/rank/rank_badge_artist.hpp"
#include "ui/services/rank_images.hpp"

namespace Korb::Pintara {

class RankManager : public Korb::SingletonComponent<RankManager>, public Korb::IRankImages {
 public:
  static constexpr const char* kRankPref = "IQ";
  static constexpr std::array<int, 24> kMilestones{40,  70,  110, 160,  260,  360,  460,  600,  700,  750,  810,  850,
                                                   900, 940, 970, 1000, 1040, 1070, 1100, 1130, 1150, 1170, 1200, 1240};

  // The rank table (the scene may replace the defaults of a new component).
  std::vector<std::string> IQ_Texts{
      "Puzzle Novice",        "Brain Beginner",     "Riddle Rookie", "Enigma Explorer",        "Mind Twister",
      "Conundrum Apprentice", "Logic Learner",      "Puzzle Solver", "Brainteaser Apprentice", "Seeker",
      "Mystery Solver",       "Pathfinder",         "Mindbender",    "Riddle Trailblazer",     "Puzzle Enthusiast",
      "Conundrum Challenger", "Detective",          "Clue Analyst",  "Mind Explorer",          "Strategist",
      "Mystery Puzzler",      "Brainteaser Master", "Riddle Expert", "Logic Maestro",          "Puzzle Ace"};
  std::vector<int> IQ_LevelNumbers{20,  40,  70,  110,  160,  260,  360,  460,  600,  700,  750,  810, 850,
                                   900, 940, 970, 1000, 1040, 1070, 1100, 1130, 1150, 1170, 1200, 1240};
  std::vector<std::shared_ptr<engine::ui::Sprite>> IQ_Sprites;
  /// Paints a badge the first time it is handed to a display; optional (pictures made whole need none).
  engine::Handle<RankBadgeArtist> badgeArtist;
  /// The number of ranks: the length of IQ_Sprites, fixed when the component is created.
  int totalIQRanks = 0;

  // Displays, all optional: the current and next rank (the main screen's rank view), the rank list
  // (rows copied from the template under `container`), the rank-up popups and their sentence.
  engine::Handle<engine::ui::Image> currentIQImage;
  engine::Handle<engine::ui::Label> currentIQText;
  engine::Handle<engine::ui::Image> nextIQImage;
  engine::Handle<engine::ui::Label> nextIQText;
  engine::Handle<engine::SceneObject> container;
  engine::Template iQRankTemplate;
  std::vector<engine::Handle<IQSpawner>> rankRows;
  engine::Handle<IQSpawner> currentIQRank;
  engine::Handle<engine::ui::Label> IQRankPopup_Text;
  engine::Handle<engine::ui::Image> IQRankPopup_Image;
  engine::Handle<engine::ui::Label> IQRankPopup_TextCasual;
  engine::Handle<engine::ui::Image> IQRankPopup_ImageCasual;
  engine::Handle<engine::ui::Label> beatLevelText;
  engine::Handle<engine::ui::Label> beatLevelTextCasual;
  // The main screen's entrance (MainScreenAnimations).
  engine::Handle<engine::SceneObject> IQ_Bg, progressionBtn, playBtn, timeBtn, dailyBtn, weeklyBtn;
  /// The look of a reached rank's text and icon.
  platform::Rgba reachedColor{1.0f, 1.0f, 1.0f, 1.0f};

  /// The stored rank, limited to the table.
  [[nodiscard]] int CurrentRank() const;
  /// The next rank after `rank` (see above).
  [[nodiscard]] int NextRank(int rank) const;
  /// Name, picture (painted now if it was not yet) and level count of `rank`; empty, null and 0
  /// outside the table.
  [[nodiscard]] std::string RankName(int rank) const;
  [[nodiscard]] std::shared_ptr<engine::ui::Sprite> RankSprite(int rank) const;
  [[nodiscard]] int RankLevelNumber(int rank) const;
  /// "Beat 40 Levels": what the next rank after `rank` asks for.
  [[nodiscard]] std::string NextRankText(int rank) const;
  [[nodiscard]] static bool IsMilestone(int levelNumber);

  /// Raises the rank when `levelNumber` (the distinct levels played, plus one) is a milestone.
  void _CheckForRankChange(int levelNumber);
  void SetIQ_Image_Text();
  void SpawnRanks();
  void UpdateRanks();
  void MainScreenAnimations();
  /// The current badge's endless bob (a view that arrives late starts it again).
  void IQ_Image_Current_Anim();

  [[nodiscard]] int RankImageCount() const override { return totalIQRanks; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetIQPref();
  void Set_RankPopup();
  void InitializedRankData(IQSpawner& row, int id);
  void StyleReached(IQSpawner& row, bool current) const;
  [[nodiscard]] int StoredRank() const;

  Korb::RankImagesRegistration rankImages_;
  engine::Handle<engine::ui::Image> bobbing_;
};

}  // namespace Korb::Pintara
