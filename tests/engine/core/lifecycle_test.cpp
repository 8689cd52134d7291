// The order of lifecycle hooks is a contract the game relies on.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/ui_builder.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using testing_support::EngineFixture;

// Drives an engine frame by frame and compares the hooks that ran with an expected list of
// "label.Hook" strings. Components named Recorder write those strings through this pointer into
// the journal of the running LifecycleTest, so a Recorder must not run a hook without that
// fixture. The usual path is to build objects, run frames, clear the journal to drop the setup
// hooks, act, and compare. Small helper components act from inside a hook, destroying, spawning or
// loading while a frame is under way. The last test checks update order with its own list of ticks
// instead of the journal.
std::vector<std::string>* gJournal = nullptr;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Counts every call but journals only the first, so the expected lists stay the same length
  // however many frames a test runs. A component that merely goes on updating therefore adds
  // nothing after a journal.clear().
  void Update() override {
    ++updates;
    if (updates == 1) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  // One hook serves both directions; the journal tells them apart as "Pause" and "Resume".
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Dereferences gJournal without a check, so the fixture must have set it. Protected rather than
  // private because PointerProbe adds its own entries with it.
  void Note(const char* hook) { gJournal->push_back(label_ + "." + hook); }

 private:
  std::string label_;
};

class LifecycleTest : public EngineFixture {
 protected:
  LifecycleTest() { gJournal = &journal; }
  // The engine goes first, by hand: engine_ belongs to the base class and would otherwise be
  // destroyed after journal, and the OnDisable and OnDestroy hooks of objects still alive would
  // write into a dead vector. The pointer is cleared last, since those hooks still need it.
  ~LifecycleTest() override {
    engine_.reset();
    gJournal = nullptr;
  }
  std::vector<std::string> journal;
};

// Filters by ending and keeps the order of the entries, so a test can check one hook across
// several labels.
std::vector<std::string> Matching(const std::vector<std::string>& all, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& entry : all) {
    // The length test comes first because the unsigned subtraction would wrap for an entry shorter
    // than the suffix. For "root.Start" and ".Start" the comparison begins at 10 - 6 = 4.
    if (entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
      out.push_back(entry);
    }
  }
  return out;
}

TEST_F(LifecycleTest, SceneLoadRunsEveryCreationHookBeforeAnyActivationAndStartsOnTheNextFrame) {
  engine_->Scenes().AddToBuild("main", [](engine::Scene& scene) {
    auto a = engine::SceneObject::Make("a");
    a->AddComponent<Recorder>("a");
    auto hidden = engine::SceneObject::Make("hidden");
    hidden->AddComponent<Recorder>("hidden");
    hidden->SetActive(false);
    a->AddChild(hidden);
    scene.AddRoot(a);
    scene.CreateObject("b")->AddComponent<Recorder>("b");
  });
  // True means the request was accepted; the scene is not built until the frame below ends.
  ASSERT_TRUE(engine_->Scenes().LoadScene("main"));
  RunFrames(1);  // the load happens at the end of this frame
  // Awake goes down the tree, parent before child and root by root, and includes the inactive
  // object. OnEnable follows as a second round that leaves "hidden" out.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "hidden.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));

  journal.clear();
  RunFrames(1);
  // Both Starts come before the first Update: starting is a pass of its own, not something done
  // just ahead of each component's update.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));

  // The inactive object starts at the frame after its first activation, then updates.
  journal.clear();
  engine::SceneObject* hidden = engine::FindObject("a/hidden");
  EXPECT_EQ(hidden, nullptr) << "inactive objects are not found";
  // Reached through its parent, since a search by path skips it while it is inactive.
  hidden = ActiveScene().Root(0)->Child(0);
  hidden->SetActive(true);
  // No frame has run since SetActive, so OnEnable is called inside it, while Start waits for the
  // next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"hidden.OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"hidden.OnEnable", "hidden.Start", "hidden.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndItsInactiveChildStaysUnstarted) {
  auto root = engine::SceneObject::Make("root");
  root->AddComponent<Recorder>("root");
  auto child = engine::SceneObject::Make("child");
  child->AddComponent<Recorder>("child");
  root->AddChild(child);
  engine::SceneObject* live = ActiveScene().AddRoot(root);
  live->SetActive(false);  // before the first frame: neither has started
  RunFrames(3);
  EXPECT_TRUE(Matching(journal, ".Start").empty());
  // The parent's OnDisable comes before the child's, though SetActive was called on the parent
  // alone.
  EXPECT_EQ(Matching(journal, ".OnDisable"), (std::vector<std::string>{"root.OnDisable", "child.OnDisable"}));

  // Disabling only the component (not the object) also withholds Start until it is enabled again.
  live->SetActive(true);
  // The child's object stays active in the hierarchy here; the component's own switch is enough to
  // hold Start back while the root's goes ahead.
  live->Child(0)->GetComponent<Recorder>()->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(Matching(journal, ".Start"), (std::vector<std::string>{"root.Start"}));
  live->Child(0)->GetComponent<Recorder>()->SetEnabled(true);
  RunFrames(1);
  // The list covers the whole test, so it also shows that the root did not start a second time.
  EXPECT_EQ(Matching(journal, ".Start"), (std::vector<std::string>{"root.Start", "child.Start"}));
}

TEST_F(LifecycleTest, AChildAddedUnderALiveButInactiveParentWakesButIsNotEnabled) {
  engine::SceneObject* parked = ActiveScene().CreateObject("parked");
  parked->SetActive(false);
  RunFrames(1);
  auto child = engine::SceneObject::Make("child");
  auto& recorder = child->AddComponent<Recorder>("child");
  parked->AddChild(child);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(recorder.IsActiveAndEnabled());
  RunFrames(2);
  // Joining a live scene is enough for Awake, even under an inactive parent. OnEnable and Start
  // need the whole chain of parents active, and two frames do not change that.
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake"}));

  parked->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start", "child.Update"}));
}

// A pointer target that, on its press, can bring another one alive.
class PointerProbe : public Recorder, public engine::ui::IPointerDownHandler {
 public:
  using Recorder::Recorder;
  std::function<void()> onPress;

  // Notes the press before running onPress, so hooks set off by the callback appear after it in
  // the journal.
  void OnPointerDown(engine::ui::PointerEventData& /*event*/) override {
    Note("OnPointerDown");
    if (onPress) onPress();
  }
};

TEST_F(LifecycleTest, AComponentAddedBetweenFramesStartsBeforeItHearsTheNextFramesInput) {
  engine::SceneObject* canvas = ActiveScene().AddRoot(engine::ui::MakeCanvas("Canvas"));
  engine::SceneObject* first = canvas->AddChild(engine::ui::MakeImage("first", engine::ui::kWhite));
  engine::ui::Centre(engine::ui::RectOf(*first), {200, 200}, {-300, 0});
  engine::SceneObject* second = canvas->AddChild(engine::ui::MakeImage("second", engine::ui::kWhite));
  engine::ui::Centre(engine::ui::RectOf(*second), {200, 200}, {300, 0});
  RunFrames(1);

  // `first` gets its listener between frames; its press brings `second`'s alive, and another
  // finger presses `second` in the same frame.
  auto& probe = first->AddComponent<PointerProbe>("first");
  probe.onPress = [second] { second->AddComponent<PointerProbe>("second"); };
  const engine::ui::Vec2 firstAt = engine::ui::RectOf(*first).ScreenCenter();
  const engine::ui::Vec2 secondAt = engine::ui::RectOf(*second).ScreenCenter();
  backend_->InjectPointer(platform::InputEvent::Type::PointerDown, firstAt.x, firstAt.y, 0);
  // The last argument differs from the line above, 1 against 0, which makes this a second finger
  // rather than a repeated press of the first.
  backend_->InjectPointer(platform::InputEvent::Type::PointerDown, secondAt.x, secondAt.y, 1);
  RunFrames(1);
  // "second" does not exist as a listener when the frame begins. It is created, enabled and
  // started between the two presses, so pending Starts are run between input events and not just
  // once per frame. Updates follow after all the input.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "first.OnEnable", "first.Start", "first.OnPointerDown",
                                               "second.Awake", "second.OnEnable", "second.Start",
                                               "second.OnPointerDown", "first.Update", "second.Update"}));
}

TEST_F(LifecycleTest, QuitRunsPauseQuitAndDestroyHooksOnce) {
  ActiveScene().CreateObject("a")->AddComponent<Recorder>("a");
  RunFrames(2);
  journal.clear();
  engine_->Shutdown();
  // The repeated call must add nothing to the journal: the expected list holds one of each hook.
  engine_->Shutdown();
  // Quitting pauses first, then quits, and only then disables and destroys.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Pause", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, PauseAndResumeEventsReachActiveComponentsOnceEach) {
  ActiveScene().CreateObject("a")->AddComponent<Recorder>("a");
  engine::SceneObject* off = ActiveScene().CreateObject("off");
  off->AddComponent<Recorder>("off");
  off->SetActive(false);
  RunFrames(1);
  journal.clear();
  platform::InputEvent pause;
  pause.type = platform::InputEvent::Type::Pause;
  backend_->Inject(pause);
  backend_->Inject(pause);  // a second focus loss while paused is not a second pause
  platform::InputEvent resume;
  resume.type = platform::InputEvent::Type::Resume;
  backend_->Inject(resume);
  RunFrames(1);
  // The suffix "e" catches both "Pause" and "Resume" from either label, so an "off.Pause" would
  // show up here. "Update" ends in "e" too, but the first one was journaled before the clear.
  EXPECT_EQ(Matching(journal, "e"), (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

// ---------------------------------------------------------------------------------------------

class Destroyer : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> target;
  engine::Handle<Recorder> targetRecorder;

 protected:
  void Update() override {
    // Get gives null once the target is gone, so later frames skip the block and the flag keeps
    // what it saw in the frame of the call.
    if (engine::SceneObject* object = target.Get()) {
      engine::Destroy(object);
      sawTargetAfterDestroyCall = target.Get() != nullptr;
    }
  }

 public:
  bool sawTargetAfterDestroyCall = false;
};

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrameAndHandlesThenReadNull) {
  engine::SceneObject* victim = ActiveScene().CreateObject("victim");
  auto& recorder = victim->AddComponent<Recorder>("victim");
  victim->AddChild(engine::SceneObject::Make("child"))->AddComponent<Recorder>("child");
  auto& destroyer = ActiveScene().CreateObject("destroyer")->AddComponent<Destroyer>();
  destroyer.target = victim;
  destroyer.targetRecorder = &recorder;
  // Taken while the child is alive, to show that destroying a parent empties handles to its
  // children as well.
  engine::Handle<engine::SceneObject> child = victim->Child(0);

  RunFrames(1);
  EXPECT_TRUE(destroyer.sawTargetAfterDestroyCall) << "the object lives until the end of the frame";
  EXPECT_EQ(destroyer.target.Get(), nullptr);
  EXPECT_EQ(destroyer.targetRecorder.Get(), nullptr);
  EXPECT_EQ(child.Get(), nullptr);
  EXPECT_EQ(ActiveScene().RootCount(), 1u);
  // Parent before child, as with OnDisable.
  EXPECT_EQ(Matching(journal, ".OnDestroy"), (std::vector<std::string>{"victim.OnDestroy", "child.OnDestroy"}));
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(true), nullptr);
  RunFrames(2);  // nothing touches the freed objects
}

// Reaches through a handle every frame, the careless way.
class CarelessReader : public engine::Component {
 public:
  engine::Handle<Recorder> target;
  int updates = 0;

 protected:
  void Update() override {
    ++updates;
    // Adding zero changes nothing; the point is the arrow, which throws when the target is gone.
    // The exception leaves Update, and the engine logs it with the object's name.
    target->updates += 0;
  }
};

TEST_F(LifecycleTest, DereferencingAHandleToADestroyedTargetThrowsAndTheHookLogsIt) {
  engine::SceneObject* victim = ActiveScene().CreateObject("victim");
  auto& reader = ActiveScene().CreateObject("reader")->AddComponent<CarelessReader>();
  reader.target = &victim->AddComponent<Recorder>("victim");
  // A copy made while the target lives. It must notice the destruction just as the reader's own
  // handle does.
  engine::Handle<Recorder> kept = reader.target;
  RunFrames(1);
  engine::Destroy(victim);
  RunFrames(1);
  EXPECT_THROW(*kept, std::logic_error);
  EXPECT_THROW(kept->updates += 1, std::logic_error);

  testing_support::LogCapture log;
  RunFrames(2);
  // The count goes up before the dereference that throws, so it includes failed updates: 1 + 1 + 2
  // frames = 4. A component whose hook throws is still called in the next frame.
  EXPECT_EQ(reader.updates, 4) << "the frame goes on";
  EXPECT_EQ(log.CountContaining("[Engine] Update failed on 'reader': [Handle] The target of this handle is missing"),
            2u);
}

class SelfDestroyOnStart : public engine::Component {
 protected:
  // Destruction waits for the end of the frame, so the component outlives its own Start call.
  void Start() override { engine::Destroy(&Object()); }
  void Update() override { ++updates; }

 public:
  int updates = 0;
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrameAndCanDestroyItselfInStart) {
  class Spawner : public engine::Component {
   protected:
    void Update() override {
      // Update runs every frame; the flag keeps it to one spawn, or the root count at the end
      // would not return to 1.
      if (spawned) return;
      spawned = true;
      engine::Instantiate(engine::Template("spawned", [] {
        auto object = engine::SceneObject::Make("spawned");
        object->AddComponent<SelfDestroyOnStart>();
        return object;
      }));
    }

   public:
    bool spawned = false;
  };
  ActiveScene().CreateObject("spawner")->AddComponent<Spawner>();
  RunFrames(1);
  // The spawner and the new object. Had Start already run in this frame, the object would have
  // destroyed itself and the count would be 1.
  ASSERT_EQ(ActiveScene().RootCount(), 2u);
  engine::Handle<SelfDestroyOnStart> spawned = engine::FindObjectOfType<SelfDestroyOnStart>();
  ASSERT_TRUE(spawned);
  RunFrames(1);
  EXPECT_FALSE(spawned);
  EXPECT_EQ(ActiveScene().RootCount(), 1u);
}

// ---------------------------------------------------------------------------------------------

class Keeper : public engine::Component {
 protected:
  // Marks the object during the build of its scene, well before a later load decides what to
  // remove.
  void Awake() override { engine::DontDestroyOnLoad(Object()); }
};

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndReplacesTheRest) {
  engine_->Scenes().AddToBuild("first", [](engine::Scene& scene) {
    engine::SceneObject* keeper = scene.CreateObject("keeper");
    keeper->AddComponent<Keeper>();
    keeper->AddComponent<Recorder>("keeper");
    scene.CreateObject("local")->AddComponent<Recorder>("local");
  });
  engine_->Scenes().AddToBuild(
      "second", [](engine::Scene& scene) { scene.CreateObject("fresh")->AddComponent<Recorder>("fresh"); });
  // Index 0 is the scene registered first, here "first". One frame loads it at its end and the
  // second starts its objects, so the setup hooks are over before the clear.
  engine_->Scenes().LoadScene(0);
  RunFrames(2);
  engine::Handle<engine::SceneObject> keeper = engine::FindObject("keeper");
  ASSERT_TRUE(keeper);
  journal.clear();

  // An unknown name is refused with false and does not stand in the way of the load that follows.
  EXPECT_FALSE(engine_->Scenes().LoadScene("missing"));
  ASSERT_TRUE(engine_->Scenes().LoadScene("second"));
  RunFrames(2);
  EXPECT_TRUE(keeper) << "persistent object survives";
  EXPECT_EQ(engine::FindObject("local"), nullptr);
  EXPECT_NE(engine::FindObject("fresh"), nullptr);
  EXPECT_EQ(ActiveScene().Name(), "second");
  // The keeper's and the fresh object's; the one on "local" is gone.
  EXPECT_EQ(engine::CountObjectsOfType<Recorder>(), 2u);
  // The keeper neither restarts nor is destroyed; the local object is torn down before the new scene wakes.
  EXPECT_EQ(journal, (std::vector<std::string>{"local.OnDisable", "local.OnDestroy", "fresh.Awake", "fresh.OnEnable",
                                               "fresh.Start", "fresh.Update"}));
}

// Asks for a scene while its own scene is being built.
class HandOn : public engine::Component {
 public:
  explicit HandOn(std::string next) : next_(std::move(next)) {}

 protected:
  // Runs while the scene manager is still in the middle of a load, so the request has to be taken
  // up after the current build.
  void Awake() override { engine::Engine::Current()->Scenes().LoadScene(next_); }

 private:
  std::string next_;
};

TEST_F(LifecycleTest, ScenesThatHandOnWhileBuiltPassInOneFrameAndALoopStopsAfterOneLoadPerScene) {
  // Makes a scene builder that captures the two pointers, not the text. The builder runs later, so
  // pass string literals, which live as long as the program.
  auto handOn = [](const char* name, const char* next) {
    return [name, next](engine::Scene& scene) { scene.CreateObject(name)->AddComponent<HandOn>(next); };
  };
  engine_->Scenes().AddToBuild("first", handOn("first", "second"));
  engine_->Scenes().AddToBuild("second", handOn("second", "first"));  // hands back: a loop
  engine_->Scenes().AddToBuild("last", [](engine::Scene& scene) { scene.CreateObject("last"); });
  engine_->Scenes().LoadScene("first");
  RunFrames(1);
  // Three scenes are registered, so the frame stops after three loads. The third build of the loop
  // asks for "second" again, and that request is the one left pending.
  EXPECT_EQ(ActiveScene().Name(), "first") << "first, second, first again: three loads, the build's count";
  EXPECT_TRUE(engine_->Scenes().HasPendingLoad()) << "the rest waits for the next frame";

  engine_->Scenes().AddToBuild("entry", handOn("entry", "last"));
  engine_->Scenes().LoadScene("entry");
  RunFrames(1);
  // A chain that ends is followed to its end within one frame, and the scene passed through leaves
  // no objects behind.
  EXPECT_EQ(ActiveScene().Name(), "last");
  EXPECT_NE(engine::FindObject("last"), nullptr);
  EXPECT_EQ(engine::FindObject("entry"), nullptr);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDeactivatesAndBack) {
  engine::SceneObject* parked = ActiveScene().CreateObject("parked");
  parked->SetActive(false);
  engine::SceneObject* item = ActiveScene().CreateObject("item");
  item->AddComponent<Recorder>("item");
  RunFrames(1);
  journal.clear();
  item->SetParent(parked);
  EXPECT_FALSE(item->ActiveInHierarchy());
  // Being under an inactive parent changes the effective state, not the object's own flag, which
  // is why it comes back by itself when moved out.
  EXPECT_TRUE(item->ActiveSelf());
  item->SetParent(nullptr);
  EXPECT_TRUE(item->ActiveInHierarchy());
  // No frame runs after the clear, so both hooks are called inside SetParent. Moving back to the
  // root brings no second Awake.
  EXPECT_EQ(journal, (std::vector<std::string>{"item.OnDisable", "item.OnEnable"}));
  EXPECT_EQ(ActiveScene().RootCount(), 2u);
}

}  // namespace

// The world walks only components with an update that are live; one that leaves (switched off) and
// comes back, or comes alive in the middle of a pass, keeps its place in registration order.
class Ticker : public engine::Component {
 public:
  // Keeps a reference to the caller's list, so the list must outlive every frame in which this
  // component updates.
  Ticker(std::string label, std::vector<std::string>& ticks) : label_(std::move(label)), ticks_(ticks) {}
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // Recorded before the callback, so the list gives the order of the walk even when the callback
    // switches other components on or off.
    ticks_.push_back(label_);
    if (onUpdate) onUpdate();
  }

 private:
  std::string label_;
  std::vector<std::string>& ticks_;
};

TEST_F(LifecycleTest, UpdatesKeepRegistrationOrderWhenComponentsLeaveAndComeBack) {
  std::vector<std::string> ticks;
  engine::SceneObject* a = ActiveScene().CreateObject("a");
  engine::SceneObject* b = ActiveScene().CreateObject("b");
  engine::SceneObject* c = ActiveScene().CreateObject("c");
  engine::SceneObject* d = ActiveScene().CreateObject("d");
  Ticker& ta = a->AddComponent<Ticker>("a", ticks);
  b->AddComponent<Ticker>("b", ticks);
  Ticker& tc = c->AddComponent<Ticker>("c", ticks);
  d->AddComponent<Ticker>("d", ticks);
  b->SetActive(false);  // never started: it joins at its first activation
  RunFrames(1);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "c", "d"}));

  c->GetComponent<Ticker>()->SetEnabled(false);
  RunFrames(1);
  ticks.clear();
  // During a pass: "c" comes back behind the running "a" (updates this frame, in its place);
  // switching "a" off and on again from "c" must not make "a" or "c" run twice.
  ta.onUpdate = [&] {
    b->SetActive(true);
    tc.SetEnabled(true);
    ta.onUpdate = nullptr;
  };
  tc.onUpdate = [&] {
    // "a" has already updated in this pass, so leaving and rejoining must not earn it another
    // turn.
    a->SetActive(false);
    a->SetActive(true);
    tc.onUpdate = nullptr;
  };
  RunFrames(1);
  // "b" came alive this frame: it starts at the next frame, so it waits.
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "c", "d"}));
  ticks.clear();
  RunFrames(1);
  // "b" was the last to come alive but was registered second, and it runs second: the place comes
  // from registration, not from activation.
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b", "c", "d"}));
}
