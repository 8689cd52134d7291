// The data-asset singleton: with no built-in asset it is made once, in memory, from its defaults.

#include <gtest/gtest.h>

#include "core/singletons/singleton_scriptable_object.hpp"
#include "support/log_capture.hpp"

namespace singleton_scriptable_object_test {

using engine::LogLevel;
using testing_support::LogCapture;

// The asset lives for the whole process, so this test passes once per process (not with --gtest_repeat).
class TuningAsset : public Korb::SingletonScriptableObject<TuningAsset> {
 public:
  int hintsPerAd = 3;
};

TEST(SingletonScriptableObjectTest, IsCreatedOnceWithItsDefaultsAndSaysSo) {
  LogCapture log;
  TuningAsset* asset = TuningAsset::Instance();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->hintsPerAd, 3);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(log.Lines()[0].text, "Creating Resources/TuningAsset.asset");

  // Later calls hand out the same asset and make no new one.
  EXPECT_EQ(TuningAsset::Instance(), asset);
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace singleton_scriptable_object_test
