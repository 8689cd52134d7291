// The shared preference flags: a fresh install's defaults, and each flag stored as 1 or 0 under its
// own key (any other integer reads as true).

#include <gtest/gtest.h>

#include "core/settings/constant_s.hpp"
#include "engine/prefs/preferences.hpp"
#include "support/temp_preferences.hpp"

namespace {

// Checks the stored flags as a table: each row pairs a key with its getter, its setter and the
// value expected before anything is stored. Both tests loop over that table, the first only
// reading and the second writing through the setters and then looking at the raw integer under the
// key. A temporary store is put in place before any getter runs, so the expected defaults hold.
struct Flag {
  const char* key;
  bool (*get)();
  void (*set)(bool);
  bool fresh;
};

const Flag kFlags[] = {
    {"IsSound", Constant_s::IsSound, Constant_s::SetIsSound, true},
    {"IsMusic", Constant_s::IsMusic, Constant_s::SetIsMusic, true},
    {"IsVibration", Constant_s::IsVibration, Constant_s::SetIsVibration, true},
    {"IsAppFirstInstall", Constant_s::IsAppFirstInstall, Constant_s::SetIsAppFirstInstall, true},
    {"IsFirstInstall", Constant_s::IsFirstInstall, Constant_s::SetIsFirstInstall, false},
    {"NewGameFlow", Constant_s::NewGameFlow, Constant_s::SetNewGameFlow, false},
    {"ShowAudioAds", Constant_s::ShowAudioAds, Constant_s::SetShowAudioAds, false},
    {"isDebugMode", Constant_s::isDebugMode, Constant_s::SetIsDebugMode, true},
};

TEST(ConstantSTest, AFreshInstallReadsTheDefaults) {
  testing_support::TempPreferences fresh;
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 40);
  for (const Flag& flag : kFlags) EXPECT_EQ(flag.get(), flag.fresh) << flag.key;
  // Checked after the loop has called the getters, so a getter that saved its default would show
  // up here.
  EXPECT_FALSE(engine::Preferences::HasKey("IsSound")) << "reading writes nothing";
}

TEST(ConstantSTest, EachFlagIsStoredUnderItsKeyAsOneOrZero) {
  testing_support::TempPreferences prefs;
  for (const Flag& flag : kFlags) {
    // Writing the opposite of the default keeps a getter that ignores the store from passing:
    // IsSound starts true, so false is set and 0 must be stored.
    flag.set(!flag.fresh);
    // The fallback -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt(flag.key, -1), flag.fresh ? 0 : 1) << flag.key;
    EXPECT_EQ(flag.get(), !flag.fresh) << flag.key;
    engine::Preferences::SetInt(flag.key, 5);
    EXPECT_TRUE(flag.get()) << flag.key << ": a non-zero integer is true";
  }
  Constant_s::SetInterstitialAdDelay(25);
  EXPECT_EQ(engine::Preferences::GetInt("InterstitialAdDelay", 0), 25);
  // 25 differs from the default 40, so reading it after closing shows that it came from the store.
  engine::Preferences::Close();  // the next read opens the store again, as a restart would
  EXPECT_EQ(Constant_s::InterstitialAdDelay(), 25);
}

}  // namespace
