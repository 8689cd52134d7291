// A pack makes its level records once and keeps them, so undo snapshots survive level changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/packs/pack_info.hpp"

namespace {

Korb::Pintara::LevelFile File(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

TEST(PackInfoTest, LevelDatasAreMadeOnceInFileOrder) {
  Korb::Pintara::PackInfo pack;
  pack.packId = "main";
  pack.levelFiles = {File("a\n{}"), File("b\n{}")};
  EXPECT_FALSE(pack.HasLevelDats());
  const auto& first = pack.LevelDatas();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1]->Id(), "b");
  EXPECT_EQ(first[1]->LevelIndex, 1);
  EXPECT_EQ(first[1]->PackId, "main");
  const auto& second = pack.LevelDatas();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second[0].get(), first[0].get());
  EXPECT_TRUE(pack.HasLevelDats());
}

}  // namespace
