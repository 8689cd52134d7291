// The listener lists of the outside services: listeners hear in the order they came, a subscription
// that ends takes its listener off (also during a round, and after the service has gone), and one
// added during a round hears the next.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/listener_list.hpp"

namespace {

struct Listener {
  std::function<void()> onCall;
  int calls = 0;
  void Call() {
    ++calls;
    if (onCall) onCall();
  }
};

TEST(ListenerListTest, ASubscriptionHoldsItsListenerOnTheListUntilItEnds) {
  platform::ListenerList<Listener> list;
  Listener first;
  Listener second;
  Listener late;
  platform::ListenerSubscription a = list.Add(first);
  platform::ListenerSubscription b = list.Add(second);
  platform::ListenerSubscription c;
  // The first listener drops the second and adds a third in the middle of a round.
  first.onCall = [&] {
    b.Cancel();
    if (!c.Active()) c = list.Add(late);
  };
  list.Notify([](Listener& l) { l.Call(); });
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 0) << "dropped before its turn";
  EXPECT_EQ(late.calls, 0) << "added during the round: hears the next";
  list.Notify([](Listener& l) { l.Call(); });
  EXPECT_EQ(late.calls, 1);
  EXPECT_TRUE(list.Contains(late));
  EXPECT_FALSE(list.Contains(second));

  platform::ListenerSubscription moved = std::move(a);  // the listener stays, with the new owner
  EXPECT_EQ(list.Count(), 2u);
  moved = {};
  EXPECT_EQ(list.Count(), 1u);
}

TEST(ListenerListTest, ASubscriptionMayOutliveItsService) {
  Listener listener;
  platform::ListenerSubscription subscription;
  {
    platform::ListenerList<Listener> list;
    subscription = list.Add(listener);
  }
  EXPECT_TRUE(subscription.Active());
  subscription.Cancel();  // the list is gone: nothing to do, nothing touched
  EXPECT_FALSE(subscription.Active());
}

}  // namespace
