#pragma once
// A level of the jigsaw pack on the board, drawn one solution line a frame as the classic game's
// are. A jigsaw level sends no completion event: its solve shows the jigsaw again with the panel
// after a jigsaw level; the robot goes on from that panel and reports the level once its piece is
// off (stored), so a run that ends there leaves the player past it. The report has the classic
// fields led by "mode": "jigsaw", "picture" and "piece", both counted from 1. It holds from the
// level's first frame to the report.

#include <memory>
#include <optional>
#include <string>

#include "robot/screen_strategy.hpp"

namespace Korb::Pintara {
class LevelData;
}

namespace robot::jigsaw {

class JigsawLevelStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override;
  [[nodiscard]] bool Holds() const override { return level_ != nullptr; }
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  void Report(PlayRun& run);

  std::shared_ptr<Korb::Pintara::LevelData> level_;
  std::size_t line_ = 0;
  std::optional<int> moves_;  // read off the board once it is solved (it is cleared for the jigsaw)
  bool continued_ = false;    // the panel after the level was tapped through
  int picture_ = 0;
  int piece_ = 0;
};

}  // namespace robot::jigsaw
