#pragma once

#include "engine/core/CallbackList.h"

#include <optional>

namespace engine {

/// Work that is finished between two later frames. Poll it, or subscribe to its completion.
template <class T>
class Request {
public:
    bool IsDone() const { return m_outcome.has_value(); }

    const T& GetOutcome() const {
        Check(IsDone(), "A request has no outcome until it is done.");
        return *m_outcome;
    }

    /// Called once. A subscriber that comes after the completion is never called.
    CallbackList<const T&>& GetCompleted() { return m_completed; }

private:
    friend class Resources;

    void Complete(T outcome) {
        m_outcome.emplace(std::move(outcome));
        m_completed.Invoke(*m_outcome);
        m_completed.Clear();
    }

    std::optional<T> m_outcome;
    CallbackList<const T&> m_completed;
};

} // namespace engine
