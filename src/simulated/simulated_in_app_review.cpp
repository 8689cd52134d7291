#include "simulated/simulated_in_app_review.hpp"

#include <optional>
#include <utility>

#include "engine/log/log.hpp"

namespace simulated {

SimulatedInAppReview::SimulatedInAppReview(std::filesystem::path record, ReviewSettings settings,
                                           engine::Handle<ServiceClock> clock, Reachable reachable)
    : record_(std::move(record)), settings_(settings), timer_(clock), reachable_(std::move(reachable)) {}

void SimulatedInAppReview::RequestReviewFlow(platform::ServiceCompletion done) {
  timer_.After(settings_.latencySeconds, [this, done = std::move(done)] {
    std::optional<platform::ServiceError> error;
    if (settings_.fail) {
      error = platform::ServiceError{kStoreUnavailableCode, "the store is not available on this device (simulated)"};
    } else if (reachable_ && !reachable_()) {
      error = platform::ServiceError{kNoNetworkCode, "the internet is not reachable"};
    }
    flowReady_ = !error;
    Json line = Json{{"time", RecordTime()}, {"event", "flow_requested"}, {"ok", !error}};
    if (error) line["error"] = error->message;
    record_.Append(line);
    if (error) engine::Log::Info("[SimulatedReview] No review flow: {}", error->message);
    if (done) done(error);
  });
}

void SimulatedInAppReview::LaunchReviewFlow(platform::ServiceCompletion done) {
  // The flow is used up by this launch, whenever it completes.
  const bool ready = std::exchange(flowReady_, false);
  timer_.After(settings_.latencySeconds, [this, ready, done = std::move(done)] {
    if (!ready) {
      engine::Log::Warning("[SimulatedReview] A review flow was launched without one being requested");
      if (done) done(platform::ServiceError{kNoFlowCode, "no review flow was requested"});
      return;
    }
    record_.Append(Json{{"time", RecordTime()}, {"event", "review_shown"}});
    engine::Log::Info("[SimulatedReview] The review sheet would show now");
    if (done) done(std::nullopt);
  });
}

}  // namespace simulated
