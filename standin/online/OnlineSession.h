#pragma once

#include "library/records/NetworkEvent.h"
#include "standin/core/Clock.h"
#include "standin/online/AccountDirectory.h"
#include "standin/online/ServiceConditions.h"

#include <optional>
#include <string>
#include <vector>

namespace standin {

/// The simulated service itself: what stays the same while online clients come and go.
struct OnlineService {
    AccountDirectory accounts;
    ServiceConditions conditions;
};

/// The library's online client, from `NetworkCreate` on: one connection to the simulated service, timed by the clock.
class OnlineSession {
public:
    OnlineSession(OnlineService& service, const Clock& clock) : m_service(service), m_clock(clock) {}

    /// Makes the next connection log in. The credentials outlast a disconnect, because the client reconnects with them.
    void SetLogin(Credentials credentials);

    /// Makes the next connection create an account. That connection ends with its reply and logs nobody in.
    void SetNewAccount(Credentials credentials, std::string username);

    /// Starts an attempt. Repeating it never delays or doubles the reply, but does reach a service that has come back.
    void Connect();

    /// Ends the connection or the attempt, whether the client asked for it or the line dropped.
    void Disconnect();

    /// Removes and returns the oldest events that are due, no more than `room`.
    std::vector<kestrovan::NetworkEvent> TakeEvents(std::size_t room);

    bool IsCreatingAccount() const { return m_newUsername.has_value(); }
    std::uint32_t GetLocalID() const { return m_userID; }

private:
    enum class State { Offline, Connecting, LoggedIn };

    void ReceiveDueReply();
    void FinishLogin();
    void FinishAccountCreation();

    template <class Data = std::int32_t>
    void Raise(kestrovan::NetworkEvent::EventType type, Data data = {}) {
        m_events.push_back({type, static_cast<std::int32_t>(data)});
    }

    OnlineService& m_service;
    const Clock& m_clock;
    State m_state = State::Offline;
    Credentials m_credentials;
    std::optional<std::string> m_newUsername;
    std::optional<Clock::Duration> m_replyTime;
    std::uint32_t m_userID = 0;
    std::vector<kestrovan::NetworkEvent> m_events;
};

} // namespace standin
