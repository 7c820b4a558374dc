/*
 * Tests a scope-based state container, in which providers build their values lazily and separately
 * in each Scope. A ControllerProvider exposes a controller whose setState publishes to listeners,
 * and derived providers that watch another entry are rebuilt when that entry changes. The
 * providers are file-level constants shared by every test, while entries live in the Scope, so
 * each test starts fresh. The one shared mutable value is countBuilds, which the counting tests
 * reset first. A listen call returns a subscription, and resetting it stops further callbacks.
 */
#include "state/scope.h"
#include "state/unimplemented_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace olvane::state;

namespace {

// Shared by all tests and never reset by the Scope, so every test that checks it sets it to 0
// first.
int countBuilds = 0;

// Counts each real build, so a test can tell a fresh build from a kept entry or an override.
const Provider<int> baseProvider("baseProvider", [](Ref&) {
    ++countBuilds;
    return 1;
});

// Always throws, so this provider can only be read where an override supplies its value.
const Provider<std::string> mustOverrideProvider("mustOverrideProvider", [](Ref&) -> std::string {
    throw UnimplementedError("mustOverrideProvider must be overridden");
});

class CounterController : public Controller<int> {
public:
    // The initial state is ten times baseProvider: 10 normally, and 4 * 10 = 40 when baseProvider
    // is overridden with 4.
    explicit CounterController(Ref& ref) : Controller(ref.read(baseProvider) * 10) {}
    void increment() { setState(state() + 1); }
    // Sets an equal value; the parity test uses it to show that this causes no change downstream.
    void keep() { setState(state()); }
};

const ControllerProvider<CounterController> counterProvider("counterProvider");

// Derived entry: parity of the counter, recomputed only when the counter changes.
const Provider<bool> counterIsEvenProvider("counterIsEvenProvider", [](Ref& ref) {
    // Watching, unlike read, makes this entry follow the counter: 10 gives true, 11 gives false.
    return ref.watch(counterProvider) % 2 == 0;
});

}  // namespace

TEST(StateContainer, CreatesAnEntryOnFirstUseAndKeepsIt) {
    countBuilds = 0;
    Scope scope;
    // Constructing a Scope builds nothing; the first read does, and the second read reuses it, so
    // the count stays 1.
    EXPECT_EQ(countBuilds, 0);
    EXPECT_EQ(scope.read(baseProvider), 1);
    EXPECT_EQ(scope.read(baseProvider), 1);
    EXPECT_EQ(countBuilds, 1);
}

TEST(StateContainer, ScopesDoNotShareEntries) {
    Scope first;
    Scope second;
    // Only first's counter moves to 11; second builds its own from baseProvider and stays at 10.
    first.controller(counterProvider).increment();
    EXPECT_EQ(first.read(counterProvider), 11);
    EXPECT_EQ(second.read(counterProvider), 10);
}

TEST(StateContainer, AnOverrideReplacesTheBuildInItsScope) {
    countBuilds = 0;
    // counterProvider has no override, but its constructor reads the overridden baseProvider, so
    // it starts at 40 and the counting build never runs.
    Scope scope({baseProvider.overrideWithValue(4), mustOverrideProvider.overrideWithValue("set")});
    EXPECT_EQ(scope.read(baseProvider), 4);
    EXPECT_EQ(scope.read(mustOverrideProvider), "set");
    EXPECT_EQ(scope.read(counterProvider), 40);
    EXPECT_EQ(countBuilds, 0);
}

TEST(StateContainer, AFailingBuildReportsItsMessageEveryTime) {
    Scope scope;
    // The second attempt shows that a failed build is retried or rethrown with the same message,
    // not turned into another error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            scope.read(mustOverrideProvider);
            FAIL() << "the read should fail";
        } catch (const UnimplementedError& error) {
            EXPECT_STREQ(error.what(), "mustOverrideProvider must be overridden");
        }
    }
}

TEST(StateContainer, ControllerPublishesToObserversAtOnce) {
    Scope scope;
    std::vector<int> seen;
    auto subscription = scope.listen(counterProvider, [&](const int& value) { seen.push_back(value); });
    scope.controller(counterProvider).increment();
    scope.controller(counterProvider).increment();
    // The listener gets only changes, not the value 10 it subscribed at.
    EXPECT_EQ(seen, (std::vector<int>{11, 12}));
    subscription.reset();
    // After the reset the value 13 is no longer delivered, so the count stays at 2.
    scope.controller(counterProvider).increment();
    EXPECT_EQ(seen.size(), 2u);
}

TEST(StateContainer, DerivedEntryRecomputesAndNotifiesOnlyOnARealChange) {
    Scope scope;
    std::vector<bool> seen;
    auto subscription = scope.listen(counterIsEvenProvider, [&](const bool& even) { seen.push_back(even); });
    // Builds parity from 10 as even; this first value does not reach the listener.
    EXPECT_TRUE(scope.read(counterIsEvenProvider));
    auto& counter = scope.controller(counterProvider);
    counter.increment();  // 11: odd
    counter.keep();       // still odd: no notification
    counter.increment();  // 12: even
    // 11 gives false; keep leaves it false with no callback; 12 gives true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(scope.read(counterIsEvenProvider));
}

TEST(StateContainer, AnObserverMayStopObservingWhileBeingNotified) {
    Scope scope;
    int calls = 0;
    Subscription subscription;
    subscription = scope.listen(counterProvider, [&](const int&) {
        ++calls;
        // Resetting from inside its own callback must not disturb the ongoing notification, and
        // the second increment reaches nobody.
        subscription.reset();
    });
    scope.controller(counterProvider).increment();
    scope.controller(counterProvider).increment();
    EXPECT_EQ(calls, 1);
}

namespace {

// A second derived entry of the counter, read from inside observers to see whether it is already
// refreshed.
const Provider<int> counterTimesTwoProvider("counterTimesTwoProvider",
                                            [](Ref& ref) { return ref.watch(counterProvider) * 2; });

}  // namespace

TEST(StateContainer, ObserversSeeEveryDerivedEntryAlreadyUpToDate) {
    Scope scope;
    std::vector<std::pair<int, int>> seenByCounterObserver;
    std::vector<int> seenByParityObserver;
    // Subscribed before the derived entries exist, so a naive order would tell it first.
    auto counterObserver = scope.listen(counterProvider, [&](const int& counter) {
        seenByCounterObserver.emplace_back(counter, scope.read(counterTimesTwoProvider));
    });
    scope.read(counterIsEvenProvider);
    scope.read(counterTimesTwoProvider);
    auto parityObserver = scope.listen(counterIsEvenProvider, [&](const bool&) {
        seenByParityObserver.push_back(scope.read(counterTimesTwoProvider));
    });

    // The step from 10 to 11 makes times-two 22 and parity odd; both observers must already read
    // 22.
    scope.controller(counterProvider).increment();

    EXPECT_EQ(seenByCounterObserver, (std::vector<std::pair<int, int>>{{11, 22}}));
    EXPECT_EQ(seenByParityObserver, (std::vector<int>{22}));
}
