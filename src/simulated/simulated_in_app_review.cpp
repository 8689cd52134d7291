/*
 * Imitates the two-step store review: RequestReviewFlow decides whether a flow is ready, and
 * LaunchReviewFlow uses it up and shows a sheet on the overlay. Both answer after the configured
 * latency and append their steps to the record. With a sheet up, the completion waits in
 * sheetDone_ until CloseSheet runs it; without an overlay the launch completes straight away.
 */
#include "simulated/simulated_in_app_review.hpp"

#include <optional>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"

namespace simulated {

SimulatedInAppReview::SimulatedInAppReview(std::filesystem::path record, ReviewSettings settings,
                                           engine::Handle<ServiceClock> clock, Reachable reachable,
                                           engine::Handle<AdOverlay> overlay)
    : record_(std::move(record)),
      settings_(settings),
      timer_(clock),
      reachable_(std::move(reachable)),
      overlay_(overlay) {}

SimulatedInAppReview::~SimulatedInAppReview() {
  // A sheet left up goes with the service; its buttons reach nothing any more.
  sheet_.Show(false);
}

void SimulatedInAppReview::RequestReviewFlow(platform::ServiceCompletion done) {
  timer_.After(settings_.latencySeconds, [this, done = std::move(done)] {
    std::optional<platform::ServiceError> error;
    // The configured failure comes first, so with both set the store error is reported rather than
    // the missing network.
    if (settings_.fail) {
      error = platform::ServiceError{kStoreUnavailableCode, "the store is not available on this device (simulated)"};
    } else if (reachable_ && !reachable_()) {
      error = platform::ServiceError{kNoNetworkCode, "the internet is not reachable"};
    }
    // Each request overwrites the flag, so a failed one also withdraws a flow that an earlier
    // request had made ready.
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
  // ready was taken at the call, so of two launches after one request the first shows the sheet
  // and the second gets kNoFlowCode. The lambda is mutable so that done can be moved on.
  timer_.After(settings_.latencySeconds, [this, ready, done = std::move(done)]() mutable {
    if (!ready) {
      engine::Log::Warning("[SimulatedReview] A review flow was launched without one being requested");
      if (done) done(platform::ServiceError{kNoFlowCode, "no review flow was requested"});
      return;
    }
    record_.Append(Json{{"time", RecordTime()}, {"event", "review_shown"}});
    if (overlay_.Get() == nullptr) {
      engine::Log::Info("[SimulatedReview] The review sheet would show now");
      if (done) done(std::nullopt);
      return;
    }
    ShowSheet(std::move(done));
  });
}

void SimulatedInAppReview::ShowSheet(platform::ServiceCompletion done) {
  AdOverlay* overlay = overlay_.Get();
  // Built on the first launch and reused afterwards, so each button gets its listener once.
  if (!sheet_.root) {
    overlay->NewPanel("ReviewSheet", [this] {
      return MakeFullScreenPanel("ReviewSheet", "SIMULATED REVIEW SHEET", "Rate Lumora",
                                 "The store's own rating sheet shows here. The game never learns what you choose.",
                                 {{"Submit", "Submit five stars", true}, {"NotNow", "Not now", false}}, sheet_);
    });
    // The sheet belongs to the overlay and may outlive this object; the expired pointer then stops
    // its buttons from calling CloseSheet.
    std::weak_ptr<bool> alive = alive_;
    const auto listen = [&](std::size_t index, const char* action) {
      engine::SceneObject* button = sheet_.Button(index);
      if (button == nullptr) return;
      button->GetComponent<engine::ui::Button>()->onClick.AddListener(overlay->Id(), [this, alive, action] {
        if (!alive.expired()) CloseSheet(action);
      });
    };
    listen(0, "submit");
    listen(1, "not_now");
  }
  sheetDone_ = std::move(done);
  if (!sheetDone_) sheetDone_ = [](const std::optional<platform::ServiceError>& /*error*/) {};
  sheet_.Show(true);
  engine::Log::Info("[SimulatedReview] The review sheet is up");
}

void SimulatedInAppReview::CloseSheet(const char* action) {
  // Ignores a second tap after the sheet has closed.
  if (!sheetDone_) return;
  sheet_.Show(false);
  record_.Append(Json{{"time", RecordTime()}, {"event", "review_closed"}, {"action", action}});
  engine::Log::Info("[SimulatedReview] The review sheet closed ({})", action);
  // Cleared before the completion runs, so whatever it calls no longer finds a sheet open. Both
  // buttons report the same success; the choice goes only to the record and the log.
  const platform::ServiceCompletion done = std::exchange(sheetDone_, nullptr);
  done(std::nullopt);
}

}  // namespace simulated
