// The event bus: payload checks, handler identity, and events held back until the first update.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/event_manager.hpp"
#include "engine/core/handle.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace event_manager_test {

using engine::LogLevel;
using Korb::EventHandler;
using Korb::EventPayload;
using testing_support::EngineFixture;
using testing_support::LogCapture;

// Runs the event bus with small components in a scene and checks what reaches whom, in which
// order, and what is logged. Senders and listeners find the bus through TestBus::Instance() and
// write to one journal through Note, so sends, starts and deliveries can be compared as a single
// list. Tests of direct delivery take their bus from RunningBus, which is past its first update;
// the start-up tests leave that update to come, so that events are still held back. The fixture
// sets the journal before a component can write to it and clears it after the engine is gone.
struct Shape {
  virtual ~Shape() = default;
};
// Shape has a virtual destructor, so typeid on a Shape reference to a Circle yields Circle. That
// lets the bus tell the two apart even behind a base pointer.
struct Circle : Shape {};
// No virtual method here: typeid through a Plain reference would yield Plain whatever the object
// is. PlainDerived is therefore sent as its own type in the payload cases.
struct Plain {};
struct PlainDerived : Plain {};

class TestBus : public Korb::EventManager<TestBus> {
 protected:
  // Each id maps to the types of its items in order. An empty list means the event carries no
  // items, which is different from an id that is not in the table.
  [[nodiscard]] Korb::EventDataTypes GetEventDataTypes() const override {
    return {{"Ping", {}},
            {"Moves", {typeid(int)}},
            {"Pair", {typeid(int), typeid(std::string)}},
            {"Shape", {typeid(Shape)}},
            {"Circle", {typeid(Circle)}},
            {"Plain", {typeid(Plain)}}};
  }
};

// Points at the running test's journal and owns nothing; while it is null, notes are dropped.
std::vector<std::string>* gJournal = nullptr;

void Note(std::string entry) {
  if (gJournal != nullptr) gJournal->push_back(std::move(entry));
}

// Get<int> gives null for an item of another type, so only a leading int adds a suffix: Moves with
// 4 becomes "got:Moves:4", and Ping stays "got:Ping".
std::string Describe(const std::string& eventId, const EventPayload& data) {
  std::string text = "got:" + eventId;
  if (!data.empty()) {
    if (const int* moves = data[0].Get<int>()) text += ":" + std::to_string(*moves);
  }
  return text;
}

class Listener : public engine::Component {
 public:
  std::string label = "listener";
  // Off by default, so that most tests register the listener themselves and control the order of
  // handlers.
  bool registerInAwake = false;
  int calls = 0;

  void OnEvent(const std::string& eventId, const EventPayload& data) {
    ++calls;
    Note(Describe(eventId, data));
  }

 protected:
  void Awake() override {
    if (!registerInAwake) return;
    // In the start-up test the listener is created before the bus, so Instance() must find the bus
    // whatever the order of creation.
    TestBus* bus = TestBus::Instance();
    bus->RegisterEventHandler("Ping", {this, &Listener::OnEvent});
    bus->RegisterEventHandler("Moves", {this, &Listener::OnEvent});
  }
};

// Sends from each hook it is told to, so a test can place sends anywhere in the start-up.
class Sender : public engine::Component {
 public:
  std::string label;
  EventPayload awakePayload;
  // An empty id switches the hook off, both here and for updateEvent.
  std::string awakeEvent;
  std::vector<std::pair<std::string, EventPayload>> startEvents;
  std::string updateEvent;
  EventPayload updatePayload;

 protected:
  void Awake() override {
    if (awakeEvent.empty()) return;
    Note("awake-send:" + label);
    TestBus::Instance()->SendEvent(awakeEvent, awakePayload);
  }
  void Start() override {
    Note("start:" + label);
    for (const auto& [id, data] : startEvents) TestBus::Instance()->SendEvent(id, data);
  }
  void Update() override {
    if (updateEvent.empty()) return;
    Note("update:" + label);
    TestBus::Instance()->SendEvent(updateEvent, updatePayload);
    // Cleared so that the event is sent in one frame only; later frames would otherwise add to the
    // journal.
    updateEvent.clear();
  }
};

class EventManagerTest : public EngineFixture {
 protected:
  EventManagerTest() { gJournal = &journal; }
  ~EventManagerTest() override {
    // The engine goes first, while the journal still exists. The journal is a member of this class
    // and would otherwise be destroyed before the base class's engine, leaving components a
    // dangling pointer to write through.
    engine_.reset();
    gJournal = nullptr;
  }

  // A bus whose first update has run, so events are delivered at once.
  TestBus& RunningBus() {
    // The bus holds events back until its first update, so one frame has to run before a send can
    // be delivered inside the call.
    TestBus& bus = ActiveScene().CreateObject("bus")->AddComponent<TestBus>();
    RunFrames(1);
    EXPECT_TRUE(bus.UpdateLoopStarted());
    return bus;
  }
  Listener& AddListener(const std::string& label) {
    Listener& listener = ActiveScene().CreateObject(label)->AddComponent<Listener>();
    listener.label = label;
    return listener;
  }

  std::vector<std::string> journal;
};

// ---------------------------------------------------------------------------------------------
// Payload checks

Shape gShape;
// The payload cases keep the addresses of these two objects and are built before the tests run, so
// both need static lifetime.
Circle gCircle;

struct CheckCase {
  const char* name;
  const char* eventId;
  EventPayload data;
  const char* error;  // the whole error line, or null when the event is delivered
};

// GoogleTest finds this by its name and argument types and prints the case's name; by default it
// would print the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class EventCheckTest : public EventManagerTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EventCheckTest, DeliversExactlyMatchingPayloadsAndRefusesTheRestWithOneErrorLine) {
  const CheckCase& c = GetParam();
  TestBus& bus = RunningBus();
  int calls = 0;
  // The handler is registered even for the undeclared id. Without a listener the event would be
  // dropped before the payload check, and no error line would appear.
  bus.RegisterEventHandler(c.eventId, {&bus, [&calls](const std::string&, const EventPayload&) { ++calls; }});

  // The capture starts after the set-up, so the counts cover the send alone.
  LogCapture log;
  bus.SendEvent(c.eventId, c.data);

  if (c.error == nullptr) {
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  } else {
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // The error must match in full and also be the last line logged, so nothing may be logged
    // after a refusal.
    EXPECT_EQ(log.Lines().back().text, c.error);
  }
}

// These are string literals so that the compiler joins them to the id written after them, as in
// COUNT_ERROR "Ping".
#define COUNT_ERROR \
  "[EventManager] Number of data items does not match number of types the event is expecting, eventId: "
#define TYPE_ERROR "[EventManager] Mismatched data type for event, eventId: "
#define NULL_ERROR "[EventManager] Null data item for event, eventId: "
#define ID_ERROR "[EventManager] Event Id does not exists in the data types dictionary, eventId: "

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Payloads, EventCheckTest,
    ::testing::Values(
        CheckCase{"EmptyTypesEmptyPayload",    "Ping",    {},                               nullptr},
        CheckCase{"ExactInt",                  "Moves",   {12},                             nullptr},
        CheckCase{"TextAndNumberInOrder",      "Pair",    {1, "two"},                       nullptr},
        CheckCase{"BaseObjectByReference",     "Shape",   {&gShape},                        nullptr},
        CheckCase{"BaseObjectByValue",         "Shape",   {Shape{}},                        nullptr},
        CheckCase{"ItemForEmptyList",          "Ping",    {1},                              COUNT_ERROR "Ping"},
        CheckCase{"MissingItem",               "Moves",   {},                               COUNT_ERROR "Moves"},
        CheckCase{"LongForInt",                "Moves",   {12L},                            TYPE_ERROR "Moves"},
        CheckCase{"FloatForInt",               "Moves",   {12.0f},                          TYPE_ERROR "Moves"},
        CheckCase{"UnsignedForInt",            "Moves",   {12u},                            TYPE_ERROR "Moves"},
        CheckCase{"SwappedOrder",              "Pair",    {"two", 1},                       TYPE_ERROR "Pair"},
        CheckCase{"DerivedByReference",        "Shape",   {&gCircle},                       TYPE_ERROR "Shape"},
        CheckCase{"DerivedThroughBasePointer", "Shape",   {static_cast<Shape*>(&gCircle)},  TYPE_ERROR "Shape"},
        CheckCase{"DerivedValueOfPlainClass",  "Plain",   {PlainDerived{}},                 TYPE_ERROR "Plain"},
        // Copied through a reference to the base, a Circle would arrive as a bare Shape.
        CheckCase{"DerivedValueThroughBaseRef", "Shape",  {static_cast<const Shape&>(gCircle)}, TYPE_ERROR "Shape"},
        CheckCase{"SlicedValueForItsOwnType",  "Circle",  {static_cast<const Shape&>(gCircle)}, TYPE_ERROR "Circle"},
        CheckCase{"DerivedValueAsItself",      "Circle",  {Circle{}},                       nullptr},
        CheckCase{"NullItem",                  "Moves",   {nullptr},                        NULL_ERROR "Moves"},
        CheckCase{"NullReference",             "Shape",   {static_cast<Shape*>(nullptr)},   NULL_ERROR "Shape"},
        CheckCase{"CountBeforeNull",           "Moves",   {nullptr, 1},                     COUNT_ERROR "Moves"},
        CheckCase{"UndeclaredId",              "Unknown", {1},                              ID_ERROR "Unknown"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(EventManagerTest, HandlersReadThePayloadByPositionAndReferencesPointAtTheSendersObject) {
  TestBus& bus = RunningBus();
  Shape shape;
  const Shape* seen = nullptr;
  bus.RegisterEventHandler("Shape", {&bus, [&seen](const std::string&, const EventPayload& data) {
                                       seen = data[0].Ref<Shape>();
                                       // The item is a Shape, and asking for a derived type it
                                       // does not hold gives null instead of a cast.
                                       EXPECT_EQ(data[0].Get<Circle>(), nullptr);
                                     }});
  bus.SendEvent("Shape", {&shape});
  EXPECT_EQ(seen, &shape);

  // A reference to a const object can be read but not changed.
  const Shape constShape;
  bus.SendEvent("Shape", {&constShape});
  // `seen` held the address of `shape`, so its change to null also shows that the handler did run:
  // the const object passed the type check, and only the mutable Ref was refused.
  EXPECT_EQ(seen, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Events nobody listens for

TEST_F(EventManagerTest, EventsNobodyRegisteredForAreDroppedSilentlyBeforeAndAfterTheFirstUpdate) {
  // No frame is run yet, so the sends below fall in the time when the bus queues events.
  TestBus& bus = ActiveScene().CreateObject("bus")->AddComponent<TestBus>();
  LogCapture log;
  // Wrong count, wrong types and, on the next line, an undeclared id: none of it is reported,
  // because with no handler the payload is not checked.
  bus.SendEvent("Moves", {1.5, "malformed"});
  bus.SendEvent("Nobody", {nullptr});
  ASSERT_EQ(log.Lines().size(), 2u);
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.level, LogLevel::Info);
    EXPECT_EQ(line.text, "complete event");
  }

  // Dropped, not queued: a listener that arrives before the first update does not get them.
  Listener& late = AddListener("late");
  bus.RegisterEventHandler("Moves", {&late, &Listener::OnEvent});
  // The first of these frames is the bus's first update, when queued events would arrive.
  RunFrames(2);
  EXPECT_EQ(late.calls, 0);

  log.Clear();
  bus.SendEvent("Pair", {"malformed"});
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "complete event");
}

// ---------------------------------------------------------------------------------------------
// Start-up: early events

TEST_F(EventManagerTest, EventsSentDuringStartUpArriveAtTheBusesFirstUpdateAfterEveryStartInSendingOrder) {
  // The order of creation matters: Start and Update run in that order, so the updater before the
  // bus gets its send into the queue of the same frame.
  engine_->Scenes().AddToBuild("game", [](engine::Scene& scene) {
    scene.CreateObject("listener")->AddComponent<Listener>().registerInAwake = true;
    auto& awakeSender = scene.CreateObject("awake-sender")->AddComponent<Sender>();
    awakeSender.label = "awake";
    awakeSender.awakeEvent = "Ping";
    // Updated before the bus: its send in the first frame is still an early one.
    auto& updater = scene.CreateObject("updater")->AddComponent<Sender>();
    updater.label = "u";
    updater.updateEvent = "Moves";
    updater.updatePayload = {3};
    scene.CreateObject("bus")->AddComponent<TestBus>();
    auto& a = scene.CreateObject("a")->AddComponent<Sender>();
    a.label = "a";
    a.startEvents = {{"Moves", {1}}};
    auto& b = scene.CreateObject("b")->AddComponent<Sender>();
    b.label = "b";
    // 2L is a long and Moves expects an int, so the check at sending time refuses it and only the
    // first event enters the queue.
    b.startEvents = {{"Moves", {2}}, {"Moves", {2L}}};  // the second is refused at once, not queued
  });
  LogCapture log;
  ASSERT_TRUE(engine_->Scenes().LoadScene("game"));
  // Only Awake has run after this frame: the Ping was sent with a listener registered, but it is
  // held and not yet in the journal.
  RunFrames(1);  // loads the scene: creation hooks
  EXPECT_EQ(journal, (std::vector<std::string>{"awake-send:awake"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  RunFrames(1);  // starts, then updates
  // All the starts come first, then the updater's send, then the queue in sending order. The 3
  // arrives last because it was sent last, although its sender was created before `a` and `b`.
  EXPECT_EQ(journal, (std::vector<std::string>{"awake-send:awake", "start:awake", "start:u", "start:a", "start:b",
                                               "update:u", "got:Ping", "got:Moves:1", "got:Moves:2", "got:Moves:3"}));
  // One line and not two: the refused event was reported when it was sent and is not tried again
  // with the queue.
  EXPECT_EQ(log.CountContaining("[EventManager] Mismatched data type for event, eventId: Moves"), 1u);
  // Five sends, and the four queued ones sent again at the first update.
  EXPECT_EQ(log.CountContaining("complete event"), 9u);

  // Running: delivered inside the sender's call.
  journal.clear();
  TestBus::Instance()->SendEvent("Moves", {4});
  EXPECT_EQ(journal, (std::vector<std::string>{"got:Moves:4"}));
  RunFrames(1);
  // A further frame adds nothing, so the queue was emptied and the delivered events do not come
  // back.
  EXPECT_EQ(journal.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Handler identity and delivery

void CountingFunction(const std::string&, const EventPayload&) { Note("free"); }

// Handlers built separately from the same object and method count as equal, which is what lets a
// temporary remove a registered one. `first` gets 2 calls from the first send and 1 after a
// removal, so it stands at 3.
TEST_F(EventManagerTest, AHandlerRegisteredTwiceIsCalledTwiceAndOneRemovalRemovesOne) {
  TestBus& bus = RunningBus();
  Listener& first = AddListener("first");
  Listener& second = AddListener("second");
  bus.RegisterEventHandler("Moves", {&first, &Listener::OnEvent});
  bus.RegisterEventHandler("Moves", {&first, &Listener::OnEvent});
  bus.RegisterEventHandler("Moves", {&second, &Listener::OnEvent});
  bus.RegisterEventHandler("Moves", &CountingFunction);

  bus.SendEvent("Moves", {1});
  EXPECT_EQ(first.calls, 2);
  EXPECT_EQ(second.calls, 1);

  bus.UnRegisterEventHandler("Moves", {&first, &Listener::OnEvent});
  bus.SendEvent("Moves", {1});
  EXPECT_EQ(first.calls, 3);
  EXPECT_EQ(second.calls, 2);

  // The same method of another object, a handler never registered, an id with no list: no change.
  Listener& stranger = AddListener("stranger");
  bus.UnRegisterEventHandler("Moves", {&stranger, &Listener::OnEvent});
  bus.UnRegisterEventHandler("Ping", {&second, &Listener::OnEvent});
  bus.UnRegisterEventHandler("NeverUsed", &CountingFunction);
  bus.UnRegisterEventHandler("Moves", &CountingFunction);
  // This takes away the second and last registration of `first`, so its count stays at 3 while
  // `second` goes on to 3.
  bus.UnRegisterEventHandler("Moves", {&first, &Listener::OnEvent});
  journal.clear();
  bus.SendEvent("Moves", {1});
  EXPECT_EQ(first.calls, 3);
  EXPECT_EQ(second.calls, 3);
  EXPECT_TRUE(journal == std::vector<std::string>{"got:Moves:1"});  // only `second`, no "free"
}

// Lambdas cannot be compared with each other, so the bus goes by the owner. A different, empty
// lambda of the same owner removes the counting one, but neither another owner nor a method
// handler of the same owner does.
TEST_F(EventManagerTest, CallablesOfOneOwnerAreEqualWhateverTheCallable) {
  TestBus& bus = RunningBus();
  Listener& owner = AddListener("owner");
  Listener& other = AddListener("other");
  int calls = 0;
  bus.RegisterEventHandler("Ping", {&owner, [&calls](const std::string&, const EventPayload&) { ++calls; }});
  bus.UnRegisterEventHandler("Ping", {&other, [](const std::string&, const EventPayload&) {}});
  bus.UnRegisterEventHandler("Ping", {&owner, &Listener::OnEvent});  // a method is not a callable
  bus.SendEvent("Ping");
  EXPECT_EQ(calls, 1);
  bus.UnRegisterEventHandler("Ping", {&owner, [](const std::string&, const EventPayload&) {}});
  bus.SendEvent("Ping");
  EXPECT_EQ(calls, 1);
}

// A handler that adds to the list being walked may move its storage, and so may a new list for
// another id. Delivery must not keep iterators or references into them across a handler's call.
TEST_F(EventManagerTest, AHandlerRegisteredDuringADeliveryIsCalledInTheSameDelivery) {
  TestBus& bus = RunningBus();
  std::vector<std::string> calls;
  const EventHandler added{&AddListener("added"),
                           [&calls](const std::string&, const EventPayload&) { calls.push_back("added"); }};
  bus.RegisterEventHandler("Ping", {&AddListener("adder"), [&](const std::string&, const EventPayload&) {
                                      calls.push_back("adder");
                                      bus.RegisterEventHandler("Ping", added);
                                      bus.RegisterEventHandler("Moves", added);  // a new list meanwhile
                                    }});
  bus.SendEvent("Ping");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

// `gone` is freed before the send: under ASan a call through either of its handlers would be a
// heap-use-after-free. Throwing listeners, whatever they throw, are logged and passed over.
TEST_F(EventManagerTest, ADestroyedListenerIsNotCalledAndAFailingOneDoesNotStopTheOthers) {
  TestBus& bus = RunningBus();
  Listener& gone = AddListener("gone");
  Listener& stays = AddListener("stays");
  Listener& thrower = AddListener("thrower");
  Listener& oddThrower = AddListener("odd-thrower");
  bus.RegisterEventHandler("Ping", {&gone, &Listener::OnEvent});
  // A callable is tied to its owner just as a method is. This one also captures `gone` by
  // reference, so it must be skipped once its owner is destroyed.
  bus.RegisterEventHandler("Ping", {&gone, [&gone](const std::string&, const EventPayload&) { ++gone.calls; }});
  bus.RegisterEventHandler(
      "Ping", {&thrower, [](const std::string&, const EventPayload&) { throw std::runtime_error("listener broke"); }});
  // An int is no std::exception and has no message, so it takes the path that logs an unknown
  // error.
  bus.RegisterEventHandler("Ping", {&oddThrower, [](const std::string&, const EventPayload&) { throw 42; }});
  // Registered last, so it is reached only if the two dead handlers and the two that throw are all
  // passed over.
  bus.RegisterEventHandler("Ping", {&stays, &Listener::OnEvent});
  engine::Destroy(&gone.Object());
  RunFrames(1);  // `gone` is freed here

  LogCapture log;
  bus.SendEvent("Ping");
  EXPECT_EQ(stays.calls, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"got:Ping"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[EventManager] Handler of event Ping failed: listener broke"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[EventManager] Handler of event Ping failed with an unknown error"));
  // Just the two throwing handlers are reported; skipping a destroyed listener is not an error.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace event_manager_test
