/*
 * Drives a CallbackList through calls whose callbacks change, re-enter or destroy it, and compares
 * the letters they wrote with the expected order.
 */
#include "engine/core/CallbackList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CallbackList, RemovalsDuringACallCountAtOnceAndAdditionsFromTheNextCall) {
    CallbackList<> list;
    std::string calls;
    Subscription first{};
    Subscription second{};
    first = list.Add([&] {
        list.Remove(first);
        list.Remove(second);
        for (int i = 0; i < 3; ++i)
            list.Add([&] { calls += 'n'; });
        calls += 'a';
    });
    second = list.Add([&] { calls += 'b'; });
    list.Add([&] { calls += 'c'; });

    // Gives "ac": b is gone before its turn and the three n wait. The next call gives "cnnn".
    list.Invoke();
    list.Remove(first);
    list.Invoke();
    EXPECT_EQ(calls, "accnnn");
}

TEST(CallbackList, ACallbackMayInvokeTheListAgainAndDestroyIt) {
    auto list = std::make_unique<CallbackList<int>>();
    std::string calls;
    list->Add([&](int depth) {
        if (depth == 0) {
            list->Invoke(1);
            // The lambda belongs to the list but reads its captures after this, so a running
            // callback must outlive the list. The outer call then ends without "b0".
            list.reset();
        }
        calls += "a" + std::to_string(depth);
    });
    list->Add([&](int depth) { calls += "b" + std::to_string(depth); });
    list->Invoke(0);
    EXPECT_EQ(calls, "a1b1a0");
}

TEST(CallbackList, ASubscriptionEndsWithItsOwner) {
    CallbackList<> list;
    auto owner = std::make_unique<HandleTarget>();
    int calls = 0;
    list.Add(*owner, [&] { ++calls; });
    list.Invoke();
    owner.reset();
    EXPECT_TRUE(list.IsEmpty());
    list.Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
