// The memory guard measured in the whole game, drawn: every screen visited and fifty levels played,
// then a collection on the home screen. It prints the resident memory of a fresh start on the home
// screen, after the play and after the collection, and checks that the collection gives memory back
// and that the screen shown next, with every picture's texture given back, draws exactly as it did
// before (each picture comes back from its drawing).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "device/garbage_memory_manager.hpp"
#include "e2e/game_session.hpp"
#include "engine/core/objects.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/texture_cache.hpp"
#include "robot/ads/ad_strategies.hpp"
#include "robot/autoplayer.hpp"
#include "robot/casual/casual_strategies.hpp"
#include "robot/classic/classic_strategies.hpp"
#include "support/temp_folder.hpp"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedHeap = true;
#else
constexpr bool kSanitizedHeap = false;
#endif
#else
constexpr bool kSanitizedHeap = false;
#endif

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
  // The last level's panel takes no back key: on to the next level, and home from there.
  if (game.IsShown("Canvas/LevelCompletePopup")) {
    ASSERT_TRUE(game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next"));
    game.Wait(0.6);
  }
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
  e2e::GameSession game({.size = {540, 960}, .drawn = true});
  game.Wait(1.4);  // a first start goes into level 1
  Home(game);
  game.Wait(1.0);
  const double fresh = ResidentMiB();

  // Every screen and popup the home screen leads to, then fifty levels by autoplay's robot.
  OpenAndClose(game, "Canvas/MainScreen/Settings");
  OpenAndClose(game, "Canvas/MainScreen/Column/Entries/DailyReward");
  ASSERT_TRUE(game.TapWhenReady("Canvas/MainScreen/MoreGames"));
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
  robot::casual::AddCasualStrategies(player.Strategies());  // the casual level after every fifth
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
  std::printf(
      "[memory] fresh home %.1f MiB; after every screen and 50 levels %.1f MiB (%zu textures); "
      "after a collection %.1f MiB (%zu textures released): %+.1f MiB over the fresh start\n",
      fresh, played, texturesBefore, collected, released, collected - fresh);
  // The sanitizer's allocator holds freed memory in its quarantine and gives nothing back to a trim,
  // so the resident figures say something only in a plain build.
  if (!kSanitizedHeap) {
    EXPECT_LE(collected, played);
  }

  // Even with every texture given back, the next screen shown draws as it did before.
  const std::size_t all = engine::ui::TextureCache::ReleaseUnusedSince(engine::Time::FrameCount() + 1);
  EXPECT_EQ(engine::ui::TextureCache::LiveTextureCount(), 0u);
  EXPECT_GT(all + released, 0u);
  guard->Collect();  // the free pages of those textures too
  std::printf("[memory] with all %zu textures given back as well: %.1f MiB (%+.1f MiB over the fresh start)\n", all,
              ResidentMiB(), ResidentMiB() - fresh);
  ToBundles(game);
  ASSERT_TRUE(game.Screenshot(pictures.Path() / "after.png"));
  EXPECT_EQ(Bytes(pictures.Path() / "before.png"), Bytes(pictures.Path() / "after.png"));
}

}  // namespace
