#pragma once
// The simulated in-app review: each step completes after review.latency_seconds on the real clock
// and is a line of "reviews.jsonl" in the data folder,
//   {"time":"...","event":"flow_requested","ok":true}   {"time":"...","event":"review_shown"}
//   {"time":"...","event":"review_closed","action":"submit"}
// A request fails when the settings say so (a device without the store) or the internet is
// unreachable; a launch without a requested flow fails, and each flow launches once.
//
// With an overlay, the launched flow shows the store's sheet as a labelled panel ("SIMULATED REVIEW
// SHEET", SimulatedAds/ReviewSheet) over everything, and the launch completes when the player
// closes it (Submit or Not now), as the platform's does; what they chose is recorded, never told to
// the game. Without one (tests of the steps alone) the launch completes once the sheet would show.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/in_app_review.hpp"
#include "simulated/ad_overlay.hpp"
#include "simulated/ad_panel_view.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

inline constexpr const char* kReviewsRecordName = "reviews.jsonl";

class SimulatedInAppReview final : public platform::InAppReview {
 public:
  using Reachable = std::function<bool()>;

  static constexpr int kStoreUnavailableCode = 1;
  static constexpr int kNoNetworkCode = 2;
  static constexpr int kNoFlowCode = 3;

  SimulatedInAppReview(std::filesystem::path record, ReviewSettings settings, engine::Handle<ServiceClock> clock,
                       Reachable reachable, engine::Handle<AdOverlay> overlay = {});
  ~SimulatedInAppReview() override;
  SimulatedInAppReview(const SimulatedInAppReview&) = delete;
  SimulatedInAppReview& operator=(const SimulatedInAppReview&) = delete;

  /// The sheet is up, waiting for the player.
  [[nodiscard]] bool SheetShowing() const { return sheetDone_ != nullptr; }

  [[nodiscard]] std::string Name() const override { return "record/" + record_.File().filename().string(); }
  void RequestReviewFlow(platform::ServiceCompletion done) override;
  void LaunchReviewFlow(platform::ServiceCompletion done) override;

 private:
  JsonLinesFile record_;
  ReviewSettings settings_;
  ServiceTimer timer_;
  /// Shows the sheet; `done` runs when the player closes it.
  void ShowSheet(platform::ServiceCompletion done);
  void CloseSheet(const char* action);

  Reachable reachable_;
  engine::Handle<AdOverlay> overlay_;
  FullScreenPanel sheet_;
  platform::ServiceCompletion sheetDone_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool flowReady_ = false;
};

}  // namespace simulated
