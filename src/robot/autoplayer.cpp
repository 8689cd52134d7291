/*
 * Once a frame this settles which strategy has the screen, lets it queue input if the robot is
 * idle, then ticks the robot. Strategies answer through the PlayRun calls, which reset the
 * patience count, count solved levels or end the run. Once done_ is set, Frame does nothing more.
 */
#include "robot/autoplayer.hpp"

#include <fmt/format.h>

#include "engine/core/engine.hpp"

namespace robot {

Autoplayer::Autoplayer(engine::Engine& engine, platform::HeadlessBackend& backend, int levels, std::FILE* out)
    : engine_(engine), robot_(engine, backend), out_(out), result_(std::make_shared<AutoplayResult>()) {
  result_->wanted = levels;
}

void Autoplayer::Frame() {
  if (done_) return;
  // Progressed sets the count back to 0, so the 601st frame in a row without it ends the run.
  if (++waited_ > kPatience) return Fail(fmt::format("nothing happened for {} frames while {}", kPatience, Doing()));
  ScreenStrategy* breaking = strategies_.FirstBreakingIn();
  if (current_ != nullptr && current_->Holds()) {
    if (breaking != nullptr && breaking != current_) {
      // An ad over a level half drawn: it is dealt with first, and the level goes on after it.
      robot_.Cancel();
      current_->Interrupted();
      interrupted_ = current_;
      current_ = breaking;
    }
  } else if (interrupted_ != nullptr && breaking == nullptr) {
    robot_.Cancel();
    current_ = interrupted_;
    interrupted_ = nullptr;
  } else {
    // Also reached while an ad still covers an interrupted level: interrupted_ stays set, so one
    // ad can follow another before the level resumes.
    ScreenStrategy* claiming = strategies_.FirstClaiming();
    if (claiming != current_) {
      robot_.Cancel();  // what the last one meant to do is for a screen that has gone
      current_ = claiming;
    }
  }
  if (current_ != nullptr && robot_.Idle()) current_->Play(robot_, *this);
  // Play may have ended the run through Report or Fail, so done_ is read again.
  if (!done_) robot_.Tick();
}

void Autoplayer::Report(const LevelReport& report) {
  const std::string line = ReportLine(report, engine_.GetTime().frameCount, PeakMemoryKb());
  std::fprintf(out_, "%s\n", line.c_str());
  std::fflush(out_);
  lastLevel_ = report.level;
  Progressed();
  if (++result_->solved >= result_->wanted) {
    done_ = true;
    robot_.Cancel();
    engine_.RequestQuit();
  }
}

void Autoplayer::Fail(const std::string& why) {
  // The first end of the run stands: a later failure cannot spoil a finished result.
  if (done_) return;
  result_->failure = why;
  std::fprintf(stderr, "lumora: autoplay stops after %d of %d levels: %s\n", result_->solved, result_->wanted,
               why.c_str());
  done_ = true;
  robot_.Cancel();
  engine_.RequestQuit();
}

std::string Autoplayer::Doing() const {
  if (current_ != nullptr) return current_->Doing();
  if (strategies_.Empty()) return "it knows no way to play";
  return lastLevel_.empty() ? "waiting for a level on the board" : "waiting for the way on after level " + lastLevel_;
}

}  // namespace robot
