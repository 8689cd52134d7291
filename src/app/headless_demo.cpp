#include "app/headless_demo.hpp"

#include <cstdio>
#include <memory>

#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/layout_rect.hpp"
#include "platform/headless/headless_backend.hpp"

namespace app {
namespace {

using Korb::Pintara::CellPos;
using Korb::Pintara::GameGrid;

// Draws the level on the board along its stored solution, one pointer event per frame, the way a
// player's finger would, and says after every line what the counters show.
class DemoPlayer {
 public:
  DemoPlayer(engine::Engine& engine, platform::HeadlessBackend& backend) : engine_(engine), backend_(backend) {}

  void Frame() {
    if (done_ || engine_.GetTime().frameCount < kFirstFrame) return;
    GameGrid* grid = engine::FindObjectOfType<GameGrid>();
    if (grid == nullptr || grid->currentLevelData == nullptr) return;
    const auto& solution = grid->currentLevelData->LinePositions();
    if (line_ >= solution.size()) {
      std::printf("frame %llu: every line drawn; the board reads %s moves, %s lines, %s filled\n", Frame64(),
                  grid->MovesText().c_str(), grid->LinesText().c_str(), grid->FillText().c_str());
      done_ = true;
      return;
    }
    const std::vector<CellPos>& path = solution[line_];
    if (step_ < path.size()) {
      Send(step_ == 0 ? platform::InputEvent::Type::PointerDown : platform::InputEvent::Type::PointerMove, *grid,
           path[step_]);
      ++step_;
      return;
    }
    Send(platform::InputEvent::Type::PointerUp, *grid, path.back());
    std::printf("frame %llu: drew line %zu over %zu cells\n", Frame64(), line_ + 1, path.size());
    ++line_;
    step_ = 0;
  }

 private:
  static constexpr std::uint64_t kFirstFrame = 30;

  unsigned long long Frame64() const { return static_cast<unsigned long long>(engine_.GetTime().frameCount); }

  void Send(platform::InputEvent::Type type, GameGrid& grid, const CellPos& cell) {
    const platform::Vec2 screen = grid.CellCenterScreen(cell);
    backend_.InjectPointer(type, screen.x, screen.y);
  }

  engine::Engine& engine_;
  platform::HeadlessBackend& backend_;
  std::size_t line_ = 0;
  std::size_t step_ = 0;
  bool done_ = false;
};

}  // namespace

void InstallHeadlessDemo(engine::Engine& engine, platform::HeadlessBackend& backend) {
  auto player = std::make_shared<DemoPlayer>(engine, backend);
  engine.AddFrameDrawnListener([player](platform::Renderer&) { player->Frame(); });
}

}  // namespace app
