#include "standin/control/ArgumentText.h"
#include "tests/library/LibraryFixture.h"

#include <chrono>

namespace kestrovan {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the named
// namespace rather than in the unnamed one below. It puts the type's number and the data into the
// message of a failed expectation.
void PrintTo(const NetworkEvent& event, std::ostream* stream) {
    *stream << "event " << static_cast<int>(event.type) << " with " << event.data;
}

namespace {

using namespace testing;
using namespace std::chrono_literals;
using enum NetworkEvent::EventType;
using enum EServerError;

constexpr const char* k_email = "ann@example.test";
constexpr const char* k_password = "correct horse";
// Only the type is given here, so the data keeps its default value when these are compared with
// polled events.
constexpr NetworkEvent k_initiated{Event_LoginInitiated};
constexpr NetworkEvent k_lost{Event_ConnectionLost};

NetworkEvent Reply(NetworkEvent::EventType type, EServerError code) {
    return {type, static_cast<std::int32_t>(code)};
}

// Matches the two members in their order, type and then data. The data of a completed login is the
// player's id, which a test can't know beforehand, so any positive number will do.
auto IsLogin() {
    return FieldsAre(Event_LoginComplete, Gt(0));
}

/// An online client of a service on which Ann has an account.
class OnlineSession : public LibraryFixture {
protected:
    // Creation goes through `Connect`, so by the time a test body runs the clock stands one second
    // on and both events of the attempt are gone from the queue.
    OnlineSession() {
        m_library.NetworkCreate();
        EXPECT_EQ(CreateAccount(k_email, k_password, "Ann"),
                  Reply(Event_CreateAccountReply, E_NETWORK_ACCOUNT_CREATION_SUCCESS));
    }

    std::vector<NetworkEvent> PollAfter(std::chrono::milliseconds wait) {
        // The clock moves before the poll, so that a reply falling due within `wait` is among the
        // events returned. A wait of 0s just takes what is already queued.
        m_standIn->AdvanceClock(wait);
        std::array<NetworkEvent, k_maxNetworkEvents> room{};
        const std::span<NetworkEvent> events = m_library.NetworkUpdate(room);
        // Copies the events, since the local array handed to the library ends with this call.
        return {events.begin(), events.end()};
    }

    /// Connects, and returns the one outcome that follows the start of the attempt.
    NetworkEvent Connect() {
        m_library.NetworkConnect("");
        const std::vector<NetworkEvent> events = PollAfter(1s);
        EXPECT_THAT(events, ElementsAre(k_initiated, _));
        // `back` on an empty vector is undefined, and a failed expectation above does not stop the
        // function, so an empty poll yields a default event instead.
        return events.empty() ? NetworkEvent{} : events.back();
    }

    NetworkEvent CreateAccount(const char* email, const char* password, const char* username) {
        m_library.NetworkSetCreateAccount(email, password, username, "EN");
        // The creating state begins when the details are set, before any connection, and has to
        // end with the outcome, whether that is a success or a refusal.
        EXPECT_TRUE(m_library.NetworkIsCreatingAccount());
        const NetworkEvent outcome = Connect();
        EXPECT_FALSE(m_library.NetworkIsCreatingAccount());
        return outcome;
    }

    NetworkEvent LogIn(const char* email = k_email, const char* password = k_password) {
        m_library.NetworkSetLoginPassword(email, password);
        return Connect();
    }
};

// The rows run in order against one service, so accounts add up. Bob can be created in the fifth
// row because the attempts before it left no account behind, and the last row then needs another
// email. The first two rows differ from Ann's email and username in case alone and still count as
// duplicates.
TEST_F(OnlineSession, EachOutcomeOfAnAccountCreationArrivesAsItsEvent) {
    const struct {
        const char *email, *password, *username;
        standin::ServiceConditions conditions;
        EServerError expected;
    } cases[] = {
        {"ANN@example.test", "secret", "Bob", {}, E_NETWORK_DUPLICATE_EMAIL},
        {"bob@example.test", "secret", "ann", {}, E_NETWORK_DUPLICATE_USERNAME},
        {"bob@example.test", nullptr, "Bob", {}, E_NETWORK_ACCOUNT_CREATION_FAILED},
        {"bob@example.test", "secret", "Bob", {.refusal = E_NETWORK_VERSION_MISMATCH}, E_NETWORK_VERSION_MISMATCH},
        {"bob@example.test", "secret", "Bob", {}, E_NETWORK_ACCOUNT_CREATION_SUCCESS},
        {"cat@example.test", "secret", "Cat", {.bRequiresActivation = true}, E_NETWORK_ACCOUNT_CREATION_PENDING},
    };
    for (const auto& [email, password, username, conditions, expected] : cases) {
        // Replaces the conditions of the row before, so that its refusal does not carry over.
        m_standIn->SetServiceConditions(conditions);
        EXPECT_EQ(CreateAccount(email, password, username), Reply(Event_CreateAccountReply, expected));
        // Creating an account does not log the client in: the local id stays 0 even after a
        // success.
        EXPECT_EQ(m_library.NetworkGetLocalID(), 0u);
    }
}

// The password is compared with regard to case, and an unknown email gets the same answer as a
// wrong password. The last two rows give the right credentials, so their error can come only from
// the service's refusal.
TEST_F(OnlineSession, EachRefusalOfALoginArrivesAsItsEvent) {
    const struct {
        const char *email, *password;
        std::optional<EServerError> refusal;
        EServerError expected;
    } cases[] = {
        {k_email, "Correct horse", {}, E_NETWORK_INCORRECT_PASSWORD},
        {k_email, "", {}, E_NETWORK_INCORRECT_PASSWORD},
        {"bob@example.test", k_password, {}, E_NETWORK_INCORRECT_PASSWORD},
        {k_email, k_password, E_NETWORK_VERSION_MISMATCH, E_NETWORK_VERSION_MISMATCH},
        {k_email, k_password, E_NETWORK_ACCOUNT_ERROR, E_NETWORK_ACCOUNT_ERROR},
    };
    for (const auto& [email, password, refusal, expected] : cases) {
        m_standIn->SetServiceConditions({.refusal = refusal});
        EXPECT_EQ(LogIn(email, password), Reply(Event_LoginError, expected));
        EXPECT_EQ(m_library.NetworkGetLocalID(), 0u);
    }
}

TEST_F(OnlineSession, APendingAccountLogsInUnderItsOwnIdOnceItIsActivated) {
    m_standIn->SetServiceConditions({.bRequiresActivation = true});
    CreateAccount("bob@example.test", "secret", "Bob");
    EXPECT_EQ(LogIn("bob@example.test", "secret"), Reply(Event_LoginError, E_NETWORK_ACCOUNT_NOT_ACTIVATED));

    m_standIn->ActivateAccount("bob@example.test");
    const NetworkEvent bob = LogIn("bob@example.test", "secret");
    EXPECT_THAT(bob, IsLogin());
    // The event carries the id as a signed number and the library returns it unsigned, hence the
    // cast.
    EXPECT_EQ(m_library.NetworkGetLocalID(), static_cast<std::uint32_t>(bob.data));

    m_library.NetworkDisconnect();
    // A disconnect the client asked for is reported as a lost connection too. It has to be polled
    // here, because `Connect` expects exactly two events and would otherwise find this one in
    // front of them.
    EXPECT_THAT(PollAfter(0s), ElementsAre(k_lost));
    // Both events are completed logins, so being unequal to Bob's means that Ann has another id.
    EXPECT_THAT(LogIn(), AllOf(IsLogin(), Ne(bob)));
}

TEST_F(OnlineSession, TheReplyComesOnTimeAndOnceHoweverOftenTheClientConnects) {
    m_standIn->SetServiceConditions({.replyDelay = 500ms});
    m_library.NetworkLogin(k_email, k_password, "");
    // One millisecond short of the 500 ms delay, so the attempt has started but has no answer yet.
    EXPECT_THAT(PollAfter(499ms), ElementsAre(k_initiated));
    // Connecting during an attempt neither reports a new start nor restarts the delay: the reply
    // still comes 1 ms later, at 500 ms.
    m_library.NetworkConnect("");
    EXPECT_THAT(PollAfter(1ms), ElementsAre(IsLogin()));
    m_library.NetworkConnect("");
    EXPECT_THAT(PollAfter(1h), IsEmpty());
}

TEST_F(OnlineSession, AnUnreachableServiceNeverAnswersUntilARetryFindsItBack) {
    m_standIn->SetServiceConditions({.bReachable = false});
    m_library.NetworkLogin(k_email, k_password, "");
    // The service is back before any time passes, yet the attempt begun while it was away stays
    // unanswered for the whole hour. The retry is answered without a second start event.
    m_standIn->SetServiceConditions({});
    EXPECT_THAT(PollAfter(1h), ElementsAre(k_initiated));
    m_library.NetworkConnect("");
    EXPECT_THAT(PollAfter(1s), ElementsAre(IsLogin()));
}

TEST_F(OnlineSession, ALostConnectionEndsAnAttemptOrALoginAndTheClientCanConnectAgain) {
    m_library.NetworkLogin(k_email, k_password, "");
    m_standIn->LoseConnection();
    // The loss drops the pending reply: even an hour later the start is followed by the loss and
    // not by a login.
    EXPECT_THAT(PollAfter(1h), ElementsAre(k_initiated, k_lost));

    // Connects with the credentials given to the earlier login, which survive the loss.
    const NetworkEvent login = Connect();
    EXPECT_THAT(login, IsLogin());
    m_standIn->LoseConnection();
    // With no connection left to lose, the second call adds no event.
    m_standIn->LoseConnection();
    EXPECT_THAT(PollAfter(0s), ElementsAre(k_lost));
    EXPECT_EQ(m_library.NetworkGetLocalID(), 0u);
    EXPECT_EQ(Connect(), login);
}

TEST_F(OnlineSession, EventsBeyondTheRoomWaitForTheNextPoll) {
    // Seventeen rounds of two events make 34. The first poll has room for 32, and the last round's
    // pair must come out of the next one, in order and undamaged.
    for (int attempt = 0; attempt < 17; ++attempt) {
        m_library.NetworkConnect("");
        m_library.NetworkDisconnect();
    }
    EXPECT_THAT(PollAfter(0s), SizeIs(32));
    EXPECT_THAT(PollAfter(0s), ElementsAre(k_initiated, k_lost));
}

TEST_F(OnlineSession, NoSecretReachesALogOrTheCallRecord) {
    std::string written;
    // Gathers every output in one string: debug text here, then the captured streams, the engine's
    // lines and the recorded calls. The captures must begin before the first call that handles
    // credentials.
    m_library.SetDebugFunction([&](std::string_view text) { written += text; });
    internal::CaptureStderr();
    internal::CaptureStdout();

    m_library.NetworkCreateAccount("bob@example.test", "second horse", "Bob", "EN", "");
    // Takes the events of the creation, as `LogIn` expects to find only its own.
    PollAfter(1s);
    LogIn(k_email, "wrong horse");
    m_library.NetworkLogin(k_email, k_password, "");
    EXPECT_THAT(PollAfter(1s), Contains(IsLogin()));
    m_library.NetworkSetNotifyDeviceId("device-token");
    m_library.NetworkDisconnect();

    written += internal::GetCapturedStdout() + internal::GetCapturedStderr();
    written += PrintToString(m_engine.GetLines());
    const std::vector<std::string> calls = m_standIn.TakeCalls();
    // This is the fixture's own call. Email and password are hidden, while the username and
    // language stay readable.
    EXPECT_THAT(calls, Contains(R"(NetworkSetCreateAccount(<redacted>, <redacted>, "Ann", "EN"))"));
    // The record keeps the token's length, 12 bytes, and a digest, so two calls can be told apart
    // without the token itself.
    const std::string_view token = "device-token";
    EXPECT_THAT(calls, Contains(fmt::format("NetworkSetNotifyDeviceId(<redacted 12 bytes {:x}>)",
                                            standin::DigestBytes(token))));
    for (const std::string& call : calls)
        written += call;
    // All passwords used here contain "horse" and all emails "example.test", so these few
    // substrings cover every credential of the test.
    EXPECT_THAT(written, Not(AnyOf(HasSubstr("horse"), HasSubstr("example.test"), HasSubstr("device-token"))));
}

} // namespace
} // namespace kestrovan
