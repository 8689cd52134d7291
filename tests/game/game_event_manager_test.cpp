// The game's event table: each id accepts exactly its declared payload.

#include <gtest/gtest.h>

#include <string>

#include "game/bundle_info.hpp"
#include "game/game_event_manager.hpp"
#include "game/pack_info.hpp"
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

// Sends payloads through the event manager and checks which ones reach a handler. The fixture puts
// the manager on a scene object and runs one frame before a test asks for its instance. The first
// test probes matching and mismatched payloads through a helper that registers a counting handler,
// sends once and unregisters it; the second registers its own handler to look at the pointer that
// arrives.
class GameEventManagerTest : public EngineFixture {
 protected:
  GameEventManagerTest() {
    ActiveScene().CreateObject("events")->AddComponent<GameEventManager>();
    RunFrames(1);
  }
  // Whether a handler of `eventId` hears `data`.
  bool Delivered(std::string_view eventId, const EventPayload& data) {
    GameEventManager* bus = GameEventManager::Instance();
    int calls = 0;
    const Korb::EventHandler handler{&calls, [&calls](const std::string&, const EventPayload&) { ++calls; }};
    bus->RegisterEventHandler(eventId, handler);
    bus->SendEvent(eventId, data);
    // The handler refers to the local counter, so it has to be gone from the bus before this
    // function returns.
    bus->UnRegisterEventHandler(eventId, handler);
    // Exactly one call is required, so a double delivery fails as well as a refused payload.
    return calls == 1;
  }
};

TEST_F(GameEventManagerTest, EachEventTakesExactlyItsDeclaredPayload) {
  PackInfo pack;
  BundleInfo bundle;
  LogCapture log;
  EXPECT_TRUE(Delivered(GameEventManager::EventId_BundleSelected, {&bundle}));
  EXPECT_TRUE(Delivered(GameEventManager::EventId_PackSelected, {&pack}));
  EXPECT_TRUE(Delivered(GameEventManager::EventId_ActiveLevelCompleted, {17}));
  EXPECT_TRUE(Delivered(GameEventManager::EventId_LevelStarted, {}));
  EXPECT_TRUE(Delivered(GameEventManager::EventId_StarsIncreased, {}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  EXPECT_FALSE(Delivered("BundleSelected", {&pack}));
  EXPECT_FALSE(Delivered("PackSelected", {&bundle}));
  // The declared number is an int: 17 was delivered above, while the same value as a long is
  // refused, not converted.
  EXPECT_FALSE(Delivered("ActiveLevelCompleted", {17L}));
  EXPECT_FALSE(Delivered("LevelStarted", {1}));
  EXPECT_FALSE(Delivered("StarsIncreased", {1}));
  EXPECT_EQ(log.Count(LogLevel::Error), 5u);
}

TEST_F(GameEventManagerTest, APackArrivesAsTheSendersOwnObject) {
  PackInfo pack;
  pack.packId = "main";
  PackInfo* received = nullptr;
  int token = 0;
  GameEventManager::Instance()->RegisterEventHandler(
      "PackSelected",
      {&token, [&received](const std::string&, const EventPayload& data) { received = data[0].Ref<PackInfo>(); }});
  GameEventManager::Instance()->SendEvent("PackSelected", {&pack});
  // Addresses are compared, so a copy with the same packId would not pass.
  EXPECT_EQ(received, &pack);
}

}  // namespace game_event_manager_test
