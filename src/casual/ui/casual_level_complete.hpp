#pragma once
// The popup shown when a casual level is solved ("casual_level_complete"). In order, as it opens:
// the counters (TOTAL LEVELS: the levels played so far plus this one; COMPLETED LEVELS: the casual
// position, already moved on), the player's rank and the next one, the rank check (which may open
// the casual rank-up layer over the panel), the tick popping in over a second, the buttons growing
// in over 0.25 s (they answer taps only once the Next button is in), the casual progress bar, and
// one more level played ("TotalLevels").
//
// Next goes on to the next casual level, Classic back to the classic game (so does the back key),
// Share hands a line about the solve to the platform's share sheet.

#include <string>

#include "casual/ui/fill_bar_controller.hpp"
#include "core/events/event_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/rank/casual_rank_up.hpp"
#include "ui/popups/popup.hpp"
#include "ui/widgets/toast_notice.hpp"

namespace Korb::Casual {

class LineCreator;

class CasualLevelComplete final : public Korb::Popup, public Korb::Pintara::ICasualRankUp {
 public:
  static constexpr std::string_view kPopupId = "casual_level_complete";
  static constexpr float TickDuration = 1.0f;
  static constexpr float ButtonGrowDuration = 0.25f;

  engine::Handle<FillBarController> fillBarController;
  engine::Handle<engine::ui::Button> nextLevelButton;
  engine::Handle<engine::ui::Button> shareButton;
  engine::Handle<engine::ui::Button> classicButton;
  engine::Handle<engine::SceneObject> levelComplete;
  engine::Handle<engine::SceneObject> rankUpPopup;
  engine::Handle<engine::ui::Image> iQImage;
  engine::Handle<engine::ui::Label> iQText;
  engine::Handle<engine::ui::Image> NextIQImage;
  engine::Handle<engine::ui::Label> NextIQText;
  engine::Handle<engine::ui::Image> tick;
  engine::Handle<engine::ui::Label> totalLevelText;
  engine::Handle<engine::ui::Label> levelProgressionText;
  engine::Handle<Korb::ToastNotice> notice;
  engine::Handle<LineCreator> lineCreator;

  /// Opens the popup (the end of a solved level).
  void ShowLevelComplete();
  void HideLevelComplete();
  void ShowRankUpPopup() override;
  void HideRankUpPopup();
  void HideButtond();
  void CheckRankUp();
  void ShowIQs();
  void ShowTick();
  void ResetTick();
  void FadeButtonNext();
  void InterActableButtons();
  void Share();

  [[nodiscard]] const std::string& ShareText() const { return shareText_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnShowing(const Korb::EventPayload* inData) override;

 private:
  void OnClosed(bool cancelled, const Korb::EventPayload* outData);

  std::string shareText_;
  Korb::Pintara::CasualRankUpRegistration rankUps_;
};

}  // namespace Korb::Casual
