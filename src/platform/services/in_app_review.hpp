#pragma once
// The platform's in-app review: a sheet in which the player can rate the game without leaving it.
// The game first requests a review flow (the platform decides whether it will show), then
// launches it. Neither completion says whether the player rated, or whether the sheet showed at
// all: the platform keeps that to itself. Completions arrive on the main thread, in a later frame
// than the call.

#include <string>

#include "platform/services/service_error.hpp"

namespace platform {

class InAppReview {
 public:
  virtual ~InAppReview() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  /// Prepares one review flow for LaunchReviewFlow.
  virtual void RequestReviewFlow(ServiceCompletion done) = 0;
  /// Launches the prepared flow (used up by the launch); fails without one.
  virtual void LaunchReviewFlow(ServiceCompletion done) = 0;
};

/// Where the platform has no in-app review: both steps fail inside the call.
class NoInAppReview final : public InAppReview {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  void RequestReviewFlow(ServiceCompletion done) override { Fail(done); }
  void LaunchReviewFlow(ServiceCompletion done) override { Fail(done); }

 private:
  static void Fail(const ServiceCompletion& done) {
    if (done) done(ServiceError::NotInstalled("in-app review"));
  }
};

}  // namespace platform
