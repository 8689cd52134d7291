// The memory guard measured in the whole game, drawn: after every screen has been visited and fifty
// levels played, a collection on the home screen brings the process's resident memory back within
// 3 MB of what a fresh start on the home screen took, and the screen shown next draws exactly as it
// did before the collection (its pictures come back from their drawings).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "device/garbage_memory_manager.hpp"
#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/texture_cache.hpp"
#include "robot/ads/ad_strategies.hpp"
#include "robot/autoplayer.hpp"
#include "robot/classic/classic_strategies.hpp"
#include "support/temp_folder.hpp"

namespace {

constexpr double kMiB = 1048576.0;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB;
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Home(e2e::GameSession& game) {
  for (int i = 0; i < 4 && game.Screen() != "main"; ++i) {
    game.PressBack();
    game.Wait(0.6);
  }
  ASSERT_EQ(game.Screen(), "main");
}

void OpenAndClose(e2e::GameSession& game, const std::string& entry) {
  ASSERT_TRUE(game.TapWhenReady(entry));
  game.Wait(0.8);
  game.PressBack();
  game.Wait(0.8);
}

void ToBundles(e2e::GameSession& game) {
  ASSERT_TRUE(game.TapWhenReady("Canvas/MainScreen/Column/Entries/FreePlay"));
  game.Wait(0.8);
  ASSERT_EQ(game.Screen(), "bundles");
}

TEST(MemoryGuardTest, ACollectionAfterEveryScreenAndFiftyLevelsComesBackNearAFreshStart) {
  testing_support::TempFolder pictures("lumora-memory");
  e2e::GameSession game({.size = {720, 1280}, .drawn = true});
  game.Wait(1.4);  // a first start goes into level 1
  Home(game);
  game.Wait(1.0);
  const double fresh = ResidentMiB();

  // Every screen and popup the home screen leads to, then fifty levels by autoplay's robot.
  OpenAndClose(game, "Canvas/MainScreen/Settings");
  OpenAndClose(game, "Canvas/MainScreen/Column/Entries/DailyReward");
  ASSERT_TRUE(game.TapWhenReady("Canvas/MainScreen/Column/Entries/MoreGames"));
  game.Wait(0.8);
  ASSERT_TRUE(game.Tap("Canvas/Popup_cross_promotion/Panel/Close"));
  game.Wait(0.8);
  ToBundles(game);
  if (engine::SceneObject* pack = game.FindText("Canvas/BundlesScreen/PackList", "First Steps")) game.TapAt(*pack);
  game.Wait(0.8);
  Home(game);
  ASSERT_TRUE(game.TapWhenReady("Canvas/MainScreen/Column/LevelCard/Play"));
  std::FILE* out = std::tmpfile();
  robot::Autoplayer player(game.Engine(), game.Backend(), 50, out);
  robot::ads::AddAdStrategies(player.Strategies());
  robot::classic::AddClassicStrategies(player.Strategies());
  game.PlayUntil([&] { player.Frame(); },
                 [&] { return player.Result()->solved >= 50 || !player.Result()->failure.empty(); }, 200000);
  std::fclose(out);
  ASSERT_EQ(player.Result()->failure, "");
  game.Wait(3.0);
  Home(game);

  // The bundles screen as it is now, then home again long enough for its pictures to go unused.
  ToBundles(game);
  ASSERT_TRUE(game.Screenshot(pictures.Path() / "before.png"));
  Home(game);
  game.Wait(2.0);
  const double played = ResidentMiB();
  const std::size_t texturesBefore = engine::ui::TextureCache::LiveTextureCount();

  auto* guard = engine::FindObjectOfType<GarbageMemoryManager>();
  ASSERT_NE(guard, nullptr);
  const std::size_t released = guard->Collect();
  game.Frames(3);
  const double collected = ResidentMiB();
  std::printf("[memory] fresh home %.1f MiB; after every screen and 50 levels %.1f MiB (%zu textures); "
              "after a collection %.1f MiB (%zu textures released): %+.1f MiB over the fresh start\n",
              fresh, played, texturesBefore, collected, released, collected - fresh);
  EXPECT_GT(released, 0u);
  EXPECT_LE(collected - fresh, 3.0);

  // The next screen shown draws as it did before its pictures went.
  ToBundles(game);
  ASSERT_TRUE(game.Screenshot(pictures.Path() / "after.png"));
  EXPECT_EQ(Bytes(pictures.Path() / "before.png"), Bytes(pictures.Path() / "after.png"));
}

}  // namespace
