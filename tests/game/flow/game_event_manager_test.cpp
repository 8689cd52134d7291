// The game's event table: each id accepts exactly its declared payload.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "game/flow/game_event_manager.hpp"
#include "game/packs/bundle_info.hpp"
#include "game/packs/pack_info.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace game_event_manager_test {

using engine::LogLevel;
using Korb::EventPayload;
using Korb::Pintara::BundleInfo;
using Korb::Pintara::GameEventManager;
using Korb::Pintara::PackInfo;
using testing_support::EngineFixture;
using testing_support::LogCapture;

// The bus is added to the fixture's live scene and one frame is run before a test body starts, so
// the tests reach it through Instance() as the game does.
class GameEventManagerTest : public EngineFixture {
 protected:
  GameEventManagerTest() {
    ActiveScene().CreateObject("events")->AddComponent<GameEventManager>();
    RunFrames(1);
  }
  // Whether a handler of `eventId` hears `data`.
  static bool Delivered(std::string_view eventId, const EventPayload& data) {
    GameEventManager* bus = GameEventManager::Instance();
    int calls = 0;
    // The handler writes to a local by reference, so it has to be taken off the bus before this
    // function returns. The same handler value is passed to both calls.
    const Korb::EventHandler handler{bus, [&calls](const std::string&, const EventPayload&) { ++calls; }};
    bus->RegisterEventHandler(eventId, handler);
    bus->SendEvent(eventId, data);
    bus->UnRegisterEventHandler(eventId, handler);
    // Exactly one call counts as delivery: a handler called twice would give false, just like one
    // that was never called.
    return calls == 1;
  }
};

// The cases below hold the addresses of these two objects, so they live at namespace scope and
// outlast every parameterised test.
PackInfo gPack;
BundleInfo gBundle;

struct PayloadCase {
  const char* name;
  std::string_view eventId;
  EventPayload data;
  bool delivered;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the bytes of the struct.
void PrintTo(const PayloadCase& c, std::ostream* os) { *os << c.name; }

class GameEventPayloadTest : public GameEventManagerTest, public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(GameEventPayloadTest, EachEventTakesExactlyItsDeclaredPayload) {
  const PayloadCase& c = GetParam();
  LogCapture log;
  EXPECT_EQ(Delivered(c.eventId, c.data), c.delivered);
  // A refusal must also be logged, once. With "MovesAsLong" the handler is never called, Delivered
  // gives false as the row expects, and one error is due; an accepted payload must log none.
  EXPECT_EQ(log.Count(LogLevel::Error), c.delivered ? 0u : 1u);
}

// clang-format off
using Id = GameEventManager;
// The refused rows each break one rule: the pointer types are swapped, a long stands where an int
// is declared (17L against 17), or an item comes with an event that declares none.
INSTANTIATE_TEST_SUITE_P(
    Events, GameEventPayloadTest,
    ::testing::Values(
        PayloadCase{"BundleSelected",         Id::EventId_BundleSelected,       {&gBundle}, true},
        PayloadCase{"PackSelected",           Id::EventId_PackSelected,         {&gPack},   true},
        PayloadCase{"ActiveLevelCompleted",   Id::EventId_ActiveLevelCompleted, {17},       true},
        PayloadCase{"LevelStarted",           Id::EventId_LevelStarted,         {},         true},
        PayloadCase{"StarsIncreased",         Id::EventId_StarsIncreased,       {},         true},
        PayloadCase{"BundleSelectedWithPack", Id::EventId_BundleSelected,       {&gPack},   false},
        PayloadCase{"PackSelectedWithBundle", Id::EventId_PackSelected,         {&gBundle}, false},
        PayloadCase{"MovesAsLong",            Id::EventId_ActiveLevelCompleted, {17L},      false},
        PayloadCase{"LevelStartedWithItem",   Id::EventId_LevelStarted,         {1},        false},
        PayloadCase{"StarsIncreasedWithItem", Id::EventId_StarsIncreased,       {1},        false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(GameEventManagerTest, APackArrivesAsTheSendersOwnObject) {
  PackInfo pack;
  pack.packId = "main";
  PackInfo* received = nullptr;
  GameEventManager* bus = GameEventManager::Instance();
  bus->RegisterEventHandler("PackSelected", {bus, [&received](const std::string&, const EventPayload& data) {
                                               received = data[0].Ref<PackInfo>();
                                             }});
  bus->SendEvent("PackSelected", {&pack});
  // Addresses are compared, not ids: a copy whose packId is also "main" would fail here.
  EXPECT_EQ(received, &pack);
}

}  // namespace game_event_manager_test
