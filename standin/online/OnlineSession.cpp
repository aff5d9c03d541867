/*
 * Plays one client's connection to the simulated service. `SetLogin` or `SetNewAccount` chooses
 * what the next reply will do, `Connect` sets when it is due, and `TakeEvents` carries it out once
 * the clock has got there. Nothing happens in between, so the state changes only when one of these
 * calls is made.
 */
#include "standin/online/OnlineSession.h"

#include <algorithm>
#include <utility>

namespace standin {

using kestrovan::EServerError;
using kestrovan::NetworkEvent;
using enum NetworkEvent::EventType;

void OnlineSession::SetLogin(Credentials credentials) {
    m_credentials = std::move(credentials);
    // `IsCreatingAccount` goes by this name, so clearing it turns the next attempt into a login.
    m_newUsername.reset();
}

void OnlineSession::SetNewAccount(Credentials credentials, std::string username) {
    m_credentials = std::move(credentials);
    m_newUsername = std::move(username);
}

void OnlineSession::Connect() {
    if (m_state == State::Offline) {
        m_state = State::Connecting;
        Raise(Event_LoginInitiated);
    }
    // Also runs on a repeated call. An attempt on an unreachable service stays in `Connecting`
    // without a reply time, and a later call sets one; a time already set is kept.
    if (m_state == State::Connecting && !m_replyTime && m_service.conditions.bReachable)
        m_replyTime = m_clock.GetTime() + m_service.conditions.replyDelay;
}

void OnlineSession::Disconnect() {
    if (m_state == State::Offline)
        return;
    m_state = State::Offline;
    // Otherwise the reply would still arrive and could log in a client that has disconnected.
    m_replyTime.reset();
    m_userID = 0;
    Raise(Event_ConnectionLost);
}

std::vector<NetworkEvent> OnlineSession::TakeEvents(std::size_t room) {
    // Comes first so that a reply due now is part of this batch. With 5 events and room for 2, the
    // other 3 wait in order.
    ReceiveDueReply();
    const auto end = m_events.begin() + static_cast<std::ptrdiff_t>(std::min(room, m_events.size()));
    std::vector<NetworkEvent> taken(m_events.begin(), end);
    m_events.erase(m_events.begin(), end);
    return taken;
}

void OnlineSession::ReceiveDueReply() {
    if (!m_replyTime || m_clock.GetTime() < *m_replyTime)
        return;
    m_replyTime.reset();
    // The attempt is over whatever the answer; only a successful `FinishLogin` moves on to
    // `LoggedIn`.
    m_state = State::Offline;
    if (IsCreatingAccount())
        FinishAccountCreation();
    else
        FinishLogin();
}

void OnlineSession::FinishLogin() {
    // A refusal set in the conditions answers without consulting the accounts.
    const auto& refusal = m_service.conditions.refusal;
    const auto outcome = refusal ? *refusal : m_service.accounts.Authenticate(m_credentials);
    if (const auto* error = std::get_if<EServerError>(&outcome)) {
        // Refused credentials are dropped, so a reconnect does not try them again.
        m_credentials = {};
        Raise(Event_LoginError, *error);
        return;
    }
    m_state = State::LoggedIn;
    m_userID = std::get<std::uint32_t>(outcome);
    Raise(Event_LoginComplete, m_userID);
}

void OnlineSession::FinishAccountCreation() {
    const ServiceConditions& conditions = m_service.conditions;
    Raise(Event_CreateAccountReply, conditions.refusal ? *conditions.refusal
                                                       : m_service.accounts.Create(m_credentials, *m_newUsername,
                                                                                   !conditions.bRequiresActivation));
    // Must follow `Create`, which reads the name and credentials that this clears. Without it the
    // next `Connect` would ask for the same account again.
    SetLogin({});
}

} // namespace standin
