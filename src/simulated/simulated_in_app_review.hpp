#pragma once
// The simulated in-app review: each step completes after review.latency_seconds on the real clock
// and is a line of "reviews.jsonl" in the data folder,
//   {"time":"...","event":"flow_requested","ok":true}   {"time":"...","event":"review_shown"}
// A request fails when the settings say so (a device without the store) or the internet is
// unreachable; a launch without a requested flow fails, and each flow launches once.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/in_app_review.hpp"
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
                       Reachable reachable);

  [[nodiscard]] std::string Name() const override { return "record/" + record_.File().filename().string(); }
  void RequestReviewFlow(platform::ServiceCompletion done) override;
  void LaunchReviewFlow(platform::ServiceCompletion done) override;

 private:
  JsonLinesFile record_;
  ReviewSettings settings_;
  ServiceTimer timer_;
  Reachable reachable_;
  bool flowReady_ = false;
};

}  // namespace simulated
