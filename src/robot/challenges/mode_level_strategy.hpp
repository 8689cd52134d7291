#pragma once
// A level of the challenge mode's packs on the board, played as the classic game's are (its
// ClassicLevelStrategy draws it), its report led by the mode ("mode") and, in the time trial, the
// clock when the level was solved ("clock").

#include <string>

#include "robot/challenges/challenge_mode.hpp"
#include "robot/classic/classic_level_strategy.hpp"
#include "robot/screen_strategy.hpp"

namespace robot::challenges {

class ModeLevelStrategy final : public ScreenStrategy {
 public:
  explicit ModeLevelStrategy(Mode mode) : mode_(mode), run_(mode) {}

  [[nodiscard]] bool Claims() override;
  [[nodiscard]] bool Holds() const override { return level_.Holds(); }
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override { return level_.Doing(); }

 private:
  // The run as the classic level sees it: its reports get the mode's fields first.
  class ModeRun final : public PlayRun {
   public:
    explicit ModeRun(Mode mode) : mode_(mode) {}
    PlayRun* outer = nullptr;
    void Report(const LevelReport& report) override;
    void Progressed() override { outer->Progressed(); }
    void Fail(const std::string& why) override { outer->Fail(why); }

   private:
    Mode mode_;
  };

  Mode mode_;
  ModeRun run_;
  classic::ClassicLevelStrategy level_;
};

}  // namespace robot::challenges
