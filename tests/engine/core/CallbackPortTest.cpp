/*
 * Checks who is called, and in which order, when the subscribers of a CallbackPort change between
 * or during calls. A script subscribes callbacks that append their letter to the trace; Round lets
 * the owner raise the port once and closes the round with '|'. The table pairs scripts with the
 * traces they must leave and one parameterised test runs them, so a new case needs a script and a
 * row. The tests after it use the same fixture for empty callbacks, IsHeard and copies.
 */
#include "engine/core/CallbackPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace engine {
namespace {

/// Owns a port as the framework's classes do; the cases subscribe through it as any caller would.
class Speaker {
public:
    using Port = CallbackPort<Speaker, std::string&>;

    /// Each callback writes to the trace it is given, so a copied argument would lose what it wrote.
    void Say(std::string& trace) const { m_port.Invoke(trace); }
    bool IsHeard() const { return !m_port.IsEmpty(); }

    Port m_port;
};

// The requires-expression is checked from namespace scope, so a member that may not be used here
// makes the concept false rather than breaking the build. That lets the static_assert below test
// access at compile time.
template <class Port>
concept CallableFromOutside = requires(const Port& port, std::string& trace) {
    port.Invoke(trace);
};
template <class Port>
concept AskableFromOutside = requires(const Port& port) {
    port.IsEmpty();
};
static_assert(!CallableFromOutside<Speaker::Port> && !AskableFromOutside<Speaker::Port>,
              "only the owner raises its callbacks");

class CallbackPortScripts : public testing::Test {
protected:
    /// A callback that writes its letter and then does what the case asks of it during the call.
    void Listen(char letter, std::function<void()> during = {}) {
        // A letter holds one subscription: listening again under it overwrites the entry, and
        // Forget then reaches only the newer one.
        m_subscriptions[letter] = m_speaker->m_port.Add([letter, during](std::string& trace) {
            trace += letter;
            if (during)
                during();
        });
    }
    void ListenAsSubscriber(char letter) {
        m_subscriptions[letter] =
            m_speaker->m_port.Add(*m_subscriber, [letter](std::string& trace) { trace += letter; });
    }
    // The entry stays in the map after the removal, which lets a script forget the same letter
    // twice; at() throws for a letter that never listened.
    void Forget(char letter) { m_speaker->m_port.Remove(m_subscriptions.at(letter)); }

    /// One call of the port; '|' closes each, also when the speaker is gone.
    void Round() {
        if (m_speaker)
            m_speaker->Say(m_trace);
        m_trace += '|';
    }
    void TwoRounds() {
        Round();
        Round();
    }

public:
    // The scripts of the table's cases.

    void CalledInTheOrderAdded() {
        Listen('a');
        Listen('b');
        Listen('c');
        TwoRounds();
    }
    void TheSameCallbackAddedTwiceIsCalledTwice() {
        const auto callback = [](std::string& trace) { trace += 'a'; };
        m_speaker->m_port.Add(callback);
        Listen('b');
        m_speaker->m_port.Add(callback);
        TwoRounds();
    }
    void RemovedBeforeTheCall() {
        Listen('a');
        Listen('b');
        Listen('c');
        Forget('b');
        TwoRounds();
    }
    void RemovesALaterOneDuringTheCall() {
        Listen('a', [this] { Forget('c'); });
        Listen('b');
        Listen('c');
        TwoRounds();
    }
    void RemovesItselfDuringTheCall() {
        Listen('a', [this] { Forget('a'); });
        Listen('b');
        TwoRounds();
    }
    void RemovesAnEarlierOneDuringTheCall() {
        Listen('a');
        // a has had its turn before b removes it, so only the second round lacks it: "ab|b|".
        Listen('b', [this] { Forget('a'); });
        TwoRounds();
    }
    void AddsDuringTheCall() {
        // The flag lives in the stored callback and lasts from one round to the next, so n is
        // added once. It is first called in round two: "ab|abn|".
        Listen('a', [this, bAdded = false]() mutable {
            if (!std::exchange(bAdded, true))
                Listen('n');
        });
        Listen('b');
        TwoRounds();
    }
    void AddsAndRemovesDuringTheCall() {
        Listen('a', [this] {
            Listen('n');
            Forget('n');
        });
        Listen('b');
        TwoRounds();
    }
    void ASubscriptionEndsWithItsSubscriber() {
        ListenAsSubscriber('a');
        Listen('b');
        Round();
        m_subscriber.reset();
        Round();
    }
    void TheSubscriberGoesDuringTheCall() {
        // The subscription of b ends with the subscriber before its turn comes, with no Remove. In
        // the second round the reset finds nothing left to delete.
        Listen('a', [this] { m_subscriber.reset(); });
        ListenAsSubscriber('b');
        Listen('c');
        TwoRounds();
    }
    void RemovingAnEndedSubscriptionOrNoneChangesNothing() {
        Listen('a');
        Listen('b');
        Forget('a');
        Forget('a');
        m_speaker->m_port.Remove(Subscription::None);
        TwoRounds();
    }
    void TheOwnerGoesDuringTheCall() {
        // This destroys the port while it is calling. After it b must not be called, and Round
        // skips the missing speaker: "a||".
        Listen('a', [this] { m_speaker.reset(); });
        Listen('b');
        TwoRounds();
    }
    void TheOwnerCallsAgainDuringTheCall() {
        // The flag is set before Say calls the port again, since the inner call reaches this
        // callback too and would otherwise recurse without end. The letters come as a from the
        // outer call, then a, c and n from the inner one, then c from the outer one.
        Listen('a', [this, bCalledAgain = false]() mutable {
            if (!std::exchange(bCalledAgain, true)) {
                Forget('b');
                Listen('n');
                m_speaker->Say(m_trace);
            }
        });
        Listen('b');
        Listen('c');
        TwoRounds();
    }

protected:
    std::unique_ptr<Speaker> m_speaker = std::make_unique<Speaker>();
    std::unique_ptr<HandleTarget> m_subscriber = std::make_unique<HandleTarget>();
    std::map<char, Subscription> m_subscriptions;
    std::string m_trace;
};

struct PortCase {
    const char* name;
    void (CallbackPortScripts::*script)();
    /// What the callbacks wrote, one call after another.
    const char* trace;
};

const PortCase k_portCases[] = {
    {"called in the order added", &CallbackPortScripts::CalledInTheOrderAdded, "abc|abc|"},
    {"the same callback added twice is called twice", &CallbackPortScripts::TheSameCallbackAddedTwiceIsCalledTwice,
     "aba|aba|"},
    {"removed before the call", &CallbackPortScripts::RemovedBeforeTheCall, "ac|ac|"},
    {"removes a later one during the call", &CallbackPortScripts::RemovesALaterOneDuringTheCall, "ab|ab|"},
    {"removes itself during the call", &CallbackPortScripts::RemovesItselfDuringTheCall, "ab|b|"},
    {"removes an earlier one during the call", &CallbackPortScripts::RemovesAnEarlierOneDuringTheCall, "ab|b|"},
    {"adds during the call", &CallbackPortScripts::AddsDuringTheCall, "ab|abn|"},
    {"adds and removes during the call", &CallbackPortScripts::AddsAndRemovesDuringTheCall, "ab|ab|"},
    {"a subscription ends with its subscriber", &CallbackPortScripts::ASubscriptionEndsWithItsSubscriber, "ab|b|"},
    {"the subscriber goes during the call", &CallbackPortScripts::TheSubscriberGoesDuringTheCall, "ac|ac|"},
    {"removing an ended subscription or none", &CallbackPortScripts::RemovingAnEndedSubscriptionOrNoneChangesNothing,
     "b|b|"},
    {"the owner goes during the call", &CallbackPortScripts::TheOwnerGoesDuringTheCall, "a||"},
    // The inner call is one of its own, so it sees the removal and the addition; the outer one goes on with the
    // subscribers that it began with, less the removed one.
    {"the owner calls again during the call", &CallbackPortScripts::TheOwnerCallsAgainDuringTheCall, "aacnc|acn|"},
};

class CallbackPortTable : public CallbackPortScripts, public testing::WithParamInterface<PortCase> {};

TEST_P(CallbackPortTable, CallsWhatIsSubscribedAtEachCall) {
    (this->*GetParam().script)();
    EXPECT_EQ(m_trace, GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(CallbackPort, CallbackPortTable, testing::ValuesIn(k_portCases),
                         [](const testing::TestParamInfo<PortCase>& each) {
                             std::string name = each.param.name;
                             // GoogleTest accepts only letters, digits and underscores here:
                             // "removed before the call" becomes "removed_before_the_call". The
                             // cast is needed because isalnum is undefined for a negative char.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

TEST_F(CallbackPortScripts, AnEmptyCallbackIsNoSubscriptionAndTheOwnerHearsWhetherAnyoneListens) {
    EXPECT_EQ(m_speaker->m_port.Add(Speaker::Port::Callback{}), Subscription::None);
    EXPECT_EQ(m_speaker->m_port.Add(*m_subscriber, Speaker::Port::Callback{}), Subscription::None);
    EXPECT_FALSE(m_speaker->IsHeard());

    ListenAsSubscriber('a');
    EXPECT_TRUE(m_speaker->IsHeard());
    // Neither Remove nor a call comes in between: an ended subscriber must stop counting as a
    // listener by itself.
    m_subscriber.reset();
    EXPECT_FALSE(m_speaker->IsHeard());
}

TEST_F(CallbackPortScripts, ACopyHasNoSubscribersAndLeavesTheOriginalsOnes) {
    Listen('a');
    // Had the copy taken over the subscriber, its Say would add a second letter and give "aa|".
    const Speaker copy = *m_speaker;
    EXPECT_FALSE(copy.IsHeard());
    copy.Say(m_trace);
    Round();
    EXPECT_EQ(m_trace, "a|");
}

} // namespace
} // namespace engine
