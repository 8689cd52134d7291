#pragma once
// The header bar over every screen: the back button (faded in when the player leaves the home
// screen, out when they return, and only touchable while it shows), the screen's title or the
// number of the level being played, and the star balance.
//
//   screen         header
//   "main"         (empty)       "bundles"      FREE PLAY        "pack_levels"  (empty)
//   "challenges"   DAILY RIDDLES "timetrial"    BEAT The CLOCK   "casual"       CASUAL
//   any other      unchanged
//   a level starts: LEVEL n (a jigsaw level: its entry of jigsawText; without one, unchanged), and
//   the board shows it again when the player comes back to it from the casual mode

#include <memory>
#include <string>
#include <vector>

#include "core/events/event_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class BundleInfo;

class TopBar final : public engine::Component {
 public:
  engine::Handle<engine::ui::CanvasGroup> backButton;
  engine::Handle<engine::ui::Label> headerText;
  engine::Handle<engine::ui::Label> starAmountText;
  /// Header titles of the jigsaw levels, by the jigsaw counter.
  std::vector<std::string> jigsawText;
  /// The bundle announced last.
  const BundleInfo* selectedBundleInfo = nullptr;

  static constexpr float kBackFadeDuration = 0.35f;
  static constexpr float kSwapDuration = 0.5f;

  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
  void OnBundleSelected(const std::string& eventId, const Korb::EventPayload& data);
  void OnLevelStarted(const std::string& eventId, const Korb::EventPayload& data);
  void OnStarsIncreased(const std::string& eventId, const Korb::EventPayload& data);
  void UpdateHeaderText(const std::string& toScreenId);
  void UpdateStarsText();
  /// The jigsaw title for the preference "JigsawLevelCount" ("" past the table's end).
  [[nodiscard]] std::string SelectText() const;
  /// The header for a screen; none when the screen keeps the header it has.
  [[nodiscard]] static const char* HeaderFor(const std::string& screenId);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FadeBackButton(bool shown);

  std::string levelHeader_;  // the header of the level on the board
  bool listening_ = false;
};

}  // namespace Korb::Pintara
