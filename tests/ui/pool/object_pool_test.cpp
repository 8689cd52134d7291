// The object pool: lazy copies, earliest free copy first, parking, and returns routed to the
// pool that made the copy.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/ui/canvas_group.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"
#include "ui/pool/object_pool.hpp"

namespace object_pool_test {

using engine::LogLevel;
using engine::SceneObject;
using Korb::ObjectPool;
using Behaviour = Korb::ObjectPool::PoolBehaviour;
using testing_support::EngineFixture;
using testing_support::LogCapture;

// Counts the activation hooks, which lets a test tell a copy that was really switched on or off
// from one that was only moved or made transparent.
class Cell : public engine::Component {
 public:
  int enables = 0;
  int disables = 0;

 protected:
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public EngineFixture {
 protected:
  // The container is inactive and the board is active, so a copy's parent alone decides whether it
  // can be active in the hierarchy.
  ObjectPoolTest() {
    canvas = ActiveScene().CreateObject("canvas");
    container = ObjectPool::CreatePoolContainer(canvas, "pool_container");
    board = canvas->AddChild(SceneObject::Make("board"));
  }

  // A template that counts its copies; `withGroup` gives the copy its own canvas group.
  engine::Template CellTemplate(bool withGroup = false) {
    // The template captures the fixture and raises `builds` for each copy, so the counter shows
    // whether the pool made a copy or reused one. Names follow it: cell0, cell1 and so on.
    return engine::Template("cell", [this, withGroup] {
      auto object = SceneObject::Make("cell" + std::to_string(builds++));
      object->AddComponent<Cell>();
      if (withGroup) object->AddComponent<engine::ui::CanvasGroup>();
      return object;
    });
  }

  // Returns plain pointers in child order. The parent keeps ownership, so they must not be used
  // after the children are destroyed.
  static std::vector<SceneObject*> ChildrenOf(const SceneObject& parent) {
    std::vector<SceneObject*> out;
    for (const auto& child : parent.Children()) out.push_back(child.get());
    return out;
  }

  SceneObject* canvas = nullptr;
  SceneObject* container = nullptr;
  SceneObject* board = nullptr;
  int builds = 0;
};

TEST_F(ObjectPoolTest, CreatePoolContainerMakesAnInactiveNamedChild) {
  EXPECT_EQ(container->Name(), "pool_container");
  EXPECT_EQ(container->Parent(), canvas);
  EXPECT_FALSE(container->ActiveSelf());
}

TEST_F(ObjectPoolTest, InitialCopiesAreHiddenTheFourthGetMakesANewOneAndReturnedCopiesAreReused) {
  ObjectPool& pool = ObjectPool::AddTo(*container, CellTemplate(), 3);
  ASSERT_EQ(builds, 3);
  const std::vector<SceneObject*> made = ChildrenOf(*container);
  ASSERT_EQ(made.size(), 3u);
  for (SceneObject* copy : made) {
    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_NE(copy->GetComponent<Korb::PoolObject>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<Korb::PoolObject>()->isInPool);
    EXPECT_EQ(copy->GetComponent<Korb::PoolObject>()->pool, &pool);
  }

  std::vector<SceneObject*> handedOut;
  for (int i = 0; i < 3; ++i) {
    // Starts as the opposite of the expected answer, so the check fails if the pool leaves the
    // flag unwritten.
    bool instantiated = true;
    handedOut.push_back(pool.GetObject(board, instantiated));
    EXPECT_FALSE(instantiated);
  }
  EXPECT_EQ(handedOut, made);  // in creation order
  bool instantiated = false;
  SceneObject* fourth = pool.GetObject(board, instantiated);
  EXPECT_TRUE(instantiated);
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(fourth->Parent(), board);

  // Many rounds of return and get make nothing new.
  for (int round = 0; round < 5; ++round) {
    // All four copies are out on the board at this point, so the four gets that follow can be
    // served without a build.
    pool.ReturnAllObjectsToPool();
    for (int i = 0; i < 4; ++i) EXPECT_NE(pool.GetObject(board), nullptr);
  }
  EXPECT_EQ(builds, 4);
}

TEST_F(ObjectPoolTest, GetHandsOutTheEarliestMadeFreeCopy) {
  ObjectPool& pool = ObjectPool::AddTo(*container, CellTemplate(), 3);
  SceneObject* a = pool.GetObject(board);
  SceneObject* b = pool.GetObject(board);
  SceneObject* c = pool.GetObject(board);
  // The copies go back as c, a, b but come out as a, b, c: the order in which they were made
  // decides, not the order of their return.
  ObjectPool::ReturnObjectToPool(c);
  ObjectPool::ReturnObjectToPool(a);
  ObjectPool::ReturnObjectToPool(b);
  EXPECT_EQ(pool.GetObject(board), a);
  EXPECT_EQ(pool.GetObject(board), b);
  EXPECT_EQ(pool.GetObject(board), c);
}

TEST_F(ObjectPoolTest, GettingAndReturningRunTheActivationHooksAndMoveTheCopy) {
  ObjectPool& pool = ObjectPool::AddTo(*container, CellTemplate(), 1);
  Cell* cell = pool.GetObject<Cell>(board);
  ASSERT_NE(cell, nullptr);
  // The copy was built under the inactive container, so the move to the board is what enables it
  // for the first time.
  EXPECT_EQ(cell->enables, 1);  // none while it waited in the pool
  EXPECT_TRUE(cell->Object().ActiveInHierarchy());
  EXPECT_EQ(cell->Object().Parent(), board);

  // The call names no pool; the copy's own PoolObject leads back to the one that made it.
  ObjectPool::ReturnObjectToPool(&cell->Object());
  EXPECT_EQ(cell->disables, 1);
  EXPECT_EQ(cell->Object().Parent(), container);
  EXPECT_FALSE(cell->Object().ActiveSelf());
  EXPECT_TRUE(cell->Object().GetComponent<Korb::PoolObject>()->isInPool);
}

TEST_F(ObjectPoolTest, ReturningAllWhenAllArePooledChangesNothing) {
  ObjectPool& pool = ObjectPool::AddTo(*container, CellTemplate(), 3);
  const std::vector<SceneObject*> before = ChildrenOf(*container);
  pool.ReturnAllObjectsToPool();
  pool.ReturnAllObjectsToPool();
  // Comparing the children in order also catches a return that takes out a parked copy and adds it
  // again at the end.
  EXPECT_EQ(ChildrenOf(*container), before);
  for (SceneObject* copy : before) {
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(copy->GetComponent<Korb::PoolObject>()->isInPool);
    EXPECT_EQ(copy->GetComponent<Cell>()->enables, 0);
    EXPECT_EQ(copy->GetComponent<Cell>()->disables, 0);
  }
  EXPECT_EQ(builds, 3);
}

TEST_F(ObjectPoolTest, TransparentCopiesStayActiveButCannotBeSeenOrTouched) {
  // Kept under an active object: visibility is the canvas group's alone.
  ObjectPool& pool = ObjectPool::AddTo(*board, CellTemplate(), 2, Behaviour::MakeTransparent);
  // The board is active, so these copies are active while they wait; alpha 0 and the two
  // switched-off flags do the hiding.
  for (SceneObject* copy : pool.Objects()) {
    EXPECT_TRUE(copy->ActiveInHierarchy());
    auto* group = copy->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
  }
  // With no parent given, the get only has to turn the canvas group back on.
  SceneObject* copy = pool.GetObject();
  auto* group = copy->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
  // The one enable dates from the copy's creation under the active board; handing it out added
  // none.
  EXPECT_EQ(copy->GetComponent<Cell>()->enables, 1);

  ObjectPool::ReturnObjectToPool(copy);
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(copy->GetComponent<Cell>()->disables, 0);
}

TEST_F(ObjectPoolTest, ATemplatesOwnCanvasGroupIsUsedRatherThanASecondOne) {
  ObjectPool& pool = ObjectPool::AddTo(*board, CellTemplate(true), 1, Behaviour::MakeTransparent);
  SceneObject* copy = pool.GetObject();
  std::vector<engine::ui::CanvasGroup*> groups;
  // The search covers the whole copy, so a second group added to a child would be counted as well.
  copy->GetComponentsInChildren(groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(copy->GetComponent<Korb::PoolObject>()->canvasGroup.Get(), groups[0]);
}

TEST_F(ObjectPoolTest, ACopyGoesBackToThePoolThatMadeIt) {
  SceneObject* otherContainer = ObjectPool::CreatePoolContainer(canvas, "other_container");
  ObjectPool& first = ObjectPool::AddTo(*container, CellTemplate(), 1);
  ObjectPool& second = ObjectPool::AddTo(*otherContainer, CellTemplate(), 1);
  SceneObject* fromFirst = first.GetObject(board);
  SceneObject* fromSecond = second.GetObject(board);

  ObjectPool::ReturnObjectToPool(fromFirst);
  // This form takes the PoolObject itself and is called on the pool that made the copy; the call
  // above finds the pool from the object.
  second.ReturnObjectToPool(*fromSecond->GetComponent<Korb::PoolObject>());
  EXPECT_EQ(fromFirst->Parent(), container);
  EXPECT_EQ(fromSecond->Parent(), otherContainer);

  // Handed to the wrong pool, a copy still goes home.
  SceneObject* again = first.GetObject(board);
  ASSERT_EQ(again, fromFirst);
  // Called on `second` with a copy of `first`: the copy's own record of its pool wins over the
  // pool the call was made on.
  second.ReturnObjectToPool(*again->GetComponent<Korb::PoolObject>());
  EXPECT_EQ(again->Parent(), container);
  // Each pool hands out its own copy again, and `builds` staying at 2 shows that neither had lost
  // one.
  EXPECT_EQ(first.GetObject(board), fromFirst);
  EXPECT_EQ(second.GetObject(board), fromSecond);
  EXPECT_EQ(builds, 2);
}

TEST_F(ObjectPoolTest, AnObjectNoPoolMadeIsLeftWhereItIsWithAWarning) {
  SceneObject* stranger = board->AddChild(SceneObject::Make("stranger"));
  LogCapture log;
  ObjectPool::ReturnObjectToPool(stranger);
  // Exactly one line, so the stray return warns once and logs nothing else.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text, "[ObjectPool] ReturnToPool: stranger does not belong to any pool.");
  EXPECT_EQ(stranger->Parent(), board);
  EXPECT_TRUE(stranger->ActiveSelf());
}

// A copy handed out lives on under its new parent when its pool goes (the pool alone, or the object
// it sits on with the copies parked there). Until the end of that frame the pool is still there and
// takes a copy back, which then goes with it; after it, a copy belongs to no pool.
TEST_F(ObjectPoolTest, ACopyThatOutlivesItsPoolBelongsToNoPool) {
  for (const bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "the pool's object destroyed" : "the pool destroyed");
    SceneObject* host = canvas->AddChild(SceneObject::Make("host"));
    // Starting with no copies, the pool builds both on demand, straight for the board.
    ObjectPool& pool = ObjectPool::AddTo(*host, CellTemplate(), 0);
    SceneObject* kept = pool.GetObject(board);
    // Held by handle because in the second round this copy is destroyed with the host, and a plain
    // pointer would be left dangling.
    engine::Handle<SceneObject> returnedLate = pool.GetObject(board);
    engine::Handle<ObjectPool> handle = &pool;
    if (wholeObject) {
      engine::Destroy(host);
    } else {
      engine::Destroy(&pool);
    }
    // Destruction waits for the end of the frame, so this return must come before RunFrames to
    // meet a pool that is still there.
    ObjectPool::ReturnObjectToPool(returnedLate.Get());
    EXPECT_EQ(returnedLate->Parent(), host) << "a pool whose destruction is pending still takes copies";
    RunFrames(1);
    EXPECT_FALSE(handle);
    // With the pool alone destroyed the host stays, and so does the copy parked under it; with the
    // host destroyed both go.
    EXPECT_EQ(static_cast<bool>(returnedLate), !wholeObject) << "a copy parked on a destroyed object goes with it";

    LogCapture log;
    ObjectPool::ReturnObjectToPool(kept);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[ObjectPool] ReturnToPool: " + kept->Name() + " does not belong to any pool."));
    EXPECT_EQ(kept->Parent(), board);
    EXPECT_TRUE(kept->ActiveSelf());
    // The copy's link to its pool reads as empty once the pool is gone, which is why the return
    // above ends in the warning.
    EXPECT_FALSE(kept->GetComponent<Korb::PoolObject>()->pool);
  }
}

TEST_F(ObjectPoolTest, DestroyAllObjectsDestroysEveryCopyAndLaterGetsMakeNewOnes) {
  ObjectPool& pool = ObjectPool::AddTo(*container, CellTemplate(), 2);
  engine::Handle<SceneObject> handedOut = pool.GetObject(board);
  // The first copy is already on the board, so index 1 is the one still waiting: one handle for
  // each state.
  engine::Handle<SceneObject> pooled = pool.Objects()[1];
  pool.DestroyAllObjects();
  // The copies are destroyed at the end of a frame, so the handles are checked only after one has
  // run.
  RunFrames(1);
  EXPECT_FALSE(handedOut);
  EXPECT_FALSE(pooled);
  EXPECT_EQ(container->ChildCount(), 0u);

  bool instantiated = false;
  EXPECT_NE(pool.GetObject(instantiated), nullptr);
  EXPECT_TRUE(instantiated);
  // Two initial copies and the one made after the clearing give 3.
  EXPECT_EQ(builds, 3);
}

}  // namespace object_pool_test
