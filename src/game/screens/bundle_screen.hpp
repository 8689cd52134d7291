#pragma once
// The bundles screen ("bundles"): one bundle of packs at a time, a row per pack with its progress
// or its lock, and arrows that slide to the previous or next bundle. Two row containers take
// turns: a switch fills the one not in view and slides it in while the other slides out (0.5 s,
// ease-out; going right the old rows leave to the left). Arrow clicks during a slide are ignored;
// a locked pack ignores its click. Rows are pooled per bundle and reused on every show.
//
// It also holds the entries of the challenge modes, which the challenge screens' buttons call
// before they open the level list: each announces its mode's pack ("PackSelected") and tells the
// mode it was entered. Each index into the mode's packs is checked: out of range is one log line,
// no pack and false (the caller then opens nothing).

#include <any>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/pool/object_pool.hpp"
#include "ui/screens/screen.hpp"

namespace Korb::Pintara {

class BundleInfo;

class BundleScreen final : public Korb::Screen {
 public:
  engine::Handle<engine::ui::Label> bundleText;
  /// The bundle's description under its name (may be unset).
  engine::Handle<engine::ui::Label> bundleDescriptionText;
  engine::Handle<engine::ui::Button> leftBundleButton;
  engine::Handle<engine::ui::Button> rightBundleButton;
  engine::Handle<engine::ui::LayoutRect> packListContainer;
  engine::Handle<engine::ui::LayoutRect> packListContainerClone;
  engine::Handle<engine::ui::ScrollRect> packListScrollRect;
  /// The row of a bundle whose own template is empty (content cannot author one).
  engine::Template defaultPackRowTemplate;

  static constexpr float kSlideDuration = 0.5f;

  int previousBundleIndex = -1;
  int currentBundleIndex = 0;
  bool isAnimatingContainers = false;

  [[nodiscard]] engine::ui::LayoutRect* ActivePackListContainer() const { return active_.Get(); }
  [[nodiscard]] engine::ui::LayoutRect* NonActivePackListContainer() const;
  [[nodiscard]] ObjectPool* PackListPool(int bundleIndex) const;

  void Initialize() override;
  void Show(bool back, bool immediate) override;
  void SetBundleIndex(int index);
  void UpdateUI(bool animate);
  void UpdateBundleHeader(const BundleInfo& bundleInfo, bool animate);
  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  void OnPackItemSelected(int index, const std::any& data);
  /// The main pack's entry: announces it for the level list.
  void SpecialLevels();
  /// The pack of the day (packInfosDailyPuzzles[currentIndex - 1]); sets the daily mode's flag.
  bool DailyPuzzles();
  /// The pack of the week (packInfosWeeklyPuzzles[GetWeekIndex()]); sets the weekly mode's flag.
  bool WeeklyPuzzles();
  /// Time-trial pack `index`: selects its time on the clock and sets the time-trial flag.
  bool TimeTrialChallenges(int index);

 private:
  void Switch(int step);
  [[nodiscard]] int BundleCount() const;
  [[nodiscard]] BundleInfo* Bundle(int index) const;

  std::vector<engine::Handle<ObjectPool>> packListPools_;
  engine::Handle<engine::ui::LayoutRect> active_;
};

}  // namespace Korb::Pintara
