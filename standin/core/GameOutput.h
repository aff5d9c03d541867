#pragma once

#include "standin/core/EventQueue.h"
#include "standin/core/GameMessages.h"

#include <optional>
#include <utility>

namespace standin {

/// What a running game has to tell the client. The game only leaves things here, and the session hands them over once
/// the game's code has returned, so a game never runs inside a callback of its own.
class GameOutput {
public:
    /// Queues an event, which reaches the client whole and in order.
    template <class Event>
    void Send(const Event& event) {
        m_events.Push(event);
    }

    /// Replaces the option list. The client receives it together with the last of the queued events.
    void Offer(OptionList list) {
        if (list.options.size() > k_maxGameOptions)
            list.options.resize(k_maxGameOptions);
        m_options = std::move(list);
        m_bOptionsUnsent = true;
    }

    /// Asks the client to save. A later image replaces one that has not been handed over.
    void Save(SaveImage image) { m_save = std::move(image); }

private:
    friend class GameSession;

    EventQueue m_events;
    OptionList m_options;
    bool m_bOptionsUnsent = false;
    std::optional<SaveImage> m_save;
};

} // namespace standin
