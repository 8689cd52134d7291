// Fuzzes the casual level file with hostile texts. What the parser accepts must write back to a
// text it reads again as the same bytes, and must be safe in the casual world: built, started and
// drawn on along its own solution strokes, with the drawing's count never past the level's pairs.
// A crash, a sanitizer report or a broken invariant is a finding.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "casual/casual_prefs.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/casual_level_data.hpp"
#include "casual/level/level_manager.hpp"
#include "casual/world/casual_world.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/world2d/camera2d.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

using Type = platform::InputEvent::Type;

void Check(bool condition) {
  if (!condition) std::abort();
}

// A world of its own per input: the level list is fixed when the world is built.
void Play(const Korb::Casual::CasualLevelData& level) {
  auto backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  auto engine = std::make_unique<engine::Engine>(*backend);
  auto list = std::make_shared<Korb::Casual::LevelManager>();
  list->levels.emplace_back(std::make_shared<const Korb::Casual::CasualLevelData>(level));
  Korb::Casual::CasualWorld world = Korb::Casual::BuildCasualWorld(engine->Runtime().ActiveScene(), list);
  world.root->SetActive(true);
  world.flow->StartLevel();
  engine->RunFrame();
  engine->RunFrame();
  const int pairs = world.lineCreator->PairCount();
  Check(pairs == static_cast<int>(level.pairs.size()));
  const engine::world2d::Camera2D* camera = engine::world2d::Camera2D::Main();
  Check(camera != nullptr);
  int moves = 0;
  for (const Korb::Casual::CasualStroke& stroke : level.solution) {
    for (std::size_t i = 0; i < stroke.points.size() && moves < 400; ++i, ++moves) {
      const platform::Vec2 at = camera->WorldToScreen(stroke.points[i]);
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) break;
      backend->InjectPointer(i == 0 ? Type::PointerDown : Type::PointerMove, at.x, at.y);
      engine->RunFrame();
      Check(world.lineCreator->numOfLine >= 0 && world.lineCreator->numOfLine <= pairs);
    }
    backend->InjectPointer(Type::PointerUp, 0, 0);
    engine->RunFrame();
  }
  world.flow->ShowHint();
  for (int i = 0; i < 90; ++i) engine->RunFrame();  // the end of a completed level, the hand walking
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    engine::Log::SetStderrEnabled(false);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumora-fuzz-casual";
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Korb::Casual::CasualLevelParse parsed = Korb::Casual::ParseCasualLevel(text);
  if (!parsed.ok) {
    Check(!parsed.error.empty());
    return 0;
  }
  const std::string written = Korb::Casual::WriteCasualLevel(parsed.level);
  const Korb::Casual::CasualLevelParse again = Korb::Casual::ParseCasualLevel(written);
  Check(again.ok);
  Check(Korb::Casual::WriteCasualLevel(again.level) == written);
  engine::Preferences::SetInt(Korb::Casual::CasualPrefs::SpecialLevelCount, 0);
  Play(again.level);
  return 0;
}
